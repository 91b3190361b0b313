// The sound output on Windows: the image's format chunk opens a waveform device through the
// wave mapper (which brings the system's codecs), and its data chunk goes to the device in
// blocks as it plays, so a long sound never sits in memory whole.

// windows.h must come first: mmsystem.h relies on its types.
#include <windows.h>
// clang-format off
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "sound_output.h"

namespace {

// A device that takes nothing for this long has stalled: the sound is given up.
constexpr ULONGLONG kStallLimitMs = 2000;
// The longest wait between two looks at a stop request.
constexpr DWORD kLookMs = 50;
// Blocks queued at the device, each about a quarter of a second of sound.
constexpr std::size_t kBlocks = 4;
constexpr std::size_t kMinBlockBytes = 4096;
constexpr std::size_t kMaxBlockBytes = 256 * 1024;
// A file of tiny chunks must not keep the search reading; no codec's format is longer.
constexpr int kMaxChunks = 4096;
constexpr std::uint32_t kMaxFormatBytes = 4096;

std::uint32_t readU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Where the sound is in the image: its format as WAVEFORMATEX and its data's bytes.
struct Layout {
    std::vector<unsigned char> format;
    WAVEFORMATEX head{};
    std::int64_t dataAt = 0;
    std::int64_t dataEnd = 0;
};

// The "fmt " and "data" chunks, found by their ids in any order.
bool findChunks(SoundImage& image, Layout& layout) {
    const std::int64_t size = image.size();
    unsigned char riff[12];
    if (size < 12 || image.readAt(0, riff, sizeof riff) != sizeof riff ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    bool haveData = false;
    std::int64_t at = 12;
    for (int n = 0; n < kMaxChunks && at + 8 <= size && (layout.format.empty() || !haveData); ++n) {
        unsigned char chunk[8];
        if (image.readAt(at, chunk, sizeof chunk) != sizeof chunk) return false;
        const std::uint32_t length = readU32(chunk + 4);
        if (layout.format.empty() && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || length > kMaxFormatBytes) return false;
            // A 16-byte PCM format has no cbSize: the zeros after it are one.
            layout.format.assign(std::max<std::size_t>(length, sizeof(WAVEFORMATEX)), 0);
            if (image.readAt(at + 8, layout.format.data(), length) != length) return false;
            std::memcpy(&layout.head, layout.format.data(), sizeof layout.head);
            const std::size_t extra =
                length < sizeof(WAVEFORMATEX) ? 0 : length - sizeof(WAVEFORMATEX);
            layout.head.cbSize =
                static_cast<WORD>(std::min<std::size_t>(layout.head.cbSize, extra));
            std::memcpy(layout.format.data(), &layout.head, sizeof layout.head);
        } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
            layout.dataAt = at + 8;
            layout.dataEnd = std::min<std::int64_t>(layout.dataAt + length, size);
            haveData = true;
        }
        at += 8 + static_cast<std::int64_t>(length) + (length & 1);
    }
    return !layout.format.empty() && haveData && layout.head.nBlockAlign > 0;
}

// About a quarter of a second, in whole blocks of the format.
std::size_t blockBytes(const WAVEFORMATEX& format) {
    const std::size_t align = format.nBlockAlign;
    const std::size_t wanted =
        std::clamp<std::size_t>(format.nAvgBytesPerSec / 4, kMinBlockBytes, kMaxBlockBytes);
    return std::max(align, wanted - wanted % align);
}

