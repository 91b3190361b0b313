/*
 * Builds WAV images in memory, writes them to temporary files and checks how WavSound and
 * WavPlayer load, time, play or refuse them. MakeWav fills a fixed 44-byte header from a WavShape,
 * while Riff joins freely ordered chunks. The fixture wires a player to a recording output and a
 * recording cursor, so that tests can compare the bytes played and the busy/default sequence.
 * OpenHandlesTo then tells whether the file was let go. The expected playing time is the whole
 * file's size, header included, times 1000 over the bytes per second, with halves rounded to even.
 */
#ifdef __linux__
#include <sys/stat.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/wavsound.h"
#include "sound_output.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// What a WAV image's first 44 bytes say; the image is padded with data bytes to `size`.
struct WavShape {
    std::string riff = "RIFF";
    std::string wave = "WAVE";
    std::string fmt = "fmt ";
    std::uint16_t formatCode = 1;
    std::uint16_t channels = 2;
    // 44100 samples of 2 channels and 2 bytes each.
    std::int32_t bytesPerSecond = 176400;
    // One second of data plus the 44 header bytes, which count towards the playing time: 176444 *
    // 1000 / 176400 = 1000.249 ms.
    std::size_t size = 176444;
};

// Low byte first, as WAV stores numbers. The vector is not grown, so both bytes must already
// exist.
void Put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}

void Put32(Bytes& b, std::size_t at, std::int32_t v) {
    // Made unsigned so that a negative value, such as the rate of -176400, is split into its two's
    // complement bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[at + i] = (u >> (8 * i)) & 0xFF;
}

// Copies exactly four characters, so a shorter tag would be read past its end.
void PutTag(Bytes& b, std::size_t at, const std::string& tag) {
    std::copy_n(tag.begin(), 4, b.begin() + at);
}

Bytes MakeWav(const WavShape& s) {
    // At least 44 bytes are allocated, even for a smaller size, so that the header writes below
    // stay inside the vector; the final resize cuts the image back.
    Bytes b(std::max<std::size_t>(s.size, 44));
    PutTag(b, 0, s.riff);
    Put32(b, 4, static_cast<std::int32_t>(s.size) - 8);
    PutTag(b, 8, s.wave);
    PutTag(b, 12, s.fmt);
    Put32(b, 16, 16);
    Put16(b, 20, s.formatCode);
    Put16(b, 22, s.channels);
    Put32(b, 24, 44100);
    Put32(b, 28, s.bytesPerSecond);
    Put16(b, 32, static_cast<std::uint16_t>(2 * s.channels));
    Put16(b, 34, 16);
    PutTag(b, 36, "data");
    Put32(b, 40, static_cast<std::int32_t>(s.size) - 44);
    // The pattern repeats only after 256 bytes, and 1000 is no multiple of 256, so a block of the
    // output's size that is lost or read from the wrong place shows up in the comparison.
    for (std::size_t i = 44; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 7);
    b.resize(s.size);
    return b;
}

// A chunk: its id, its declared size (the payload's unless given), the payload, and the pad
// byte after an odd payload unless left out.
Bytes Chunk(const std::string& id, const Bytes& payload, bool pad = true,
            std::int64_t declared = -1) {
    // A payload of 3 bytes takes 8 + 3 + 1 = 12 bytes, but the declared size stays 3 because the
    // pad byte is not counted in it.
    Bytes b(8 + payload.size() + (pad ? payload.size() % 2 : 0));
    PutTag(b, 0, id);
    Put32(b, 4, static_cast<std::int32_t>(declared < 0 ? payload.size() : declared));
    std::copy(payload.begin(), payload.end(), b.begin() + 8);
    return b;
}

