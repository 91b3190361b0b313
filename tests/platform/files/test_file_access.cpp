#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "file_access.h"

// Reads of a file whose name holds "stalled" hang until the test lets them go, as on a
// network or user-space file system that stopped answering.
namespace {
std::mutex stallMutex;
std::condition_variable stallLifted;
bool stalling = true;

bool IsStalledFile(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 &&
           std::string(target, static_cast<std::size_t>(n)).find("stalled") != std::string::npos;
}
}  // namespace

extern "C" ssize_t __real_read(int fd, void* buffer, size_t count);
extern "C" ssize_t __wrap_read(int fd, void* buffer, size_t count) {
    if (IsStalledFile(fd)) {
        std::unique_lock<std::mutex> lock(stallMutex);
        stallLifted.wait(lock, [] { return !stalling; });
    }
    return __real_read(fd, buffer, count);
}

namespace {

std::string WriteFile(const std::string& name, std::size_t size) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    const std::vector<char> data(size, 'x');
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    return path;
}

TEST(ReadOnlyFileTest, AReadThatStallsIsGivenUpAndTheFileReadsNoMore) {
    const struct {
        const char* name;
        std::size_t expected;
        bool stalled;
    } cases[] = {{"plain.wav", 70000, false}, {"stalled.wav", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadOnlyFile file(WriteFile(c.name, 70000));
        ASSERT_TRUE(file.isOpen());
        std::vector<char> buffer(80000);
        EXPECT_EQ(file.read(buffer.data(), buffer.size()), c.expected);
        EXPECT_EQ(file.stalled(), c.stalled);
        // Given up once, it is not asked again.
        EXPECT_EQ(file.read(buffer.data(), buffer.size()), 0u);
        EXPECT_EQ(file.stalled(), c.stalled);
    }
    // The read given up ends when the file system answers again, with its file closed.
    {
        const std::lock_guard<std::mutex> lock(stallMutex);
        stalling = false;
    }
    stallLifted.notify_all();
}

}  // namespace
