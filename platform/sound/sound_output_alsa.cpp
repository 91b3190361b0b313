// The sound output on Linux: libsndfile decodes the RIFF/WAVE image as it reads it, block
// by block, and ALSA's "default" device plays it, synchronously.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <numbers>
#include <sndfile.h>
#include <type_traits>
#include <vector>

#include <alsa/asoundlib.h>

#include "sound_output.h"

namespace {

// ALSA prints its complaints to stderr unless told otherwise; a missing device is normal.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// libsndfile's view of the image: a position over reads at an offset.
struct ImageFile {
    SoundImage& image;
    sf_count_t size;
    sf_count_t position;
};

sf_count_t VioLength(void* user) { return static_cast<ImageFile*>(user)->size; }

sf_count_t VioSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<ImageFile*>(user);
    sf_count_t to = offset;
    if (whence == SEEK_CUR) to += f->position;
    if (whence == SEEK_END) to += f->size;
    if (to < 0 || to > f->size) return -1;
    f->position = to;
    return to;
}

sf_count_t VioRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<ImageFile*>(user);
    const sf_count_t n =
        std::clamp<sf_count_t>(f->size - f->position, 0, std::max<sf_count_t>(count, 0));
    if (n == 0) return 0;
    const auto got =
        static_cast<sf_count_t>(f->image.readAt(f->position, out, static_cast<std::size_t>(n)));
    f->position += got;
    return got;
}

sf_count_t VioWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t VioTell(void* user) { return static_cast<ImageFile*>(user)->position; }

// Frames go to the device in the widest sample type that keeps them exact.
enum class SampleKind { Short, Int, Float };

SampleKind KindFor(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
            return SampleKind::Int;
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
            return SampleKind::Float;
        default:
            return SampleKind::Short;
    }
}

snd_pcm_format_t AlsaFormat(SampleKind kind) {
    switch (kind) {
        case SampleKind::Int:
            return SND_PCM_FORMAT_S32;
        case SampleKind::Float:
            return SND_PCM_FORMAT_FLOAT;
        case SampleKind::Short:
            break;
    }
    return SND_PCM_FORMAT_S16;
}

// An open playback stream on "default", or nothing when there is no usable device.
class Pcm {
public:
    Pcm(snd_pcm_format_t format, unsigned channels, unsigned rate, const std::atomic<bool>& stop)
        : stop_(stop), maxWrite_(std::max(1u, rate / 20)) {
        // Opened non-blocking so that a device held by another program cannot hang us.
        if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            pcm_ = nullptr;
            return;
        }
        opened_ = true;
        // Half a second of buffer: a player held up that long by a busy machine still
        // plays on without a gap. Nothing waits on it: writing fills it at once, so the
        // sound starts as soon as it is written, and Drain returns as it ends.
        if (snd_pcm_nonblock(pcm_, 0) < 0 ||
            snd_pcm_set_params(pcm_, format, SND_PCM_ACCESS_RW_INTERLEAVED, channels, rate, 1,
                               500000) < 0) {
            snd_pcm_close(pcm_);
            pcm_ = nullptr;
        }
    }
    ~Pcm() {
        if (!pcm_) return;
        if (stop_) snd_pcm_drop(pcm_);  // what is still buffered is not heard
        snd_pcm_close(pcm_);
    }
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    explicit operator bool() const { return pcm_ != nullptr; }
    // A device was there, whether or not it took the format.
    bool DeviceFound() const { return opened_; }

    // Writes all frames, blocking while the device's buffer is full. False on a fault
    // that recovery cannot mend, and once a stop is asked for: the frames go in pieces of
    // at most 50 ms, so that a stop is seen soon.
    bool Write(const void* frames, snd_pcm_uframes_t count, std::size_t frameBytes) {
        const auto* p = static_cast<const unsigned char*>(frames);
        while (count > 0) {
            if (stop_) return false;
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, p, std::min(count, maxWrite_));
            if (n < 0) {
                if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) return false;
                continue;
            }
            p += static_cast<std::size_t>(n) * frameBytes;
            count -= static_cast<snd_pcm_uframes_t>(n);
        }
        return true;
    }

    // Returns once everything written has been heard.
    void Drain() { snd_pcm_drain(pcm_); }

private:
    snd_pcm_t* pcm_ = nullptr;
    bool opened_ = false;
    const std::atomic<bool>& stop_;
    const snd_pcm_uframes_t maxWrite_;
};

// The stand-in for a sound that cannot be played: a short two-tone beep.
void PlayBeep(const std::atomic<bool>& stop) {
    constexpr unsigned kRate = 44100;
    constexpr int kFrames = kRate / 5;
    std::vector<short> tone(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hz = i < kFrames / 2 ? 880.0 : 660.0;
        // A few milliseconds of fade at either end keep it from clicking.
        const double fade = std::min({1.0, i / 200.0, (kFrames - i) / 200.0});
        tone[i] = static_cast<short>(8000.0 * fade * std::sin(2 * std::numbers::pi * hz * t));
    }
    Pcm pcm(SND_PCM_FORMAT_S16, 1, kRate, stop);
    if (!pcm) return;
    if (pcm.Write(tone.data(), tone.size(), sizeof(short))) pcm.Drain();
}