// 16-bit PCM at 1000 bytes per second, so that the playing time is the file's size in ms.
Bytes Format(std::uint16_t channels = 2) {
    Bytes b(16);
    Put16(b, 0, 1);
    Put16(b, 2, channels);
    Put32(b, 4, 250);
    // 250 sample frames of 4 bytes each. With another channel count the rate and block size stay
    // as they are, so only the channel field differs.
    Put32(b, 8, 1000);
    Put16(b, 12, 4);
    Put16(b, 14, 16);
    return b;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes b(12);
    PutTag(b, 0, "RIFF");
    PutTag(b, 8, "WAVE");
    for (const Bytes& c : chunks) b.insert(b.end(), c.begin(), c.end());
    // Written last because it depends on the appended chunks: the total size less the 8 bytes of
    // tag and size field.
    Put32(b, 4, static_cast<std::int32_t>(b.size()) - 8);
    return b;
}

class RecordingOutput final : public SoundOutput {
public:
    // Keeps a reference, so the log must outlive this object.
    explicit RecordingOutput(const std::vector<std::string>& cursorLog) : cursorLog_(cursorLog) {}
    // Pulls the image in small blocks, as the system's output does.
    void play(SoundImage& image) override {
        Bytes bytes;
        unsigned char block[1000];
        // The bytes gathered so far are also the next offset to read from. A count of 0 ends the
        // loop.
        while (const std::size_t got =
                   image.readAt(static_cast<std::int64_t>(bytes.size()), block, sizeof block))
            bytes.insert(bytes.end(), block, block + got);
        played.push_back(bytes);
        // If the cursor had already been set back, the last log entry would be "default".
        busyWhilePlaying = !cursorLog_.empty() && cursorLog_.back() == "busy";
    }
    std::vector<Bytes> played;
    bool busyWhilePlaying = false;

private:
    const std::vector<std::string>& cursorLog_;
};

class RecordingCursor final : public BusyCursor {
public:
    void setBusy() override { log.push_back("busy"); }
    void setDefault() override { log.push_back("default"); }
    std::vector<std::string> log;
};

// A source that promises more bytes than it gives, like a file cut short while read.
class ShortStream final : public Stream {
public:
    ShortStream(Bytes bytes, std::int64_t promised)
        : bytes_(std::move(bytes)), promised_(promised) {}
    std::int64_t size() const override { return promised_; }
    void seek(std::int64_t position) override { at_ = static_cast<std::size_t>(position); }
    std::size_t read(void* buffer, std::size_t count) override {
        // A position at or past the end gives 0 bytes; testing it first keeps the unsigned
        // subtraction from wrapping. With 30 bytes and the position at 28, a request for 8 gives
        // 2.
        const std::size_t n = at_ < bytes_.size() ? std::min(count, bytes_.size() - at_) : 0;
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n,
                    static_cast<unsigned char*>(buffer));
        at_ += n;
        return n;
    }

private:
    Bytes bytes_;
    std::int64_t promised_;
    std::size_t at_ = 0;
};

// Descriptors of this process that refer to path. Windows has no such list; there the
// player's handle shares nothing, so a file it holds is one that nobody else can open.
int OpenHandlesTo(const fs::path& path) {
    int n = 0;
#ifdef __linux__
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        // The error code overload is used because a descriptor may vanish during the walk. A
        // failed read gives an empty path, which matches nothing.
        if (fs::read_symlink(fd.path(), ec) == fs::absolute(path)) ++n;
    }
#elif defined(_WIN32)
    // This handle shares everything, so an open fails with a sharing violation only when another
    // handle is in the way. The answer here is 0 or 1, not a true count.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        n += GetLastError() == ERROR_SHARING_VIOLATION ? 1 : 0;
    else
        CloseHandle(h);
#else
    (void)path;
#endif
    return n;
}

// Gives each test its own folder and a player with recording doubles. The log of cursor_ is never
// cleared by the player, so a test that plays several times clears it or checks the doubles in
// between.
class WavPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("wavsound_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // The name of a parameterised test contains a slash, as in "Test/SixChannels", so several
        // levels may have to be created.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path WriteFile(const Bytes& bytes, const fs::path& name = "sound.wav") {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete and no handle of the test's own is counted later.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir_;
    // Declared before output_, which binds to its log, and before player_, which takes the
    // addresses of both; members are built in this order.
    RecordingCursor cursor_;
    RecordingOutput output_{cursor_.log};
    const std::vector<std::string> busyThenDefault_{"busy", "default"};
    const WavPlayer player_{&output_, &cursor_};
};

