/*
 * Converts between epoch seconds and local calendar fields through the C runtime's 64-bit time
 * calls.
 */
#include <ctime>

#include "local_time.h"

bool localTimeAt(std::int64_t utcSeconds, std::tm& local) noexcept {
    _tzset();
    const __time64_t time = static_cast<__time64_t>(utcSeconds);
    return _localtime64_s(&local, &time) == 0;
}

bool localToUtc(std::tm local, std::int64_t& utcSeconds) noexcept {
    // May normalise the fields it is given; local is a copy.
    const __time64_t time = _mktime64(&local);
    if (time == static_cast<__time64_t>(-1)) return false;
    utcSeconds = static_cast<std::int64_t>(time);
    return true;
}
