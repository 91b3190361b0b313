#pragma once

// A span typed by hand or read from elsewhere: units ("3m", "1h30m", "4 min, 29 sec", in the
// words of the user's language too: "1 Std. 30 Min.", "4分30秒"), a clock ("4:30" is minutes
// and seconds, "1:30:00" hours too) or a bare number of minutes ("25"). Where a time to
// start is read, also a time of day to end at ("at 14:30", "um 14:30", "at 2:30 pm"). The
// one reader of spans; what it cannot read whole it refuses, with the reason. Plain C++,
// no Qt.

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
    // Times of day
    NotASpan,     // a time of day where only a span will do: "at 14:30" as a preset
    NoTimeOfDay,  // the word without a time: "at", "at pm"
    TimeOfDay,    // what follows the word is no time of day: "at 14:3", "at 2:30 pn"
    HourTooBig,   // "at 25:00", "at 24:00"
    TwelveHour,   // am or pm with an hour other than 1 to 12: "at 14:30 pm", "at 0:30 am"
};

struct SpanText {
    std::int32_t seconds = 0;  // above 0 when error is None and a span was read
    SpanTextError error = SpanTextError::None;
    std::string part;  // the piece that did not read, where there is one
    // A time of day was read: its seconds since midnight (0 to 86399); -1 for a span.
    std::int32_t secondOfDay = -1;
    bool isTimeOfDay() const { return error == SpanTextError::None && secondOfDay >= 0; }
};

// The words for each unit in one language, as the program shows them and as people type
// them. English words ("d", "h", "hours", "min", "sec", ...) are always read as well.
// Words match without ASCII case and without a trailing dot ("Std." and "std"); the caller
// folds any other case before.
struct SpanWords {
    enum Unit { Days, Hours, Minutes, Seconds };
    std::array<std::vector<std::string>, 4> units;
    // How a time of day is written: the words before and after the time ("at" and "",
    // "um" and "Uhr", "" and "に"); never both empty. English "at" is always read.
    struct TimeOfDayForm {
        std::string before;
        std::string after;
    };
    std::vector<TimeOfDayForm> timeOfDay;
    // The 12-hour clock's words for before and after noon, before or after the time ("2:30
    // pm", "午後2:30"). English "am", "a.m.", "pm" and "p.m." are always read.
    std::vector<std::string> beforeNoon;
    std::vector<std::string> afterNoon;
};

// Blanks and commas around and between the parts are allowed. A number after the last
// unit counts in the next smaller one ("1h30" is 1 h 30 min, "4 min 30" is 4 min 30 s).
// A time of day is refused (NotASpan).
SpanText readSpanText(std::string_view text, const SpanWords& words = {});

// A span, or a time of day to end at: a form of words with a clock ("at 14:30", "um
// 14:30:15 Uhr"; an hour alone is on the hour, "at 9"), or a 12-hour clock with its word
// ("at 2:30 pm", "2pm", "午後2:30"). Hours 0 to 23 (1 to 12 with am or pm), minutes and
// seconds two digits, up to 59.
SpanText readStartText(std::string_view text, const SpanWords& words = {});
