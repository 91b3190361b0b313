/*
 * Checks how presets are loaded from a configuration file, cleaned for display and saved again.
 * The fixture points XDG_CONFIG_HOME at a fresh temporary folder, so the file a test writes there
 * is the one Settings reads. Tests fill that file by hand or through savePresets(), then read it
 * back with a new Settings and compare the list. Where entries are left out, the single line
 * reported on stderr is compared as well. The cleaning of names is also tested directly, without a
 * file.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"

namespace {

// Settings in a private configuration folder.
class PresetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/quorle-presets-XXXXXX";
        // A fatal failure here leaves SetUp() before dir_ is set, and GoogleTest then skips the
        // test body, so no test writes under an empty path.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(dir_);
    }
    // Replaces the whole file, as ofstream truncates by default, so a test can call this
    // repeatedly. The temporary stream closes at the end of its statement, which puts the content
    // on disk before loaded() opens it.
    void writeConfig(const std::string& content) {
        std::filesystem::create_directories(dir_ + "/Kestum");
        std::ofstream(dir_ + "/Kestum/quorle.conf") << content;
    }
    // A new Settings on each call makes the result come from the file and not from a list set
    // earlier in memory.
    std::vector<Settings::Preset> loaded() {
        Settings settings("/usr/bin/quorle");
        settings.loadPresets();
        return settings.presets();
    }
    std::string dir_;
};

TEST_F(PresetsTest, BrokenEntriesAreSkippedAndTwentyAtMostKept) {
    // Entry 1 alone is whole. Entry 5 is one second above the 32-bit maximum of 2147483647, and
    // entry 8 would be good but lies past size=7.
    writeConfig(
        "[Presets]\nsize=7\n"
        "1\\name=Tea\n1\\seconds=180\n"
        "2\\seconds=60\n"                                                    // no name
        "3\\name=Eggs\n"                                                     // no seconds
        "4\\name=Soup\n4\\seconds=ten\n"                                     // bad seconds
        "5\\name=Ages\n5\\seconds=2147483648\n"                              // past the limit
        "6\\name=Zero\n6\\seconds=0\n"                                       //
        "7\\name=12345678901234567890123456789012345678901\n7\\seconds=5\n"  // 41 characters
        "8\\name=Beyond size\n8\\seconds=5\n");
    EXPECT_EQ(loaded(), (std::vector<Settings::Preset>{{"Tea", 180}}));

    // The size claims far more entries than the 25 written, so it is no measure of what is there.
    // P20 as the last one kept shows that the first twenty in order win.
    std::string many = "[Presets]\nsize=99999999\n";
    for (int i = 1; i <= 25; ++i)
        many += std::to_string(i) + "\\name=P" + std::to_string(i) + "\n" + std::to_string(i) +
                "\\seconds=" + std::to_string(i) + "\n";
    writeConfig(many);
    const auto presets = loaded();
    // Must be fatal: back() on an empty vector would be undefined behaviour.
    ASSERT_EQ(presets.size(), Settings::kMaxPresets);
    EXPECT_EQ(presets.back(), (Settings::Preset{"P20", 20}));

    // A size that is no number gives an empty list, although entry 1 is whole.
    writeConfig("[Presets]\nsize=abc\n1\\name=Tea\n1\\seconds=180\n");
    EXPECT_TRUE(loaded().empty());
}

// What the menus get from a stored name: valid UTF-8 always, one line, no blanks around it.
TEST(ShownPresetName, ControlCharactersAreBlanksAndOtherBytesAreLatin1) {
    // As Latin-1 the bytes ED A0 80 are U+00ED, U+00A0 and U+0080. The first two become C3 AD and
    // C2 A0; the third is a control, so it turns into a blank and is trimmed from the end. The
    // no-break space is not trimmed.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Tea", "Tea"},
        {"Caf\xc3\xa9 \xe2\x99\xaa", "Caf\xc3\xa9 \xe2\x99\xaa"},  // valid UTF-8 as it is
        {"Caf\xe9", "Caf\xc3\xa9"},                                // a Latin-1 byte
        {"\xc3\x28 x", "\xc3\x83( x"},                             // broken UTF-8 reads as Latin-1
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0"},  // a surrogate is no UTF-8; U+0080 is a control
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},      // nor an overlong form
        {"Tea\tfor\ntwo", "Tea for two"},
        {"Bell\x07\x7f", "Bell"},
        {"A\xc2\x85"
         "B\xe2\x80\xa8"
         "C",
         "A B C"},  // C1 control, line separator
        {"  Eggs  ", "Eggs"},
        {"  ", ""},
        {"\t\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Settings::shownPresetName(c.stored), c.shown) << '"' << c.stored << '"';
}

TEST_F(PresetsTest, NamesAreShownAsTypedAndBlankOnesAreSkipped) {
    // In the file the first name holds a backslash and a t, which the loader reads as a tab and
    // then shows as a blank. The quotes keep the outer blanks of entries 2 and 4 until the name is
    // cleaned; entry 2 is then empty and drops out.
    writeConfig(
        "[Presets]\nsize=4\n"
        "1\\name=\"Tea\\tbreak\"\n1\\seconds=180\n"
        "2\\name=\"   \"\n2\\seconds=60\n"
        "3\\name=Caf\xe9\n3\\seconds=90\n"
        "4\\name=\" Soup \"\n4\\seconds=300\n");
    EXPECT_EQ(loaded(), (std::vector<Settings::Preset>{
                            {"Tea break", 180}, {"Caf\xc3\xa9", 90}, {"Soup", 300}}));
}

// However many entries the store holds, one line on stderr names those left out, and the
// store is read once: 100,000 entries load in a moment (each entry parsed the whole file
// again before: minutes).
TEST_F(PresetsTest, ManyEntriesLoadAtOnceAndThoseLeftOutAreNamedInOneLine) {
    const struct {
        int count;
        int seconds;
        std::size_t kept;
        const char* line;
    } cases[] = {
        {3, 60, 3, ""},
        {100000, 60, 20, "quorle: presets left out: beyond the 20 kept 21-100000\n"},
        {100000, 0, 0,
         "quorle: presets left out: broken (no name of 1 to 40 characters, or no span) "
         "1-100000\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        std::string text = "[Presets]\nsize=" + std::to_string(c.count) + "\n";
        // With seconds=0 each entry is broken, so the report is one run, 1-100000. With 60 the
        // first 20 are kept and the run starts at 21.
        for (int i = 1; i <= c.count; ++i)
            text += std::to_string(i) + "\\name=Tea " + std::to_string(i) + "\n" +
                    std::to_string(i) + "\\seconds=" + std::to_string(c.seconds) + "\n";
        writeConfig(text);
        // The clock starts after the file is written, so the limit covers loading alone.
        const auto start = std::chrono::steady_clock::now();
        ::testing::internal::CaptureStderr();
        const auto presets = loaded();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(presets.size(), c.kept);
        EXPECT_EQ(err, c.line);
    }

    // Broken ones and those beyond, in runs; entries past the size are another list's rest.
    std::string text = "[Presets]\nsize=30\n";
    for (int i = 1; i <= 40; ++i) {
        // Of entries 1 to 24 four are broken, which leaves exactly the 20 kept. So 25-30 are
        // beyond, and 31-40 lie past size=30 and are not reported at all.
        const bool broken = i == 2 || i == 5 || i == 6 || i == 7;
        text += std::to_string(i) + "\\name=" + (broken ? "" : "P") + "\n" + std::to_string(i) +
                "\\seconds=5\n";
    }
    writeConfig(text);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(loaded().size(), Settings::kMaxPresets);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorle: presets left out: broken (no name of 1 to 40 characters, or no span) 2, "
              "5-7; beyond the 20 kept 25-30\n");
}

TEST_F(PresetsTest, SavedPresetsLoadInOrderAndAShorterListHidesTheRest) {
    Settings settings("/usr/bin/quorle");
    settings.setPresets({{"Tea", 180}, {"Pizza (oven)", 720}, {"Schlafen über Nacht", 28800}});
    settings.savePresets();
    EXPECT_EQ(loaded(), settings.presets());

    std::ifstream file(dir_ + "/Kestum/quorle.conf");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    // Looks at the stored text too, because a change made alike to saving and loading would still
    // pass the round trip yet lose the presets users already have.
    EXPECT_NE(text.find("[Presets]"), std::string::npos) << text;
    EXPECT_NE(text.find("1\\name=Tea"), std::string::npos) << text;
    EXPECT_NE(text.find("size=3"), std::string::npos) << text;

    // Three entries were saved before. Loading must now give Eggs alone, whether or not the older
    // entries are still in the file, since the new size bounds what is read.
    settings.setPresets({{"Eggs", 420}});
    settings.savePresets();
    EXPECT_EQ(loaded(), settings.presets());
}

}  // namespace
