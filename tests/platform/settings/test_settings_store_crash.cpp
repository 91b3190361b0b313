// A writer killed at any moment, and two writers at once, never leave a broken settings
// file: a reader always finds the old or the new whole content.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QTemporaryDir>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "settings_store.h"
#include "test_files.h"

namespace {

constexpr std::size_t kPayload = 200000;  // long enough for a kill to land inside a write

pid_t StartWriter(const std::string& ident, long long first, long long count, int stdoutFd = -1) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (stdoutFd >= 0) dup2(stdoutFd, 1);
        const std::string a = std::to_string(first), b = std::to_string(count),
                          c = std::to_string(kPayload);
        execl(SETTINGS_WRITER, SETTINGS_WRITER, ident.c_str(), a.c_str(), b.c_str(), c.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The number of a whole value written by settings_writer, or nothing for a cut one.
std::optional<long long> WholeValueNumber(const std::string& ident, const std::string& value) {
    const std::string head = ident + "#";
    if (value.rfind(head, 0) != 0) return std::nullopt;
    const std::size_t hash = value.find('#', head.size());
    if (hash == std::string::npos) return std::nullopt;
    const long long n = std::atoll(value.substr(head.size(), hash - head.size()).c_str());
    const std::string expected = head + std::to_string(n) + "#" +
                                 std::string(kPayload, char('a' + (n / 1000000) % 26)) + "#end";
    if (value != expected) return std::nullopt;
    return n;
}

class SettingsCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        setenv("XDG_CONFIG_HOME", dir_.path().toUtf8().constData(), 1);
        file_ = dir_.path().toStdString() + "/Kestum/quorle.conf";
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    QTemporaryDir dir_;
    std::string file_;
};

// The number of the whole value in the settings file, checking that the file is whole.
std::optional<long long> NumberInFile(const std::string& file) {
    const std::string content = ReadFile(file);
    const std::string head = "[Setup]\nsoundfilename=";
    if (content.rfind(head, 0) != 0 || content.back() != '\n') return std::nullopt;
    return WholeValueNumber("soundfilename",
                            content.substr(head.size(), content.size() - head.size() - 1));
}

TEST_F(SettingsCrashTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewWholeFile) {
    std::mt19937 random(20240517);
    // A write of this size takes some 25 ms; the kill lands anywhere in the next few.
    std::uniform_int_distribution<int> delayUs(0, 80000);
    constexpr int kRuns = 60;
    for (int run = 0; run < kRuns; ++run) {
        // Each run writes numbers of its own, with a letter of its own in the payload.
        const long long first = (run + 1) * 1000000LL;
        const pid_t writer = StartWriter("soundfilename", first, -1);
        ASSERT_GT(writer, 0);
        // Once this run's first value is in, the writer is busy writing the next ones. A
        // writer killed between creating the lock file and filling it in leaves an empty
        // lock that QLockFile takes for stale only after 30 s: the next write waits so long.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(45);
        std::optional<long long> n;
        while (std::chrono::steady_clock::now() < deadline) {
            if (QFile::exists(QString::fromStdString(file_))) {
                n = NumberInFile(file_);
                ASSERT_TRUE(n.has_value()) << "run " << run << ": a cut file while writing";
                if (*n >= first) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(n.value_or(0), first) << "run " << run << ": the writer wrote nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;

        n = NumberInFile(file_);
        ASSERT_TRUE(n.has_value()) << "run " << run << ": a cut file after the kill";
        ASSERT_GE(*n, first);
        const std::string stored =
            SettingsStore("software\\Kestum\\quorle").readString("Setup", "soundfilename", "");
        ASSERT_EQ(WholeValueNumber("soundfilename", stored), n);
    }

    // A lock left by a killed writer does not block the next one.
    SettingsStore("software\\Kestum\\quorle").writeString("Setup", "soundfilename", "after");
    EXPECT_EQ(SettingsStore("software\\Kestum\\quorle").readString("Setup", "soundfilename", ""),
              "after");
    // Nothing but the file and its lock file is left behind.
    const QStringList left = QDir(dir_.path() + "/Kestum").entryList(QDir::Files | QDir::Hidden);
    EXPECT_LE(left.size(), 2) << left.join(' ').toStdString();
}

TEST_F(SettingsCrashTest, TwoWritersAtOnceNeverBreakTheFileNorLoseTheOthersValue) {
    constexpr long long kWrites = 60;
    int outA[2], outB[2];
    ASSERT_EQ(pipe(outA), 0);
    ASSERT_EQ(pipe(outB), 0);
    const pid_t a = StartWriter("first", 1000000, kWrites, outA[1]);
    const pid_t b = StartWriter("second", 2000000, kWrites, outB[1]);
    close(outA[1]);
    close(outB[1]);

    // Meanwhile every look at the file finds whole values only.
    int looks = 0;
    int statusA = -1, statusB = -1;
    while (statusA < 0 || statusB < 0) {
        int status = 0;
        if (statusA < 0 && waitpid(a, &status, WNOHANG) == a) statusA = status;
        if (statusB < 0 && waitpid(b, &status, WNOHANG) == b) statusB = status;
        const std::string content = ReadFile(file_);
        if (content.empty()) continue;
        ++looks;
        std::istringstream lines(content);
        std::string text;
        std::getline(lines, text);
        ASSERT_EQ(text, "[Setup]");
        while (std::getline(lines, text)) {
            const std::size_t equals = text.find('=');
            ASSERT_NE(equals, std::string::npos) << text.substr(0, 40);
            const std::string ident = text.substr(0, equals);
            ASSERT_TRUE(ident == "first" || ident == "second") << text.substr(0, 40);
            ASSERT_TRUE(WholeValueNumber(ident, text.substr(equals + 1)).has_value())
                << text.substr(0, 40);
        }
    }
    ASSERT_TRUE(WIFEXITED(statusA) && WEXITSTATUS(statusA) == 0);
    ASSERT_TRUE(WIFEXITED(statusB) && WEXITSTATUS(statusB) == 0);
    EXPECT_GT(looks, 10);

    SettingsStore store("software\\Kestum\\quorle");
    EXPECT_EQ(WholeValueNumber("first", store.readString("Setup", "first", "")),
              1000000 + kWrites - 1);
    EXPECT_EQ(WholeValueNumber("second", store.readString("Setup", "second", "")),
              2000000 + kWrites - 1);
    close(outA[0]);
    close(outB[0]);
}

}  // namespace
