// The sound output on Windows: the multimedia library plays the image from memory.

// windows.h must come first: mmsystem.h relies on its types.
#include <windows.h>
// clang-format off
#include <mmsystem.h>
// clang-format on

#include <atomic>

#include "sound_output.h"

namespace {

class WinmmOutput final : public SoundOutput {
public:
    void playImage(const unsigned char* image, std::size_t) override {
        if (stopped_) return;
        // Synchronous (no SND_ASYNC); without SND_NODEFAULT an image the system cannot
        // play gets its default sound. The result says nothing we act on.
        sndPlaySoundA(reinterpret_cast<LPCSTR>(image), SND_MEMORY);
    }
    void stop() noexcept override {
        stopped_ = true;
        sndPlaySoundA(nullptr, 0);  // ends the sound playing now
    }

private:
    std::atomic<bool> stopped_{false};
};

}  // namespace

std::unique_ptr<SoundOutput> createSystemSoundOutput() { return std::make_unique<WinmmOutput>(); }
