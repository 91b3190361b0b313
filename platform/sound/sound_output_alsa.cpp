// The sound output on Linux: libsndfile decodes the RIFF/WAVE image as it reads it, block
// by block, and ALSA's "default" device plays it, synchronously.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <mutex>
#include <numbers>
#include <sndfile.h>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include <alsa/asoundlib.h>

#include "sound_output.h"

namespace {

// ALSA prints its complaints to stderr unless told otherwise; a missing device is normal.
void SilentAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// A library opened when the first sound plays rather than at start, its functions found by
// name: ALSA (its code and tables were a quarter of a megabyte resident in a program that
// mostly waits) and libsndfile.
class Library {
public:
    explicit Library(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    // False when the library or the function is missing.
    template <typename Function>
    bool find(Function& function, const char* name) const {
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        return function != nullptr;
    }

private:
    void* const handle_;
};

// Opens the library and has findAll(library, functions) fill the functions in. Nothing when
// the library or one of them is missing; that is said on stderr with what cannot be done.
template <typename Functions, typename FindAll>
const Functions* Load(const char* name, const char* without, FindAll findAll) {
    static Functions functions{};
    if (findAll(Library(name), functions)) return &functions;
    std::fprintf(stderr, "quorle: %s: %s could not be loaded\n", without, name);
    return nullptr;
}

struct AlsaLibrary {
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) set_params;
    decltype(&snd_pcm_writei) writei;
    decltype(&snd_pcm_wait) wait;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_drain) drain;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_drop) drop;
    decltype(&snd_pcm_close) close;
};

// Loaded once; nothing when ALSA is missing.
const AlsaLibrary* Alsa() {
    static const AlsaLibrary* const library = Load<AlsaLibrary>(
        "libasound.so.2", "sounds cannot be played", [](const Library& lib, AlsaLibrary& f) {
            decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
            if (!lib.find(f.open, "snd_pcm_open") ||
                !lib.find(f.set_params, "snd_pcm_set_params") ||
                !lib.find(f.writei, "snd_pcm_writei") || !lib.find(f.wait, "snd_pcm_wait") ||
                !lib.find(f.recover, "snd_pcm_recover") || !lib.find(f.drain, "snd_pcm_drain") ||
                !lib.find(f.state, "snd_pcm_state") || !lib.find(f.delay, "snd_pcm_delay") ||
                !lib.find(f.drop, "snd_pcm_drop") || !lib.find(f.close, "snd_pcm_close") ||
                !lib.find(setErrorHandler, "snd_lib_error_set_handler"))
                return false;
            setErrorHandler(SilentAlsaErrors);
            return true;
        });
    return library;
}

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

using Clock = std::chrono::steady_clock;

// A device that takes nothing for this long has stalled (a sound server that stopped
// answering): the sound is given up rather than the program held until it answers.
constexpr auto kStallLimit = std::chrono::seconds(2);
// The longest wait between two looks at a stop request.
constexpr auto kLook = std::chrono::milliseconds(50);

// What a sound's caller shares with its device thread. Every ALSA call of a sound runs on
// that thread, because behind "default" may be a plugin that waits for its sound server
// without a time limit, non-blocking stream or not: when opening, starting, draining and
// closing. The caller only ever waits with a time limit; once it has gone, the device thread
// ends by itself when the library lets it, and owns all it touches until then.
struct DeviceLink {
    enum class State { Opening, Missing, Refused, Ready, Ended };
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Opening;
    std::vector<unsigned char> frames;       // handed over and not taken yet
    bool last = false;                       // nothing follows: play it out and end
    bool abandoned = false;                  // the caller has gone: end as soon as possible
    Clock::time_point moved = Clock::now();  // when the device last got on
};

void Moved(DeviceLink& link) {
    const std::lock_guard<std::mutex> lock(link.mutex);
    link.moved = Clock::now();
    link.changed.notify_all();
}

