// Plays a WAV file through the WAV player and the system output, then prints how long the call
// took in milliseconds (or the error it raised).

#include <chrono>
#include <cstdio>
#include <exception>

#include "core/wavsound.h"
#include "sound_output.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wav_play_timed FILE.wav\n");
        return 2;
    }
    const auto output = createSystemSoundOutput();
    const WavPlayer player(output.get());
    const auto start = std::chrono::steady_clock::now();
    try {
        player.play(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n", took.count());
    return 0;
}
