// GetTickCount64 counts sleep and hibernation and is never set; its 10-16 ms steps are
// finer than the countdown's 200 ms tick.

#include <windows.h>

#include "boot_clock.h"

std::int64_t bootClockMilliseconds() noexcept {
    return static_cast<std::int64_t>(GetTickCount64());
}

std::int64_t processAgeMilliseconds() noexcept { return 0; }

// Windows names no boot; a countdown written down is picked up by the wall clock alone.
std::string bootId() { return {}; }