struct LoadCase {
    const char* name;
    Bytes image;
    std::int32_t duration;  // 0: silent
    bool loaded;            // passed the checks
};

// Treats a duration of 0 as a refused image. An image that passes the checks but rounds to 0 ms
// needs a LoadCase written out, as HeaderOnlyRoundsToZero does.
LoadCase Shape(const char* name, WavShape s, std::int32_t duration) {
    return {name, MakeWav(s), duration, duration != 0};
}

class WavLoadTest : public WavPlayerTest, public ::testing::WithParamInterface<LoadCase> {};

// Each image goes through the whole path from a file: loaded, checked, timed, played or not.
TEST_P(WavLoadTest, PlaysOnlyCheckedImagesWithAPlayingTime) {
    const LoadCase& c = GetParam();
    const fs::path path = WriteFile(c.image);

    {
        // The block ends the life of this object before the player opens the file, since a loaded
        // WavSound holds its file until it is played.
        WavSound wav;
        wav.loadFromFile(path.string());
        EXPECT_EQ(wav.durationMs(), c.duration);
        EXPECT_EQ(wav.loaded(), c.loaded);
    }

    player_.play(path.string());
    // Only a time of exactly 0 silences a file; a negative one is played.
    if (c.duration != 0) {
        ASSERT_EQ(output_.played.size(), 1u);
        EXPECT_EQ(output_.played[0], c.image) << "the whole file, header included";
        EXPECT_TRUE(output_.busyWhilePlaying);
    } else {
        EXPECT_TRUE(output_.played.empty());
    }
    EXPECT_EQ(cursor_.log, busyThenDefault_);
    EXPECT_EQ(OpenHandlesTo(path), 0);
}

