#pragma once

// A span typed by hand or read from elsewhere: units ("3m", "1h30m", "4 min, 29 sec", in the
// words of the user's language too: "1 Std. 30 Min.", "4分30秒"), a clock ("4:30" is minutes
// and seconds, "1:30:00" hours too) or a bare number of minutes ("25"). The one reader of
// spans; what it cannot read whole it refuses, with the reason. Plain C++, no Qt.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Why a text does not read as a span.
enum class SpanTextError {
    None,
    Empty,
    Negative,     // "-5"
    Fraction,     // "1.5h": whole numbers only
    NoUnit,       // a number among units without one of its own: "1 2h", "30s 5"
    UnknownUnit,  // a word that is no unit: "3x", "1e9"
    UnitOrder,    // units from the largest down, each once: "30m 1h", "1m 1m"
    Unreadable,   // anything else: a unit without a number, signs, brackets
    ClockField,   // a clock's field after a colon is not two digits: "25:0", ":30"
    ClockFields,  // more than hours, minutes and seconds: "25:00:00:00"
    FieldTooBig,  // a clock's minutes or seconds past 59
    Zero,         // nothing to count down
    TooLong,      // past the longest span the timer holds
};

struct SpanText {
    std::int32_t seconds = 0;  // above 0 when error is None
    SpanTextError error = SpanTextError::None;
    std::string part;  // the piece that did not read, where there is one
};

// The words for each unit in one language, as the program shows them and as people type
// them. English words ("d", "h", "hours", "min", "sec", ...) are always read as well.
// Words match without ASCII case and without a trailing dot ("Std." and "std"); the caller
// folds any other case before.
struct SpanWords {
    enum Unit { Days, Hours, Minutes, Seconds };
    std::array<std::vector<std::string>, 4> units;
};

// Blanks and commas around and between the parts are allowed. A number after the last
// unit counts in the next smaller one ("1h30" is 1 h 30 min, "4 min 30" is 4 min 30 s).
SpanText readSpanText(std::string_view text, const SpanWords& words = {});
