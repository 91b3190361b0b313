// CLOCK_BOOTTIME: CLOCK_MONOTONIC plus the time spent suspended.

#include <ctime>

#include "boot_clock.h"

std::int64_t bootClockMilliseconds() noexcept {
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
