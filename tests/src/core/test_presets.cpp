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
