// The alarm sound's way from disk to the device: the input is a WAV file, played with
// The WAV player through the system's sound output. ALSA's default device is the null device
// here, so every sound is decoded and written at full speed and nothing is heard.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/wavsound.h"
#include "sound_output.h"

namespace {

std::string gPath;
std::unique_ptr<WavPlayer> gPlayer;

void WriteFile(const std::string& path, const void* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorle-fuzz-wav-XXXXXX";
    if (!mkdtemp(dir.data())) std::abort();
    // ALSA reads ~/.asoundrc after the system's configuration.
    const char asoundrc[] = "pcm.!default { type null }\n";
    WriteFile(dir + "/.asoundrc", asoundrc, sizeof asoundrc - 1);
    setenv("HOME", dir.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    gPath = dir + "/sound.wav";
    static const std::unique_ptr<SoundOutput> output = createSystemSoundOutput();
    gPlayer = std::make_unique<WavPlayer>(output.get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteFile(gPath, data, size);
    try {
        gPlayer->play(gPath);
    } catch (const ReadError&) {
    } catch (const DivisionByZeroError&) {
    } catch (const RangeError&) {
        // The errors a bad header raises; the program shows them. Anything else escapes.
    }
    return 0;
}
