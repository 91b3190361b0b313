// CLOCK_BOOTTIME: CLOCK_MONOTONIC plus the time spent suspended. A process's start is on
// the same clock in /proc.
//
// The /proc files are read with plain read(): a file stream would set up the C++ locale
// with all its facets, a quarter of a megabyte of libstdc++ kept resident for two lines.

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "boot_clock.h"

namespace {

// The start of a small /proc file, up to the first newline: /proc gives such a file in one
// read. "" when it cannot be read.
std::string firstLine(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char buffer[1024];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    ::close(fd);
    const std::string text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return text.substr(0, text.find('\n'));
}

}  // namespace

std::int64_t bootClockMilliseconds() noexcept {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::int64_t processAgeMilliseconds() noexcept {
    try {
        // Field 22 of /proc/self/stat is the start in clock ticks since boot; the command
        // name (field 2) is in parentheses and may hold spaces.
        const std::string stat = firstLine("/proc/self/stat");
        const auto close = stat.rfind(')');
        if (close == std::string::npos) return 0;
        const char* p = stat.data() + close + 1;
        const char* const end = stat.data() + stat.size();
        for (int field = 3; field <= 22 && p != end; ++field) {
            while (p != end && *p == ' ') ++p;
            if (field == 22) break;
            while (p != end && *p != ' ') ++p;
        }
        unsigned long long startTicks = 0;
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        timespec boot{};
        if (std::from_chars(p, end, startTicks).ec != std::errc() || ticksPerSecond <= 0 ||
            clock_gettime(CLOCK_BOOTTIME, &boot))
            return 0;
        const long long nowMs = static_cast<long long>(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
        const long long startMs = static_cast<long long>(startTicks * 1000 / ticksPerSecond);
        return nowMs > startMs ? nowMs - startMs : 0;
    } catch (...) {
        return 0;
    }
}

std::string bootId() {
    // The kernel's random id, made anew at each boot.
    return firstLine("/proc/sys/kernel/random/boot_id");
}
