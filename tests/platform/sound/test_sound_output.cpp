#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <sndfile.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "sound_output.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// A sine of 0.3 s at half scale, every channel a little different.
std::vector<float> Tone(int channels, int rate) {
    const int frames = rate * 3 / 10;
    std::vector<float> s(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s[static_cast<std::size_t>(i * channels + c)] = static_cast<float>(
                0.5 * std::sin(2 * std::numbers::pi * (440.0 + 110 * c) * i / rate));
    return s;
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Samples of a WAV file read back as floats, with what libsndfile says about it.
struct Decoded {
    SF_INFO info{};
    std::vector<float> samples;
};

// ALSA's file device marks float samples as integer PCM in its header, so float captures
// are read by hand: the samples follow a 44-byte header.
Decoded Decode(const fs::path& path, bool floatSamples) {
    Decoded d;
    if (floatSamples) {
        const Bytes bytes = ReadAll(path);
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &d.info);
        if (!f || bytes.size() < 44) return d;
        sf_close(f);
        d.samples.resize((bytes.size() - 44) / sizeof(float));
        std::memcpy(d.samples.data(), bytes.data() + 44, d.samples.size() * sizeof(float));
        return d;
    }
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &d.info);
    if (!f) return d;
    d.samples.resize(static_cast<std::size_t>(d.info.frames * d.info.channels));
    d.samples.resize(static_cast<std::size_t>(sf_readf_float(f, d.samples.data(), d.info.frames) *
                                              d.info.channels));
    sf_close(f);
    return d;
}

// ALSA's configuration is replaced by one of our own for each test: "default" either
// records into a WAV file without a clock, or does not exist at all.
class SoundOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() /
               ("sound_output_test_" + std::to_string(::getpid()) + "_" + name);
        fs::create_directories(dir_);
        capture_ = dir_ / "capture.wav";
    }
    void TearDown() override {
        unsetenv("ALSA_CONFIG_PATH");
        fs::remove_all(dir_);
    }

    void UseConfig(const std::string& text) {
        const fs::path config = dir_ / "asound.conf";
        std::ofstream(config) << text;
        setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    }
    void UseRecordingDevice() {
        UseConfig("pcm.!default { type file slave { pcm { type null } } file \"" +
                  capture_.string() + "\" format \"wav\" }\n");
    }
    void UseNoDevice() { UseConfig(""); }

    Bytes MakeImage(int format, int channels, int rate, const std::vector<float>& samples) {
        const fs::path path = dir_ / "source.wav";
        SF_INFO info{};
        info.format = SF_FORMAT_WAV | format;
        info.channels = channels;
        info.samplerate = rate;
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
        if (!f) return {};
        sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
        sf_close(f);
        return ReadAll(path);
    }

    fs::path dir_;
    fs::path capture_;
};

struct FormatCase {
    const char* name;
    int format;
    int channels;
    int rate;
    double tolerance;  // largest difference to the source a codec may leave
    int settleMs;      // an adaptive codec's first milliseconds, left out of the comparison
};

class DecodedFormats : public SoundOutputTest, public ::testing::WithParamInterface<FormatCase> {};

