// Playing a large WAV file (~100 MB) against a plain read of the same file: the chunks
// found and checked, then the file read once, in blocks, by an output that plays nothing.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/wavsound.h"
#include "sound_output.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kFileSize = 100u << 20;

// Pulls the whole image in blocks, as the system's output does while it plays.
class NullOutput final : public SoundOutput {
public:
    void play(SoundImage& image) override {
        std::int64_t at = 0;
        while (const std::size_t got = image.readAt(at, block_.get(), kBlock)) {
            benchmark::DoNotOptimize(block_.get());
            at += static_cast<std::int64_t>(got);
        }
    }

private:
    static constexpr std::size_t kBlock = 64 << 10;
    std::unique_ptr<unsigned char[]> block_ = std::make_unique<unsigned char[]>(kBlock);
};

// A 16-bit stereo 44.1 kHz WAV of kFileSize bytes in a temp folder, written once per run
// and removed at exit.
struct LargeWavFile {
    LargeWavFile() {
        fs::create_directories(dir);
        const std::vector<unsigned char> header = {
            'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
            ' ', 16,  0,   0,   0,  1, 0,   2,   0,   0x44, 0xAC, 0,   0,   0x10, 0xB1,
            2,   0,   4,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header.data()),
                  static_cast<std::streamsize>(header.size()));
        const std::vector<char> block(1 << 20, 0x11);
        for (std::size_t left = kFileSize - header.size(); left > 0;) {
            const std::size_t n = std::min(left, block.size());
            out.write(block.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    }
    ~LargeWavFile() { fs::remove_all(dir); }

    const fs::path dir = fs::temp_directory_path() / "quorle_bench_wav";
    const std::string path = (dir / "large.wav").string();
};

const std::string& LargeWav() {
    static const LargeWavFile file;
    return file.path;
}

// The floor: open, one read into a fresh buffer, close.
void BM_PlainRead(benchmark::State& state) {
    const std::string& path = LargeWav();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kFileSize);
        const std::size_t got = std::fread(buffer.get(), 1, kFileSize, f);
        std::fclose(f);
        benchmark::DoNotOptimize(buffer.get());
        if (got != kFileSize) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The player: chunks checked, duration computed, the file pulled through in blocks.
void BM_WavPlay(benchmark::State& state) {
    const std::string& path = LargeWav();
    NullOutput output;
    const WavPlayer player(&output);
    for (auto _ : state) player.play(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileSize));
}
BENCHMARK(BM_WavPlay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