bool Abandoned(DeviceLink& link) {
    const std::lock_guard<std::mutex> lock(link.mutex);
    return link.abandoned;
}

// Writes the frames without ever blocking: while the device is full it waits for room at
// most kLook at a time, and looks whether the caller has gone.
bool WriteAll(const AlsaLibrary& alsa, DeviceLink& link, snd_pcm_t* pcm,
              const std::vector<unsigned char>& frames, std::size_t frameBytes) {
    const unsigned char* p = frames.data();
    auto count = static_cast<snd_pcm_uframes_t>(frames.size() / frameBytes);
    while (count > 0) {
        if (Abandoned(link)) return false;
        const snd_pcm_sframes_t n = alsa.writei(pcm, p, count);
        if (n == -EAGAIN || n == 0) {
            const int waited = alsa.wait(pcm, static_cast<int>(kLook.count()));
            if (waited < 0 && alsa.recover(pcm, waited, 1) < 0) return false;
            continue;
        }
        if (n < 0) {
            if (alsa.recover(pcm, static_cast<int>(n), 1) < 0) return false;
            continue;
        }
        p += static_cast<std::size_t>(n) * frameBytes;
        count -= static_cast<snd_pcm_uframes_t>(n);
        Moved(link);
    }
    return true;
}

// Waits until what was written has been heard. A non-blocking drain only starts the end:
// the stream stays DRAINING until then, and its shrinking delay is the device getting on.
void PlayOut(const AlsaLibrary& alsa, DeviceLink& link, snd_pcm_t* pcm) {
    if (alsa.drain(pcm) != -EAGAIN) return;
    snd_pcm_sframes_t before = -1;
    while (alsa.state(pcm) == SND_PCM_STATE_DRAINING) {
        snd_pcm_sframes_t delay = 0;
        if (alsa.delay(pcm, &delay) == 0 && delay != before) {
            before = delay;
            Moved(link);
        }
        std::unique_lock<std::mutex> lock(link.mutex);
        if (link.changed.wait_for(lock, kLook, [&] { return link.abandoned; })) return;
    }
}

// The device thread: opens "default" for the format, then plays what the caller hands over.
void RunDevice(const AlsaLibrary& alsa, const std::shared_ptr<DeviceLink> link,
               snd_pcm_format_t format, unsigned channels, unsigned rate, std::size_t frameBytes) {
    using State = DeviceLink::State;
    snd_pcm_t* pcm = nullptr;
    State opened = State::Missing;
    // Opened non-blocking so that a device held by another program cannot hang us.
    if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm = nullptr;
    } else {
        // Half a second of buffer: a player held up that long by a busy machine still
        // plays on without a gap. Writing fills it at once, so the sound starts as soon as
        // it is written.
        opened = alsa.set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, channels, rate, 1,
                                 500000) < 0
                     ? State::Refused
                     : State::Ready;
    }
    {
        const std::lock_guard<std::mutex> lock(link->mutex);
        link->state = opened;
        link->moved = Clock::now();
        link->changed.notify_all();
    }
    std::vector<unsigned char> frames;
    while (opened == State::Ready) {
        bool last = false;
        {
            // The caller always hands more over, says that was the last, or goes.
            std::unique_lock<std::mutex> lock(link->mutex);
            link->changed.wait(
                lock, [&] { return !link->frames.empty() || link->last || link->abandoned; });
            if (link->abandoned) break;
            frames.swap(link->frames);
            link->frames.clear();
            last = link->last;
            link->moved = Clock::now();
            link->changed.notify_all();
        }
        if (!WriteAll(alsa, *link, pcm, frames, frameBytes)) break;
        if (last) {
            PlayOut(alsa, *link, pcm);
            break;
        }
    }
    if (pcm) {
        Moved(*link);    // closing gets a stall limit of its own
        alsa.drop(pcm);  // after a stop, what is still buffered is not heard
        alsa.close(pcm);
    }
    const std::lock_guard<std::mutex> lock(link->mutex);
    link->state = State::Ended;
    link->moved = Clock::now();
    link->changed.notify_all();
}