// 45 bytes at 18000 per second last 2.5 ms and round to 2, while 135 bytes last 7.5 ms and round
// to 8. The bare header lasts 0.249 ms, so it loads but is not played. The tag with a zero byte is
// given its length, or the string would end before that byte.
INSTANTIATE_TEST_SUITE_P(
    Images, WavLoadTest,
    ::testing::Values(
        Shape("OneSecondOfStereoPcm", {}, 1000),  // 1000.249 ms
        Shape("MonoAccepted", {.channels = 1}, 1000),
        Shape("HalfRoundsDownToEven", {.bytesPerSecond = 18000, .size = 45}, 2),
        Shape("HalfRoundsUpToEven", {.bytesPerSecond = 18000, .size = 135}, 8),
        LoadCase{"HeaderOnlyRoundsToZero", MakeWav({.size = 44}), 0, true},
        Shape("CompressedFormatAccepted", {.formatCode = 2}, 1000),
        Shape("NegativeRateStillPlays", {.bytesPerSecond = -176400}, -1000),
        Shape("LowerCaseRiff", {.riff = "riff"}, 0), Shape("WaveMisspelt", {.wave = "WAVX"}, 0),
        Shape("FmtWithZeroByte", {.fmt = std::string("fmt\0", 4)}, 0),
        Shape("NoChannels", {.channels = 0}, 0), Shape("SixChannels", {.channels = 6}, 0),
        Shape("FortyThreeBytes", {.size = 43}, 0), LoadCase{"EmptyFile", {}, 0, false}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// Chunks in any order: "fmt " and "data" are found wherever they are, the others skipped.
// Bytes per second are 1000, so a played file's playing time is its size in ms.
LoadCase Chunks(const char* name, const std::vector<Bytes>& chunks, bool plays) {
    Bytes image = Riff(chunks);
    return {name, image, plays ? static_cast<std::int32_t>(image.size()) : 0, plays};
}

const Bytes kData(2000, 0x55);
// The first 10 of the 16 format bytes. Placed last in a file with a declared size of 16, it makes
// the file end inside the chunk.
const Bytes kFormatCut = [] {
    Bytes f = Format();
    f.resize(10);
    return f;
}();
const Bytes kList =
    Chunk("LIST", {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M', 3, 0, 0, 0, 'a', 'b', 0, 0});

// In the canonical file 12 + 24 + 2008 bytes give 2044 ms. A data chunk may claim more than the
// file holds, but a JUNK chunk that does so makes the search jump past the end before "fmt " is
// found.
INSTANTIATE_TEST_SUITE_P(
    ChunkOrder, WavLoadTest,
    ::testing::Values(
        Chunks("Canonical", {Chunk("fmt ", Format()), Chunk("data", kData)}, true),
        Chunks("JunkFirst",
               {Chunk("JUNK", Bytes(28)), Chunk("fmt ", Format()), Chunk("data", kData)}, true),
        Chunks("ListFirst", {kList, Chunk("fmt ", Format()), Chunk("data", kData)}, true),
        Chunks("BextFirst",
               {Chunk("bext", Bytes(602, 'b')), Chunk("fmt ", Format()), Chunk("data", kData)},
               true),
        Chunks("ListBetweenFmtAndData", {Chunk("fmt ", Format()), kList, Chunk("data", kData)},
               true),
        Chunks("ListAfterData", {Chunk("fmt ", Format()), Chunk("data", kData), kList}, true),
        Chunks("FmtAfterData", {Chunk("data", kData), Chunk("fmt ", Format())}, true),
        Chunks("OddSizedChunksPadded",
               {Chunk("JUNK", Bytes(3)), Chunk("fmt ", Format()), Chunk("data", Bytes(1001, 1)),
                kList},
               true),
        Chunks("LongerFmtChunk",
               {Chunk("fmt ",
                      [] {
                          Bytes f = Format();
                          f.resize(18);  // WAVEFORMATEX's cbSize
                          return f;
                      }()),
                Chunk("data", kData)},
               true),
        // Played as far as the file goes; the playing time is the file's, as ever.
        Chunks("DataSizePastTheEnd", {Chunk("fmt ", Format()), Chunk("data", kData, true, 1 << 30)},
               true),
        // The pad byte missing: the next chunk's id is read one byte off and not found.
        Chunks("OddSizedChunkWithoutPad",
               {Chunk("JUNK", Bytes(3), false), Chunk("fmt ", Format()), Chunk("data", kData)},
               false),
        Chunks("ChunkBeforeFmtPastTheEnd",
               {Chunk("JUNK", Bytes(8), true, 1 << 20), Chunk("fmt ", Format()),
                Chunk("data", kData)},
               false),
        Chunks("FmtCutShort", {Chunk("data", kData), Chunk("fmt ", kFormatCut, true, 16)}, false),
        Chunks("NoFmt", {Chunk("JUNK", Bytes(28)), Chunk("data", kData)}, false),
        Chunks("SixChannelsAfterJunk",
               {Chunk("JUNK", Bytes(28)), Chunk("fmt ", Format(6)), Chunk("data", kData)}, false)),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(WavPlayerTest, ZeroByteRateRaisesWithFileClosedAndCursorDefault) {
    const fs::path path = WriteFile(MakeWav({.bytesPerSecond = 0}));
    {
        FileStream held(path.string());
        // Shows that the probe can see an open file; otherwise the 0 expected at the end would
        // prove nothing.
        ASSERT_EQ(OpenHandlesTo(path), 1) << "the open-file probe sees nothing";
    }
    try {
        // A zero rate is not treated as a refused image: the division raises, and the cursor must
        // still be set back and the file closed on the way out.
        player_.play(path.string());
        FAIL() << "no error raised";
    } catch (const DivisionByZeroError& e) {
        EXPECT_NE(std::string(e.what()).find("Division by zero"), std::string::npos);
    }
    EXPECT_TRUE(output_.played.empty());
    EXPECT_EQ(cursor_.log, busyThenDefault_);
    EXPECT_EQ(OpenHandlesTo(path), 0);
}

TEST_F(WavPlayerTest, PlayingTimeBeyond32BitsIsARangeError) {
    // 2 147 484 bytes at 1 byte per second: 2 147 484 000 ms.
    const fs::path path = WriteFile(MakeWav({.bytesPerSecond = 1, .size = 2147484}));
    EXPECT_THROW(player_.play(path.string()), RangeError);
    EXPECT_TRUE(output_.played.empty());
    EXPECT_EQ(cursor_.log, busyThenDefault_);

    // One byte less fits: 2 147 483 000 ms.
    WavSound wav;
    // Overwrites the same sound.wav, which on Windows works only if the failed play above has
    // closed it.
    wav.loadFromFile(WriteFile(MakeWav({.bytesPerSecond = 1, .size = 2147483})).string());
    EXPECT_EQ(wav.durationMs(), 2147483000);
}

TEST_F(WavPlayerTest, PathsThatCannotBeOpenedRaiseWithThePath) {
    // The folder matters because a plain POSIX open for reading succeeds on one, so it has to be
    // refused explicitly.
    for (const std::string& path :
         {(dir_ / "missing.wav").string(), dir_.string(), std::string()}) {
        cursor_.log.clear();
        try {
            player_.play(path);
            ADD_FAILURE() << "no error for \"" << path << "\"";
        } catch (const FileOpenError& e) {
            EXPECT_STREQ(e.what(), ("Unable to open file \"" + path + "\"").c_str());
        }
        EXPECT_EQ(cursor_.log, busyThenDefault_) << path;
    }
    EXPECT_TRUE(output_.played.empty());
}

// The player takes UTF-8 paths everywhere (on Windows through the wide calls, so no ANSI
// code page can lose a character).
TEST_F(WavPlayerTest, NonAsciiPathsOpenPlayAndAreHeldWhileLoading) {
    const Bytes image = MakeWav({});
    for (const char8_t* name : {u8"J\u00f6rg/t\u00f6n.wav", u8"\u97f3\u697d/\u30d9\u30eb.wav",
                                u8"\U0001F514/alarm.wav"}) {
        const fs::path path = WriteFile(image, fs::path(name));
        // u8string gives UTF-8 on every platform, whereas string() on Windows converts to the code
        // page. The bytes are then copied unchanged into the std::string the player takes.
        const std::u8string u8 = path.u8string();
        const std::string utf8(u8.begin(), u8.end());
        SCOPED_TRACE(utf8);
        {
            FileStream held(utf8);
            EXPECT_EQ(OpenHandlesTo(path), 1);
        }
        output_.played.clear();
        player_.play(utf8);
        ASSERT_EQ(output_.played.size(), 1u);
        EXPECT_EQ(output_.played[0], image);
        EXPECT_EQ(OpenHandlesTo(path), 0);

        // The error names the path as given, not as some code page would have it.
        fs::remove(path);
        try {
            player_.play(utf8);
            ADD_FAILURE() << "no error for a missing file";
        } catch (const FileOpenError& e) {
            EXPECT_EQ(e.what(), "Unable to open file \"" + utf8 + "\"");
        }
    }
}

#ifdef __linux__
// A named pipe cannot be rewound: an error, not a hang waiting for a writer.
TEST_F(WavPlayerTest, NamedPipeIsAReadErrorNotAHang) {
    const fs::path pipe = dir_ / "pipe.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(player_.play(pipe.string()), ReadError);
    EXPECT_EQ(cursor_.log, busyThenDefault_);
    EXPECT_EQ(OpenHandlesTo(pipe), 0);
}
#endif

TEST_F(WavPlayerTest, ShortReadIsAStreamReadError) {
    // Cut short among the chunks the load reads, and inside the data the output reads.
    const Bytes image = MakeWav({});
    struct Cut {
        const char* where;
        Bytes bytes;
        std::int64_t promised;
        bool whilePlaying;
    };
    // 30 bytes end inside the "fmt " chunk, so loading already fails. 1000 bytes hold all the
    // chunk headers, so the load succeeds and the gap is met only while the data is read.
    for (const Cut& cut : {Cut{"chunks", Bytes(image.begin(), image.begin() + 30), 176444, false},
                           Cut{"data", Bytes(image.begin(), image.begin() + 1000), 176444, true}}) {
        SCOPED_TRACE(cut.where);
        WavSound wav;
        ShortStream source(cut.bytes, cut.promised);
        output_.played.clear();
        try {
            wav.loadFromStream(source);
            wav.play(output_);
            FAIL() << "no error raised";
        } catch (const ReadError& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
        }
        EXPECT_EQ(wav.loaded(), cut.whilePlaying);
        // The output still records what it got in the second case, so the failed read looks to it
        // like the end of the image and the error is raised only after it returns.
        EXPECT_EQ(output_.played.size(), cut.whilePlaying ? 1u : 0u);
    }
}

// One object loaded again: nothing of the earlier file is left over, and the file held
// is the last one loaded.
TEST_F(WavPlayerTest, ReloadReplacesTheWholeImage) {
    const Bytes big = MakeWav({});
    const Bytes small = MakeWav({.bytesPerSecond = 18000, .size = 135});
    const fs::path bigPath = WriteFile(big, "big.wav");
    const fs::path smallPath = WriteFile(small, "small.wav");

    WavSound wav;
    wav.loadFromFile(bigPath.string());
    wav.loadFromFile(smallPath.string());
    EXPECT_EQ(OpenHandlesTo(bigPath), 0);
    EXPECT_EQ(OpenHandlesTo(smallPath), 1) << "held until played";
    EXPECT_TRUE(wav.loaded());
    // 135 bytes at 18000 per second last 7.5 ms, rounded to the even 8.
    EXPECT_EQ(wav.durationMs(), 8);
    wav.play(output_);
    ASSERT_EQ(output_.played.size(), 1u);
    EXPECT_EQ(output_.played[0], small);

    // An unknown tag is not an error: the load returns normally, but the earlier image and its
    // time are gone.
    wav.loadFromFile(WriteFile(MakeWav({.riff = "RIFX"}), "bad.wav").string());
    EXPECT_FALSE(wav.loaded());
    EXPECT_EQ(wav.durationMs(), 0);
    EXPECT_EQ(OpenHandlesTo(dir_ / "bad.wav"), 0) << "a file that is not played is let go";
    wav.loadFromFile(bigPath.string());
    EXPECT_EQ(wav.durationMs(), 1000);

    wav.play(output_);
    ASSERT_EQ(output_.played.size(), 2u);
    EXPECT_EQ(output_.played[1], big);
}

TEST(WavHeader, DecodesEveryFieldLittleEndian) {
    const unsigned char raw[44] = {
        'R',  'I',  'F',  'F',  0x01, 0x02, 0x03, 0x84, 'W',  'A',  'V',  'E',  'f',  'm',  't',
        ' ',  0x10, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x10, 0xB1,
        0x02, 0x00, 0x04, 0x00, 0x10, 0x00, 'd',  'a',  't',  'a',  0xFF, 0xFF, 0xFF, 0xFF};
    const WavHeader h = WavHeader::fromBytes(raw);
    EXPECT_EQ(std::string(h.riffTag.data(), 4), "RIFF");
    // The last byte holds the top bits, so 0x84 there makes the signed size negative.
    EXPECT_EQ(h.fileSize, static_cast<std::int32_t>(0x84030201u));
    EXPECT_EQ(std::string(h.waveTag.data(), 4), "WAVE");
    EXPECT_EQ(std::string(h.formatTag.data(), 4), "fmt ");
    EXPECT_EQ(h.formatSize, 16);
    // Holds only if the field is unsigned; a signed 16-bit field would give -2.
    EXPECT_EQ(h.formatCode, 0xFFFE);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.sampleRate, 44100);
    EXPECT_EQ(h.bytesPerSecond, 176400);
    EXPECT_EQ(h.blockAlign, 4);
    EXPECT_EQ(h.bitsPerSample, 16);
    EXPECT_EQ(std::string(h.dataTag.data(), 4), "data");
    EXPECT_EQ(h.dataSize, -1);
}

TEST(WavPlayer, NoOutputInstalledPlaysNothingAndRaisesNothing) {
    const fs::path path = fs::temp_directory_path() / "wavsound_test_no_output.wav";
    // A valid image, so that the missing output is the only reason for silence.
    const Bytes image = MakeWav({});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    EXPECT_NO_THROW(WavPlayer().play(path.string()));
    fs::remove(path);
}

}  // namespace
