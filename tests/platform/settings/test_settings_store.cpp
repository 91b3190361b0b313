#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "settings_store.h"
#include "test_files.h"

namespace {

constexpr const char* kProgramKey = "software\\Kestum\\quorle";
constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// A private configuration folder in XDG_CONFIG_HOME for each test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        config_ = dir_.path().toStdString() + "/config";
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    static void WriteFile(const std::string& path, const std::string& content) {
        QDir().mkpath(QString::fromStdString(path).section('/', 0, -2));
        std::ofstream(path, std::ios::binary) << content;
    }
    // Every file and folder below the temporary folder.
    QStringList Entries() const { return EntriesBelow(dir_.path()); }

    QTemporaryDir dir_;
    std::string config_;
};

TEST_F(SettingsStoreTest, KeyPathsMapToOneFilePerKeyUnderTheConfigFolder) {
    struct Case {
        const char* keyPath;
        const char* file;
    };
    for (const Case& c : {Case{kProgramKey, "/Kestum/quorle.conf"},
                          Case{"SOFTWARE\\Kestum\\other", "/Kestum/other.conf"},
                          Case{kDesktopKey, "/Control Panel/Desktop.conf"},
                          Case{"Software\\\\Deep\\Er\\", "/Deep/Er.conf"}}) {
        SCOPED_TRACE(c.keyPath);
        SettingsStore(c.keyPath).WriteString("Setup", "soundfilename", "x.wav");
        EXPECT_EQ(ReadFile(config_ + c.file), "[Setup]\nsoundfilename=x.wav\n");
    }
}

TEST_F(SettingsStoreTest, MissingFileSectionOrValueGivesTheDefaultAndCreatesNothing) {
    SettingsStore store(kProgramKey);
    EXPECT_EQ(store.ReadString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_EQ(SettingsStore(kDesktopKey).ReadString("WindowMetrics", "Shell Icon Size", "32"),
              "32");
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();

    WriteFile(config_ + "/Kestum/quorle.conf", "[Other]\nsoundfilename=no\n[Setup]\nx=1\n");
    EXPECT_EQ(store.ReadString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_EQ(store.ReadString("Nothing", "x", "dflt"), "dflt");
    // Only what the test wrote: no lock file, no temporary file.
    EXPECT_EQ(Entries(), QStringList({"/config", "/config/Kestum", "/config/Kestum/quorle.conf"}));
}

TEST_F(SettingsStoreTest, AnEmptyValueReadsAsEmptyNotAsTheDefault) {
    WriteFile(config_ + "/Kestum/quorle.conf", "[Setup]\nsoundfilename=\n");
    EXPECT_EQ(SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", "dflt"), "");

    SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", "");
    EXPECT_EQ(SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", "dflt"), "");
}

class RoundTripTest : public SettingsStoreTest,
                      public ::testing::WithParamInterface<std::string> {};

TEST_P(RoundTripTest, AStoredValueComesBackByteForByte) {
    SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", "old value");
    SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", GetParam());
    EXPECT_EQ(SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", "dflt"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardPaths, RoundTripTest,
    ::testing::Values("/opt/quorle/bin/../sounds/33789__mirel__5-beep-c.wav",
                      "  leading and trailing blanks.wav  ", " ", "\t tab.wav\t", "a=b;c#d.wav",
                      "; comment", "# comment", "[Setup]", "\"quoted\".wav", "\"", "'single'",
                      "C:\\Users\\me\\..\\beep.wav", "trailing\\", "a,b, c.wav", "@ByteArray(x)",
                      "@Variant(x)", "@@", "%20%%", "line\nbreak\r\n",
                      "caf\xc3\xa9 \xe2\x99\xaa \xf0\x9f\x94\x94.wav", "latin1 \xe9\xff\x80.wav",
                      "ctrl \x01\x1f\x7f", "%USERPROFILE%\\beep.wav",
                      std::string(20000, 'z') + ".wav"));

TEST_F(SettingsStoreTest, HandWrittenValuesAreRead) {
    WriteFile(config_ + "/Control Panel/Desktop.conf",
              "[WindowMetrics]\nShell Icon Size = 48\n[Other]\nShell Icon Size=16\n");
    EXPECT_EQ(SettingsStore(kDesktopKey).ReadString("WindowMetrics", "Shell Icon Size", "32"),
              "48");
}

TEST_F(SettingsStoreTest, AWriteKeepsTheRestOfTheFile) {
    WriteFile(config_ + "/Kestum/quorle.conf",
              "[General]\nqtkey=1\n\n[Setup]\nother=keep me\nsoundfilename=old\n\n[Zeta]\nz=2\n");
    SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", "new");
    SettingsStore store(kProgramKey);
    EXPECT_EQ(store.ReadString("Setup", "soundfilename", ""), "new");
    EXPECT_EQ(store.ReadString("Setup", "other", ""), "keep me");
    EXPECT_EQ(store.ReadString("Zeta", "z", ""), "2");
    EXPECT_NE(ReadFile(config_ + "/Kestum/quorle.conf").find("[General]\nqtkey=1\n"),
              std::string::npos);
}

TEST_F(SettingsStoreTest, ATypedValueIsAnInvalidDataType) {
    WriteFile(config_ + "/Kestum/quorle.conf",
              "[Setup]\nsoundfilename=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    try {
        SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", "dflt");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid registry data type: \"soundfilename\"");
    }
}

TEST_F(SettingsStoreTest, AWriteThatCannotCreateItsFileFailsAndLosesNothingElse) {
    // A file where the folder should be: even root cannot create below it.
    WriteFile(config_ + "/Kestum", "not a folder");
    try {
        SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", "x.wav");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for value \"soundfilename\"");
    }
    EXPECT_EQ(ReadFile(config_ + "/Kestum"), "not a folder");
    EXPECT_EQ(SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, WithoutAnAbsoluteConfigHomeTheStoreUsesDotConfigInHome) {
    const std::string home = dir_.path().toStdString() + "/home";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    for (const char* xdg : {"", "relative/config"}) {
        SCOPED_TRACE(xdg);
        setenv("XDG_CONFIG_HOME", xdg, 1);
        SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", xdg);
        EXPECT_EQ(ReadFile(home + "/.config/Kestum/quorle.conf"),
                  std::string("[Setup]\nsoundfilename=") + xdg + "\n");
    }
    unsetenv("XDG_CONFIG_HOME");
    SettingsStore(kProgramKey).WriteString("Setup", "soundfilename", "unset");
    EXPECT_EQ(SettingsStore(kProgramKey).ReadString("Setup", "soundfilename", ""), "unset");
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