// One sound on "default" as its caller sees it: every wait looks at the stop request at
// least every kLook, and gives the sound up once the device has not got on for kStallLimit.
class Playback {
public:
    using State = DeviceLink::State;

    Playback(const AlsaLibrary& alsa, snd_pcm_format_t format, unsigned channels, unsigned rate,
             std::size_t frameBytes, const std::atomic<bool>& stop)
        : link_(std::make_shared<DeviceLink>()), stop_(stop) {
        try {
            std::thread(RunDevice, std::cref(alsa), link_, format, channels, rate, frameBytes)
                .detach();
        } catch (const std::system_error&) {
            link_->state = State::Ended;
        }
    }
    ~Playback() {
        const std::lock_guard<std::mutex> lock(link_->mutex);
        link_->abandoned = true;
        link_->changed.notify_all();
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Ready, Missing (no device), Refused (the device would not take the format), or Ended
    // when the device did not answer or a stop was asked for.
    State Open() {
        std::unique_lock<std::mutex> lock(link_->mutex);
        if (!Wait(lock, [&] { return link_->state != State::Opening; })) return State::Ended;
        return link_->state;
    }

    // Hands the frames over (taking their buffer); false once the sound is over.
    bool Write(std::vector<unsigned char>& frames) {
        std::unique_lock<std::mutex> lock(link_->mutex);
        if (!Wait(lock, [&] { return link_->frames.empty() || link_->state == State::Ended; }) ||
            link_->state == State::Ended)
            return false;
        link_->frames.swap(frames);
        link_->changed.notify_all();
        return true;
    }

    // Returns once everything handed over has been heard and the device is closed.
    void Finish() {
        std::unique_lock<std::mutex> lock(link_->mutex);
        link_->last = true;
        link_->changed.notify_all();
        Wait(lock, [&] { return link_->state == State::Ended; });
    }

private:
    template <typename Ready>
    bool Wait(std::unique_lock<std::mutex>& lock, Ready ready) {
        while (!ready()) {
            if (stop_) return false;
            if (Clock::now() - link_->moved >= kStallLimit) {
                std::fprintf(stderr,
                             "quorle: the sound is given up: the sound device has taken "
                             "nothing for %lld s\n",
                             static_cast<long long>(kStallLimit.count()));
                return false;
            }
            link_->changed.wait_for(lock, kLook);
        }
        return true;
    }

    const std::shared_ptr<DeviceLink> link_;
    const std::atomic<bool>& stop_;
};

// Plays the frames next() puts into its buffer until it returns false. False when a device
// exists but would not take the format; with no device at all nothing happens.
template <typename Next>
bool Play(const AlsaLibrary& alsa, snd_pcm_format_t format, unsigned channels, unsigned rate,
          std::size_t frameBytes, const std::atomic<bool>& stop, Next next) {
    Playback playback(alsa, format, channels, rate, frameBytes, stop);
    switch (playback.Open()) {
        case Playback::State::Missing:
        case Playback::State::Ended:
            return true;
        case Playback::State::Refused:
            return false;
        case Playback::State::Opening:
        case Playback::State::Ready:
            break;
    }
    std::vector<unsigned char> frames;
    while (next(frames)) {
        if (!playback.Write(frames)) return true;
    }
    playback.Finish();
    return true;
}

// The stand-in for a sound that cannot be played: a short two-tone beep.
void PlayBeep(const AlsaLibrary& alsa, const std::atomic<bool>& stop) {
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
    bool given = false;
    Play(alsa, SND_PCM_FORMAT_S16, 1, kRate, sizeof(short), stop,
         [&](std::vector<unsigned char>& out) {
             if (given) return false;
             const auto* bytes = reinterpret_cast<const unsigned char*>(tone.data());
             out.assign(bytes, bytes + tone.size() * sizeof(short));
             given = true;
             return true;
         });
}

// libsndfile brings the libraries of every codec it knows (FLAC, Ogg, Vorbis, Opus, MP3),
// which a program that plays only WAV files never calls; loading them all at start was about
// a twentieth of the start-up.
struct SndFileLibrary {
    decltype(&sf_open_virtual) open_virtual;
    decltype(&sf_close) close;
    decltype(&sf_readf_short) readf_short;
    decltype(&sf_readf_int) readf_int;
    decltype(&sf_readf_float) readf_float;
};

const SndFileLibrary* SndFile() {
    static const SndFileLibrary* const library = Load<SndFileLibrary>(
        "libsndfile.so.1", "sounds cannot be decoded", [](const Library& lib, SndFileLibrary& f) {
            return lib.find(f.open_virtual, "sf_open_virtual") && lib.find(f.close, "sf_close") &&
                   lib.find(f.readf_short, "sf_readf_short") &&
                   lib.find(f.readf_int, "sf_readf_int") &&
                   lib.find(f.readf_float, "sf_readf_float");
        });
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
bool Stream(const AlsaLibrary& alsa, const SndFileLibrary& lib, SNDFILE* file, const SF_INFO& info,
            snd_pcm_format_t format, const std::atomic<bool>& stop) {
    constexpr sf_count_t kBlock = 4096;
    std::vector<Sample> block(static_cast<std::size_t>(kBlock * info.channels));
    const std::size_t frameBytes = sizeof(Sample) * static_cast<std::size_t>(info.channels);
    return Play(alsa, format, static_cast<unsigned>(info.channels),
                static_cast<unsigned>(info.samplerate), frameBytes, stop,
                [&](std::vector<unsigned char>& out) {
                    const sf_count_t got = ReadFrames(lib, file, block.data(), kBlock);
                    if (got <= 0) return false;
                    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
                    out.assign(bytes, bytes + static_cast<std::size_t>(got) * frameBytes);
                    return true;
                });
}

class AlsaOutput final : public SoundOutput {
public:
    void play(SoundImage& image) override {
        if (stop_) return;
        const AlsaLibrary* const alsa = Alsa();
        if (!alsa) return;
        const SndFileLibrary* const lib = SndFile();
        if (!lib) {
            PlayBeep(*alsa, stop_);
            return;
        }
        ImageFile source{image, std::max<sf_count_t>(image.size(), 0), 0};
        SF_VIRTUAL_IO io{VioLength, VioSeek, VioRead, VioWrite, VioTell};
        SF_INFO info{};
        SNDFILE* file = lib->open_virtual(&io, SFM_READ, &info, &source);
        if (!file) {
            PlayBeep(*alsa, stop_);
            return;
        }
        bool played = false;
        if (info.channels > 0 && info.samplerate > 0) {
            const SampleKind kind = KindFor(info.format);
            const snd_pcm_format_t format = AlsaFormat(kind);
            switch (kind) {
                case SampleKind::Short:
                    played = Stream<short>(*alsa, *lib, file, info, format, stop_);
                    break;
                case SampleKind::Int:
                    played = Stream<int>(*alsa, *lib, file, info, format, stop_);
                    break;
                case SampleKind::Float:
                    played = Stream<float>(*alsa, *lib, file, info, format, stop_);
                    break;
            }
        }
        lib->close(file);
        if (!played) PlayBeep(*alsa, stop_);
    }

    void stop() noexcept override { stop_ = true; }

private:
    static_assert(std::atomic<bool>::is_always_lock_free, "Stop runs in a signal handler");
    std::atomic<bool> stop_{false};
};

}  // namespace

std::unique_ptr<SoundOutput> createSystemSoundOutput() { return std::make_unique<AlsaOutput>(); }
