#pragma once

// The sound output: plays a complete RIFF/WAVE image, pulling it in blocks as it plays.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// A RIFF/WAVE image read where the output asks, so a long sound never sits in memory whole.
class SoundImage {
public:
    virtual ~SoundImage() = default;
    virtual std::int64_t size() const noexcept = 0;
    // Up to count bytes from offset; fewer at the end of the image or when reading fails.
    virtual std::size_t readAt(std::int64_t offset, void* buffer, std::size_t count) noexcept = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the whole image (header included) and returns when the sound has ended, or
    // once the device has taken nothing for 2 s (the sound is then given up, said in one
    // line on stderr). An image it cannot play gets something harmless instead; it never
    // throws.
    virtual void play(SoundImage& image) = 0;
    // The same for an image held in memory.
    void playImage(const unsigned char* image, std::size_t size);
    // Silences the sound playing now within a fraction of a second, and every later one:
    // the program is on its way out. Safe to call from a signal handler.
    virtual void stop() noexcept {}
    // Later sounds play again: the program was asked to end and then was not.
    virtual void resume() noexcept {}
};

inline void SoundOutput::playImage(const unsigned char* image, std::size_t size) {
    class Memory final : public SoundImage {
    public:
        Memory(const unsigned char* data, std::size_t size) : data_(data), size_(data ? size : 0) {}
        std::int64_t size() const noexcept override { return static_cast<std::int64_t>(size_); }
        std::size_t readAt(std::int64_t offset, void* buffer, std::size_t count) noexcept override {
            if (offset < 0 || static_cast<std::size_t>(offset) >= size_) return 0;
            const std::size_t n = std::min(count, size_ - static_cast<std::size_t>(offset));
            std::memcpy(buffer, data_ + offset, n);
            return n;
        }

    private:
        const unsigned char* data_;
        std::size_t size_;
    } memory(image, size);
    play(memory);
}

// The platform's own output (ALSA on Linux, winmm on Windows).
std::unique_ptr<SoundOutput> createSystemSoundOutput();