class WinmmOutput final : public SoundOutput {
public:
    void play(SoundImage& image) override {
        if (stopped_) return;
        Layout layout;
        // Without SND_NODEFAULT an image the system cannot play gets its default sound,
        // as winmm gives one; a null pointer would stop sounds instead. Synchronous (no
        // SND_ASYNC); the result says nothing we act on.
        static const unsigned char unplayable[4] = {};
        if (!findChunks(image, layout) || !stream(image, layout))
            sndPlaySoundA(reinterpret_cast<LPCSTR>(unplayable), SND_MEMORY);
    }
    void stop() noexcept override {
        stopped_ = true;
        sndPlaySoundA(nullptr, 0);  // ends a default sound playing now
    }
    void resume() noexcept override { stopped_ = false; }

private:
    // Plays the data chunk to its end, a stop, a read that falls short or a stalled device;
    // false when no device takes the format.
    bool stream(SoundImage& image, const Layout& layout) {
        const HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!done) return false;
        HWAVEOUT out = nullptr;
        if (waveOutOpen(&out, WAVE_MAPPER, reinterpret_cast<LPCWAVEFORMATEX>(layout.format.data()),
                        reinterpret_cast<DWORD_PTR>(done), 0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
            CloseHandle(done);
            return false;
        }
        const std::size_t align = layout.head.nBlockAlign;
        const std::size_t block = blockBytes(layout.head);
        // The device writes to the headers and reads the memory until it gives them back.
        struct Blocks {
            std::vector<unsigned char> memory;
            std::array<WAVEHDR, kBlocks> headers{};
        };
        auto blocks = std::make_unique<Blocks>();
        blocks->memory.resize(block * kBlocks);
        auto& headers = blocks->headers;
        bool reset = false;
        std::int64_t next = layout.dataAt;
        bool ended = false;  // nothing more is read: the data's end, a short read or a stop
        ULONGLONG moved = GetTickCount64();
        for (;;) {
            std::size_t queued = 0;
            for (std::size_t i = 0; i < kBlocks; ++i) {
                WAVEHDR& header = headers[i];
                if (header.dwFlags & WHDR_PREPARED) {
                    if (!(header.dwFlags & WHDR_DONE)) {
                        ++queued;
                        continue;
                    }
                    waveOutUnprepareHeader(out, &header, sizeof header);
                    moved = GetTickCount64();
                }
                if (ended || stopped_ || next >= layout.dataEnd) continue;
                const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(
                    static_cast<std::int64_t>(block), layout.dataEnd - next));
                unsigned char* const data = blocks->memory.data() + i * block;
                std::size_t got = image.readAt(next, data, wanted);
                if (got < wanted) ended = true;
                next += static_cast<std::int64_t>(got);
                got -= got % align;  // a device takes whole blocks of its format only
                if (got == 0) continue;
                header = WAVEHDR{};
                header.lpData = reinterpret_cast<LPSTR>(data);
                header.dwBufferLength = static_cast<DWORD>(got);
                if (waveOutPrepareHeader(out, &header, sizeof header) != MMSYSERR_NOERROR) {
                    ended = true;
                    continue;
                }
                if (waveOutWrite(out, &header, sizeof header) != MMSYSERR_NOERROR) {
                    waveOutUnprepareHeader(out, &header, sizeof header);
                    ended = true;
                    continue;
                }
                ++queued;
            }
            if (queued == 0) break;
            const bool stalled = GetTickCount64() - moved >= kStallLimitMs;
            if (stalled && reset) {
                // Not even a reset brought the blocks back: they stay the device's, and the
                // device stays open.
                [[maybe_unused]] Blocks* const leftToTheDevice = blocks.release();
                CloseHandle(done);
                return true;
            }
            if (stalled)
                std::fprintf(stderr,
                             "quorle: the sound is given up: the sound device has taken "
                             "nothing for %llu s\n",
                             kStallLimitMs / 1000);
            if (stalled || (stopped_ && !reset)) {
                // Every queued block comes back done; none is written again.
                waveOutReset(out);
                reset = true;
                ended = true;
                moved = GetTickCount64();
            }
            WaitForSingleObject(done, kLookMs);
        }
        waveOutClose(out);
        CloseHandle(done);
        return true;
    }

    std::atomic<bool> stopped_{false};
};

}  // namespace

std::unique_ptr<SoundOutput> createSystemSoundOutput() { return std::make_unique<WinmmOutput>(); }
