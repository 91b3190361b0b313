#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "file_access.h"

// The calls on a file whose name holds "stalled-<call>" ("stalled-read" and so on) hang
// until the test lets them go, as on a network or user-space file system that stopped
// answering.
namespace {
std::mutex stallMutex;
std::condition_variable stallLifted;
bool stalling = true;
int stuck = 0;  // calls held now

void StallIf(const std::string& path, const char* call) {
    if (path.find(std::string("stalled-") + call) == std::string::npos) return;
    std::unique_lock<std::mutex> lock(stallMutex);
    ++stuck;
    stallLifted.wait(lock, [] { return !stalling; });
    --stuck;
}

int Stuck() {
    const std::lock_guard<std::mutex> lock(stallMutex);
    return stuck;
}

std::string PathOf(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

void Stall(bool on) {
    {
        const std::lock_guard<std::mutex> lock(stallMutex);
        stalling = on;
    }
    stallLifted.notify_all();
}

}  // namespace

extern "C" {
ssize_t __real_read(int fd, void* buffer, size_t count);
ssize_t __wrap_read(int fd, void* buffer, size_t count) {
    StallIf(PathOf(fd), "read");
    return __real_read(fd, buffer, count);
}
int __real_close(int fd);
int __wrap_close(int fd) {
    StallIf(PathOf(fd), "close");
    return __real_close(fd);
}
int __real_open(const char* path, int flags, ...);
int __wrap_open(const char* path, int flags, mode_t mode) {
    StallIf(path, "open");
    return __real_open(path, flags, mode);
}
int __real_stat(const char* path, struct stat* st);
int __wrap_stat(const char* path, struct stat* st) {
    StallIf(path, "stat");
    return __real_stat(path, st);
}
}

namespace {

using Clock = std::chrono::steady_clock;

std::string WriteFile(const std::string& name, std::size_t size) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::vector<char> data(size, 'x');
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    return path;
}

int OpenDescriptors() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir)) ++count;
        ::closedir(dir);
    }
    return count;
}

// Waits for cond, 10 s at most; whether it came.
template <typename Cond>
bool Eventually(Cond cond) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!cond()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Whatever call stalls, the caller is back within the 2 s bound (with room for a loaded
// machine), the file reads as missing or given up, and every call given up finishes and
// cleans up once the file system answers again: no descriptor is left open.
TEST(ReadOnlyFileTest, EveryCallThatStallsIsGivenUpAndCleansUpAfterwards) {
    const int descriptorsBefore = OpenDescriptors();
    const struct {
        const char* name;
        bool regular, open, stalled;
        std::size_t read;
        bool slow;  // one call waited for its full bound
    } cases[] = {
        {"plain.wav", true, true, false, 70000, false},
        {"stalled-read.wav", true, true, true, 0, true},
        {"stalled-open.wav", true, false, true, 0, true},
        {"stalled-stat.wav", false, true, false, 70000, true},
        // Not read: each read closes a descriptor of its own, which would stall as well.
        {"stalled-close.wav", true, true, false, 0, true},
    };
    Stall(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, 70000);
        const auto start = Clock::now();
        EXPECT_EQ(isRegularFile(path), c.regular);
        {
            ReadOnlyFile file(path);
            EXPECT_EQ(file.isOpen(), c.open);
            EXPECT_EQ(file.size(), c.open ? 70000 : -1);
            std::vector<char> buffer(80000);
            if (c.read > 0 || c.stalled) {
                EXPECT_EQ(file.read(buffer.data(), buffer.size()), c.read);
            }
            EXPECT_EQ(file.stalled(), c.stalled);
            if (c.stalled) {  // given up once, the file is not asked again
                EXPECT_EQ(file.read(buffer.data(), buffer.size()), 0u);
            }
        }
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(c.slow ? 3500 : 1500));
    }
    Stall(false);
    EXPECT_TRUE(Eventually([&] { return OpenDescriptors() == descriptorsBefore; }))
        << OpenDescriptors() << " descriptors open, " << descriptorsBefore << " before";
}

// On the way out nobody waits for a stalled file: a wait under way ends at once, and later
// ones too, until the quit is taken back.
TEST(ReadOnlyFileTest, WaitsEndAtOnceOnceAbandoned) {
    const std::string stalled = WriteFile("stalled-open-2.wav", 100);
    const std::string plain = WriteFile("plain-2.wav", 100);
    Stall(true);
    const int stuckBefore = Stuck();
    Clock::time_point abandoned;
    std::thread quit([&] {
        EXPECT_TRUE(Eventually([&] { return Stuck() > stuckBefore; }));
        abandoned = Clock::now();
        abandonFileWaits(true);
    });
    {
        ReadOnlyFile file(stalled);
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(file.stalled());
    }
    quit.join();
    EXPECT_LT(Clock::now() - abandoned, std::chrono::milliseconds(500));
    EXPECT_TRUE(fileWaitsAbandoned());
    const auto start = Clock::now();
    EXPECT_FALSE(ReadOnlyFile(stalled).isOpen());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));

    abandonFileWaits(false);
    EXPECT_FALSE(fileWaitsAbandoned());
    EXPECT_TRUE(ReadOnlyFile(plain).isOpen());
    Stall(false);
}

}  // namespace
