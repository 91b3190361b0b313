#pragma once

// Times of day on the local wall clock ("at 14:30"): when the clock shows one next. Plain
// C++, no Qt; the time zone's rules are the system's (TZ where set).

#include <chrono>
#include <cstdint>

inline constexpr std::int32_t kSecondsPerDay = 24 * 60 * 60;

// The first moment after wallNow (both in milliseconds since the Unix epoch) at which the
// local clock shows secondOfDay (0 to kSecondsPerDay - 1): today's, or tomorrow's once today's
// has come, also when it comes this very second. A time the clock shows twice (the hour a
// change back from summer time repeats) comes at its next showing; one the clock skips (the
// hour a change to summer time leaves out) comes when the clock jumps past it.
std::chrono::milliseconds nextLocalTime(std::chrono::milliseconds wallNow,
                                        std::int32_t secondOfDay);
