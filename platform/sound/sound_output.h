#pragma once

// The sound output: plays a complete RIFF/WAVE image held in memory.

#include <cstddef>
#include <memory>

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the whole image (header included) and returns when the sound has ended, or
    // once the device has taken nothing for 2 s (the sound is then given up, said in one
    // line on stderr). An image it cannot play gets something harmless instead; it never
    // throws.
    virtual void PlayImage(const unsigned char* image, std::size_t size) = 0;
    // Silences the sound playing now within a fraction of a second, and every later one:
    // the program is on its way out. Safe to call from a signal handler.
    virtual void Stop() noexcept {}
};

// The platform's own output (ALSA on Linux, winmm on Windows).
std::unique_ptr<SoundOutput> CreateSystemSoundOutput();
