#include "sound_output.h"

namespace {
class SilentOutput final : public SoundOutput {
public:
    void PlayImage(const unsigned char*, std::size_t) override {}
};
}  // namespace

std::unique_ptr<SoundOutput> CreateSystemSoundOutput() { return std::make_unique<SilentOutput>(); }
