// The sound output on Windows: the multimedia library plays the image from memory.

// windows.h must come first: mmsystem.h relies on its types.
#include <windows.h>
// clang-format off
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <vector>

#include "sound_output.h"

namespace {

class WinmmOutput final : public SoundOutput {
public:
    void play(SoundImage& image) override {
        if (stopped_) return;
        // winmm plays from memory or by file name, and the file is held without sharing
        // while it plays, so the image is read whole here.
        std::vector<unsigned char> memory;
        try {
            const auto size = static_cast<std::size_t>(std::max<std::int64_t>(image.size(), 0));
            memory.resize(size);
            memory.resize(image.readAt(0, memory.data(), size));
        } catch (const std::bad_alloc&) {
            memory.clear();  // what winmm gets for an image it cannot play
        }
        // A null pointer would stop sounds instead: an empty image gets the default sound too.
        memory.resize(std::max<std::size_t>(memory.size(), 4));
        // Synchronous (no SND_ASYNC); without SND_NODEFAULT an image the system cannot
        // play gets its default sound. The result says nothing we act on.
        sndPlaySoundA(reinterpret_cast<LPCSTR>(memory.data()), SND_MEMORY);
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
