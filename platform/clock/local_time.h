#pragma once

// The local wall clock: the time zone's rules as the system keeps them (TZ where it is set),
// both ways between a moment and the date and time the clock shows at it.

#include <cstdint>
#include <ctime>

// The local date and time at utcSeconds since the Unix epoch; false where the system cannot
// say.
bool localTimeAt(std::int64_t utcSeconds, std::tm& local) noexcept;

// The moment, in seconds since the Unix epoch, that the local fields name, read as summer
// time where tm_isdst is 1, as standard time where 0 and as the system guesses where -1;
// fields out of range carry over (day 32 is the next month's first). False where the
// system cannot say.
bool localToUtc(std::tm local, std::int64_t& utcSeconds) noexcept;
