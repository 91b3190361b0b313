// CLOCK_BOOTTIME: CLOCK_MONOTONIC plus the time spent suspended. A process's start is on
// the same clock in /proc.

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "boot_clock.h"

std::int64_t bootClockMilliseconds() noexcept {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::int64_t processAgeMilliseconds() noexcept {
    try {
        // Field 22 of /proc/self/stat is the start in clock ticks since boot; the command
        // name (field 2) is in parentheses and may hold spaces.
        std::ifstream in("/proc/self/stat");
        std::string stat;
        std::getline(in, stat);
        const auto close = stat.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int i = 3; i < 22 && fields >> field; ++i) {
        }
        unsigned long long startTicks = 0;
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        timespec boot{};
        if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot))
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
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(in, id);
    return id;
}
