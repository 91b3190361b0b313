#pragma once

// A span typed by hand, as the presets are given: units ("3m", "1h30m", "90s", "2d") or a
// clock ("25:00" is minutes and seconds, "1:30:00" hours too). Plain C++, no Qt.

#include <cstdint>
#include <string_view>

// Why a text does not read as a span.
enum class SpanTextError {
    None,
    Empty,
    NoUnit,       // a bare number: "5" could be seconds or minutes
    Unreadable,   // not a number with units, nor a clock
    FieldTooBig,  // a clock's minutes or seconds past 59
    Zero,         // nothing to count down
    TooLong,      // past the longest span the timer holds
};

struct SpanText {
    std::int32_t seconds = 0;  // above 0 when error is None
    SpanTextError error = SpanTextError::None;
};

// Blanks around and between the parts are allowed, units in either case.
SpanText readSpanText(std::string_view text);