// libsndfile, opened when the first sound plays rather than at start: it brings the
// libraries of every codec it knows (FLAC, Ogg, Vorbis, Opus, MP3), which a program that
// plays only WAV files never calls, and loading them all was about a twentieth of the
// start-up. Nothing when it cannot be opened; that is said once on stderr.
struct SndFileLibrary {
    decltype(&sf_open_virtual) open_virtual;
    decltype(&sf_close) close;
    decltype(&sf_readf_short) readf_short;
    decltype(&sf_readf_int) readf_int;
    decltype(&sf_readf_float) readf_float;
};

const SndFileLibrary* SndFile() {
    static const SndFileLibrary* const library = []() -> const SndFileLibrary* {
        constexpr const char* kName = "libsndfile.so.1";
        void* handle = dlopen(kName, RTLD_NOW | RTLD_LOCAL);
        static SndFileLibrary functions{};
        if (handle) {
            const auto find = [&](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    dlsym(handle, name));
                return function != nullptr;
            };
            if (find(functions.open_virtual, "sf_open_virtual") &&
                find(functions.close, "sf_close") &&
                find(functions.readf_short, "sf_readf_short") &&
                find(functions.readf_int, "sf_readf_int") &&
                find(functions.readf_float, "sf_readf_float"))
                return &functions;
        }
        std::fprintf(stderr, "quorle: sounds cannot be decoded: %s could not be loaded\n", kName);
        return nullptr;
    }();
    return library;
}

template <typename Sample>
sf_count_t ReadFrames(const SndFileLibrary& lib, SNDFILE* file, Sample* out, sf_count_t frames) {
    if constexpr (std::is_same_v<Sample, short>)
        return lib.readf_short(file, out, frames);
    else if constexpr (std::is_same_v<Sample, int>)
        return lib.readf_int(file, out, frames);
    else
        return lib.readf_float(file, out, frames);
}

// Streams the decoded frames to the device in blocks. False when a device exists but
// would not take the sound as decoded; with no device at all nothing happens.
template <typename Sample>
bool Stream(const SndFileLibrary& lib, SNDFILE* file, const SF_INFO& info, snd_pcm_format_t format,
            const std::atomic<bool>& stop) {
    Pcm pcm(format, static_cast<unsigned>(info.channels), static_cast<unsigned>(info.samplerate),
            stop);
    if (!pcm) return !pcm.DeviceFound();
    constexpr sf_count_t kBlock = 4096;
    std::vector<Sample> block(static_cast<std::size_t>(kBlock * info.channels));
    const std::size_t frameBytes = sizeof(Sample) * static_cast<std::size_t>(info.channels);
    for (;;) {
        const sf_count_t got = ReadFrames(lib, file, block.data(), kBlock);
        if (got <= 0) break;
        if (!pcm.Write(block.data(), static_cast<snd_pcm_uframes_t>(got), frameBytes)) return true;
    }
    pcm.Drain();
    return true;
}

class AlsaOutput final : public SoundOutput {
public:
    AlsaOutput() { snd_lib_error_set_handler(SilentAlsaErrors); }

    void play(SoundImage& image) override {
        if (stop_) return;
        const SndFileLibrary* const lib = SndFile();
        if (!lib) {
            PlayBeep(stop_);
            return;
        }
        ImageFile source{image, std::max<sf_count_t>(image.size(), 0), 0};
        SF_VIRTUAL_IO io{VioLength, VioSeek, VioRead, VioWrite, VioTell};
        SF_INFO info{};
        SNDFILE* file = lib->open_virtual(&io, SFM_READ, &info, &source);
        if (!file) {
            PlayBeep(stop_);
            return;
        }
        bool played = false;
        if (info.channels > 0 && info.samplerate > 0) {
            const SampleKind kind = KindFor(info.format);
            const snd_pcm_format_t format = AlsaFormat(kind);
            switch (kind) {
                case SampleKind::Short:
                    played = Stream<short>(*lib, file, info, format, stop_);
                    break;
                case SampleKind::Int:
                    played = Stream<int>(*lib, file, info, format, stop_);
                    break;
                case SampleKind::Float:
                    played = Stream<float>(*lib, file, info, format, stop_);
                    break;
            }
        }
        lib->close(file);
        if (!played) PlayBeep(stop_);
    }

    void stop() noexcept override { stop_ = true; }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "Stop runs in a signal handler");
    std::atomic<bool> stop_{false};
};

}  // namespace

std::unique_ptr<SoundOutput> createSystemSoundOutput() { return std::make_unique<AlsaOutput>(); }