// What reaches the device is the image's own sound: its channels, rate, length and samples.
TEST_P(DecodedFormats, PlaysTheImageAsItSounds) {
    const FormatCase& c = GetParam();
    UseRecordingDevice();
    const std::vector<float> tone = Tone(c.channels, c.rate);
    const Bytes image = MakeImage(c.format, c.channels, c.rate, tone);
    ASSERT_FALSE(image.empty());

    createSystemSoundOutput()->playImage(image.data(), image.size());

    const Decoded heard = Decode(capture_, c.format == SF_FORMAT_FLOAT);
    ASSERT_EQ(heard.info.channels, c.channels);
    ASSERT_EQ(heard.info.samplerate, c.rate);
    // Block codecs pad their last block; every source frame must be there.
    ASSERT_GE(heard.samples.size(), tone.size());
    double worst = 0;
    for (std::size_t i = static_cast<std::size_t>(c.rate * c.settleMs / 1000 * c.channels);
         i < tone.size(); ++i)
        worst = std::max(worst, static_cast<double>(std::fabs(heard.samples[i] - tone[i])));
    EXPECT_LE(worst, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, DecodedFormats,
    ::testing::Values(FormatCase{"Pcm16Mono", SF_FORMAT_PCM_16, 1, 44100, 1e-4, 0},
                      FormatCase{"Pcm16Stereo22050", SF_FORMAT_PCM_16, 2, 22050, 1e-4, 0},
                      FormatCase{"PcmU8", SF_FORMAT_PCM_U8, 1, 8000, 1.0 / 64, 0},
                      FormatCase{"Pcm24", SF_FORMAT_PCM_24, 2, 48000, 1e-6, 0},
                      FormatCase{"Pcm32", SF_FORMAT_PCM_32, 1, 44100, 1e-6, 0},
                      FormatCase{"Float", SF_FORMAT_FLOAT, 2, 44100, 1e-6, 0},
                      FormatCase{"ImaAdpcm", SF_FORMAT_IMA_ADPCM, 1, 22050, 0.05, 20},
                      FormatCase{"MsAdpcm", SF_FORMAT_MS_ADPCM, 2, 22050, 0.05, 20},
                      FormatCase{"ALaw", SF_FORMAT_ALAW, 1, 8000, 0.02, 0},
                      FormatCase{"MuLaw", SF_FORMAT_ULAW, 1, 8000, 0.02, 0}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// 16-bit PCM goes out bit for bit: the captured data is the image's data.
TEST_F(SoundOutputTest, Pcm16ArrivesBitIdentical) {
    UseRecordingDevice();
    std::mt19937 random(7);
    std::vector<float> noise(22050);
    for (float& v : noise) v = static_cast<float>(static_cast<short>(random())) / 32768.0f;
    const Bytes image = MakeImage(SF_FORMAT_PCM_16, 1, 44100, noise);

    createSystemSoundOutput()->playImage(image.data(), image.size());

    const Bytes heard = ReadAll(capture_);
    ASSERT_EQ(heard.size(), image.size());
    EXPECT_TRUE(std::equal(heard.begin() + 44, heard.end(), image.begin() + 44));
}

// What cannot be decoded gets a short beep through the same device, and no error.
TEST_F(SoundOutputTest, UndecodableImagesGetABeep) {
    UseRecordingDevice();
    Bytes truncated = MakeImage(SF_FORMAT_PCM_16, 1, 44100, Tone(1, 44100));
    truncated.resize(30);
    Bytes garbage(5000, 0xA5);
    Bytes wrongRiff = [&] {
        Bytes b = MakeImage(SF_FORMAT_PCM_16, 1, 44100, Tone(1, 44100));
        b[0] = 'X';
        return b;
    }();
    for (const Bytes* image : std::vector<const Bytes*>{&truncated, &garbage, &wrongRiff}) {
        fs::remove(capture_);
        EXPECT_NO_THROW(createSystemSoundOutput()->playImage(image->data(), image->size()));
        const Decoded heard = Decode(capture_, false);
        EXPECT_EQ(heard.info.channels, 1);
        // A fifth of a second of sound, not silence.
        EXPECT_EQ(heard.info.frames, heard.info.samplerate / 5);
        EXPECT_GT(*std::max_element(heard.samples.begin(), heard.samples.end()), 0.1f);
    }
    fs::remove(capture_);
    createSystemSoundOutput()->playImage(nullptr, 0);
    EXPECT_TRUE(fs::exists(capture_));
}

// Without any device the output returns at once and says nothing, whatever it is given.
TEST_F(SoundOutputTest, NoDeviceIsQuietAndDoesNotWait) {
    UseNoDevice();
    std::vector<float> tenSeconds(441000, 0.25f);
    const Bytes image = MakeImage(SF_FORMAT_PCM_16, 1, 44100, tenSeconds);
    const Bytes garbage(100, 0x5A);
    const auto output = createSystemSoundOutput();

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    output->playImage(image.data(), image.size());
    output->playImage(garbage.data(), garbage.size());
    const auto took = std::chrono::steady_clock::now() - start;
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(err, "");
    EXPECT_EQ(out, "");
    // Not played in real time: far less than the sound's ten seconds.
    EXPECT_LT(took, std::chrono::seconds(5));
}

// A device that takes a buffer's worth and then nothing, as a stopped sound server does:
// the sound is given up with one line on stderr, whether the stall comes while it is
// written or while it plays out; a stop during the stall ends it without that line.
TEST_F(SoundOutputTest, AStalledDeviceIsGivenUpAndAStopEndsTheWait) {
    const fs::path taken = dir_ / "taken";
    UseConfig("pcm_type.stalled { lib \"" STALLED_PCM
              "\" }\n"
              "pcm.!default { type stalled taken \"" +
              taken.string() + "\" }\n");
    const std::string givenUp =
        "quorle: the sound is given up: the sound device has taken nothing for 2 s\n";
    struct Case {
        const char* what;
        int frames;  // more than the device's half second, or less
        bool stop;
        std::string err;
    };
    for (const Case& c : {Case{"stalled while written", 5 * 44100, false, givenUp},
                          Case{"stalled while played out", 44100 / 5, false, givenUp},
                          Case{"stopped in the stall", 5 * 44100, true, ""}}) {
        SCOPED_TRACE(c.what);
        fs::remove(taken);
        const Bytes image =
            MakeImage(SF_FORMAT_PCM_16, 1, 44100, std::vector<float>(c.frames, 0.25f));
        const auto output = createSystemSoundOutput();
        // Once the device has taken frames, the writer is about to wait for it.
        std::thread stopper([&] {
            while (c.stop && !fs::exists(taken))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (c.stop) output->stop();
        });
        ::testing::internal::CaptureStderr();
        output->playImage(image.data(), image.size());
        const std::string err = ::testing::internal::GetCapturedStderr();
        stopper.join();
        EXPECT_EQ(err, c.err);
        EXPECT_TRUE(fs::exists(taken));
    }
}

}  // namespace
