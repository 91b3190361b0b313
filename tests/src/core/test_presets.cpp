#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/spantext.h"

namespace {

TEST(ReadSpanText, ReadsUnitsAndClocksAndSaysWhyTheRestDoNot) {
    using E = SpanTextError;
    const struct {
        const char* text;
        std::int32_t seconds;
        SpanTextError error;
    } cases[] = {
        {"3m", 180, E::None},
        {"1h30m", 5400, E::None},
        {" 1h 30m ", 5400, E::None},
        {"90s", 90, E::None},
        {"2D 1S", 172801, E::None},
        {"1 m", 60, E::None},
        {"25:00", 1500, E::None},
        {"1:30:00", 5400, E::None},
        {"90:00", 5400, E::None},  // the leading field is not bounded
        {"0:05", 5, E::None},
        {"24855d3h14m7s", 2147483647, E::None},
        {"24855d3h14m8s", 0, E::TooLong},
        {"596523:14:08", 0, E::TooLong},
        {"99999999999999999999h", 0, E::TooLong},
        {"", 0, E::Empty},
        {"   ", 0, E::Empty},
        {"5", 0, E::NoUnit},
        {"1h30", 0, E::NoUnit},
        {"0m", 0, E::Zero},
        {"0:00", 0, E::Zero},
        {"25:60", 0, E::FieldTooBig},
        {"1:75:00", 0, E::FieldTooBig},
        {"30m1h", 0, E::Unreadable},  // units from the largest down
        {"1m1m", 0, E::Unreadable},
        {"3x", 0, E::Unreadable},
        {"-3m", 0, E::Unreadable},
        {"1.5h", 0, E::Unreadable},
        {"h", 0, E::Unreadable},
        {"25:0", 0, E::Unreadable},
        {"1:2:3:4", 0, E::Unreadable},
        {":30", 0, E::Unreadable},
        {"25:", 0, E::Unreadable},
        {"1:30m", 0, E::Unreadable},
    };
    for (const auto& c : cases) {
        const SpanText read = readSpanText(c.text);
        EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(read.seconds, c.seconds) << '"' << c.text << '"';
    }
}

// Settings in a private configuration folder.
class PresetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorle-presets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(dir_);
    }
    void writeConfig(const std::string& content) {
        std::filesystem::create_directories(dir_ + "/Kestum");
        std::ofstream(dir_ + "/Kestum/quorle.conf") << content;
    }
    std::vector<Settings::Preset> loaded() {
        Settings settings("/usr/bin/quorle");
        settings.loadPresets();
        return settings.presets();
    }
    std::string dir_;
};

TEST_F(PresetsTest, BrokenEntriesAreSkippedAndTwentyAtMostKept) {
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

    std::string many = "[Presets]\nsize=99999999\n";
    for (int i = 1; i <= 25; ++i)
        many += std::to_string(i) + "\\name=P" + std::to_string(i) + "\n" + std::to_string(i) +
                "\\seconds=" + std::to_string(i) + "\n";
    writeConfig(many);
    const auto presets = loaded();
    ASSERT_EQ(presets.size(), Settings::kMaxPresets);
    EXPECT_EQ(presets.back(), (Settings::Preset{"P20", 20}));

    writeConfig("[Presets]\nsize=abc\n1\\name=Tea\n1\\seconds=180\n");
    EXPECT_TRUE(loaded().empty());
}

TEST_F(PresetsTest, SavedPresetsLoadInOrderAndAShorterListHidesTheRest) {
    Settings settings("/usr/bin/quorle");
    settings.setPresets({{"Tea", 180}, {"Pizza (oven)", 720}, {"Schlafen über Nacht", 28800}});
    settings.savePresets();
    EXPECT_EQ(loaded(), settings.presets());

    std::ifstream file(dir_ + "/Kestum/quorle.conf");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("[Presets]"), std::string::npos) << text;
    EXPECT_NE(text.find("1\\name=Tea"), std::string::npos) << text;
    EXPECT_NE(text.find("size=3"), std::string::npos) << text;

    settings.setPresets({{"Eggs", 420}});
    settings.savePresets();
    EXPECT_EQ(loaded(), settings.presets());
}

}  // namespace
