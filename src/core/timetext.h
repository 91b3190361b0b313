#pragma once

// Spans of time as the countdown shows them: whole seconds, split into days, hours,
// minutes and seconds, and the window's two-digit fields. Plain C++, no Qt.

#include <chrono>
#include <cstdint>
#include <string>

// Spans are kept within the whole seconds a signed 32-bit count can hold.
inline constexpr std::int32_t kMaxWholeSeconds = 2147483647;

// Rounds to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);

// roundHalfEven into 32 bits; values beyond the range are clamped, NaN gives 0.
std::int32_t roundToInt32(double value);

// A span's whole seconds, rounded half to even (59.5 s is a minute, 0.5 s is nothing).
std::int32_t wholeSeconds(std::chrono::milliseconds span);

// A whole number of seconds split into days, hours, minutes and seconds. A count below
// 60 stays whole in seconds, a negative one included.
struct SpanParts {
    std::int32_t days = 0, hours = 0, minutes = 0, seconds = 0;
    friend bool operator==(const SpanParts&, const SpanParts&) = default;
};
SpanParts splitSeconds(std::int32_t count);

// At least two digits, a minus sign before them ("05", "123", "-07").
std::string twoDigits(std::int32_t value);
