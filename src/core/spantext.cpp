#include "core/spantext.h"

#include <algorithm>
#include <optional>

#include "core/timetext.h"

namespace {

// Past any span the timer holds; longer numbers stop growing here, so nothing overflows.
constexpr std::int64_t kBeyondAnySpan = 1'000'000'000'000;

constexpr std::int64_t kUnitSeconds[] = {86400, 3600, 60, 1};

// English, read in every language.
const SpanWords& englishWords() {
    static const SpanWords words{{{
        {"d", "day", "days"},
        {"h", "hr", "hrs", "hour", "hours"},
        {"m", "min", "mins", "minute", "minutes"},
        {"s", "sec", "secs", "second", "seconds"},
    }}};
    return words;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the blank or comma at text[at...], 0 for none: ASCII ones, the no-break and
// ideographic spaces and the ideographic and full-width commas.
std::size_t separatorAt(std::string_view text, std::size_t at) {
    static constexpr std::string_view kSeparators[] = {" ",      "\t",     ",",      "\u00a0",
                                                       "\u202f", "\u3000", "\u3001", "\uff0c"};
    for (std::string_view s : kSeparators)
        if (text.substr(at, s.size()) == s) return s.size();
    return 0;
}

void skipSeparators(std::string_view text, std::size_t& at) {
    while (at < text.size()) {
        const std::size_t length = separatorAt(text, at);
        if (length == 0) return;
        at += length;
    }
}

// The length of a minus sign at text[at...] ("-" or U+2212), 0 for none.
std::size_t minusAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 1) == "-") return 1;
    if (text.substr(at, 3) == "\u2212") return 3;
    return 0;
}

// The number at text[at...], advancing at past its digits; nothing when there are none.
std::optional<std::int64_t> readDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        value = std::min(value * 10 + (text[at] - '0'), kBeyondAnySpan);
    if (at == start) return std::nullopt;
    return value;
}

SpanText refuse(SpanTextError error, std::string_view part = {}) {
    return {0, error, std::string(part)};
}

SpanText finish(std::int64_t seconds) {
    if (seconds == 0) return refuse(SpanTextError::Zero);
    if (seconds > kMaxWholeSeconds) return refuse(SpanTextError::TooLong);
    return {static_cast<std::int32_t>(seconds), SpanTextError::None, {}};
}

// A word as compared: ASCII lower case, without trailing dots.
std::string comparable(std::string_view word) {
    while (!word.empty() && word.back() == '.') word.remove_suffix(1);
    std::string folded(word);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// The unit a word names, the language's words before the English ones.
std::optional<int> unitOf(std::string_view word, const SpanWords& words) {
    const std::string wanted = comparable(word);
    for (const SpanWords* table : {&words, &englishWords()})
        for (int unit = 0; unit < 4; ++unit)
            for (const std::string& w : table->units[static_cast<std::size_t>(unit)])
                if (!wanted.empty() && comparable(w) == wanted) return unit;
    return std::nullopt;
}

// "25:00" or "1:30:00": the first field is unbounded, the others are two digits below 60.
SpanText readClock(std::string_view text) {
    if (minusAt(text, 0) > 0) return refuse(SpanTextError::Negative);
    std::size_t at = 0;
    std::int64_t total = 0;
    int fields = 0;
    std::string_view tooBig;
    while (true) {
        const std::size_t start = at;
        const std::optional<std::int64_t> value = readDigits(text, at);
        const std::size_t end = std::min(text.find(':', start), text.size());
        const std::string_view field = text.substr(start, end - start);
        if (!value || at != end || (fields > 0 && field.size() != 2))
            return refuse(SpanTextError::ClockField, field);
        if (fields > 0 && *value > 59 && tooBig.empty()) tooBig = field;
        total = std::min(total * 60 + *value, kBeyondAnySpan);
        ++fields;
        if (at == text.size()) break;
        ++at;  // the colon
    }
    if (fields > 3) return refuse(SpanTextError::ClockFields, text);
    if (!tooBig.empty()) return refuse(SpanTextError::FieldTooBig, tooBig);
    return finish(total);
}

// "1h30m", "1 Std. 30 Min.", "4 min, 29 sec", "2d", "25": each unit once, from the largest
// down.
SpanText readUnits(std::string_view text, const SpanWords& words) {
    std::size_t at = 0;
    int lastUnit = -1;
    std::int64_t total = 0;
    bool any = false;
    while (true) {
        skipSeparators(text, at);
        if (at == text.size()) break;
        const std::size_t numberStart = at;
        if (const std::size_t minus = minusAt(text, at); minus > 0) {
            std::size_t after = at + minus;
            skipSeparators(text, after);
            if (after < text.size() && isDigit(text[after])) return refuse(SpanTextError::Negative);
        }
        const std::optional<std::int64_t> value = readDigits(text, at);
        if (!value) {
            std::size_t end = at;
            while (end < text.size() && separatorAt(text, end) == 0) ++end;
            return refuse(SpanTextError::Unreadable, text.substr(at, end - at));
        }
        const std::string_view number = text.substr(numberStart, at - numberStart);
        if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && isDigit(text[at + 1])) {
            std::size_t end = at + 1;
            readDigits(text, end);
            return refuse(SpanTextError::Fraction, text.substr(numberStart, end - numberStart));
        }
        skipSeparators(text, at);
        // The unit's word: up to the next digit, blank or comma.
        const std::size_t wordStart = at;
        while (at < text.size() && !isDigit(text[at]) && separatorAt(text, at) == 0) ++at;
        const std::string_view word = text.substr(wordStart, at - wordStart);
        int unit = 0;
        if (word.empty()) {
            // A lone number is minutes; after units it counts in the next smaller one.
            if (at < text.size() || lastUnit == SpanWords::Seconds)
                return refuse(SpanTextError::NoUnit, number);
            unit = any ? lastUnit + 1 : static_cast<int>(SpanWords::Minutes);
        } else if (const std::optional<int> named = unitOf(word, words)) {
            unit = *named;
        } else {
            return refuse(SpanTextError::UnknownUnit, word);
        }
        if (unit <= lastUnit) return refuse(SpanTextError::UnitOrder, word.empty() ? number : word);
        total = std::min(total + *value * kUnitSeconds[unit], kBeyondAnySpan);
        lastUnit = unit;
        any = true;
    }
    if (!any) return refuse(SpanTextError::Empty);
    return finish(total);
}

}  // namespace

SpanText readSpanText(std::string_view text, const SpanWords& words) {
    // Without the blanks and commas around it.
    std::size_t start = 0;
    skipSeparators(text, start);
    text.remove_prefix(start);
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t length = separatorAt(text, at); length > 0) {
            at += length;
        } else {
            end = ++at;
        }
    }
    text = text.substr(0, end);
    if (text.empty()) return refuse(SpanTextError::Empty);
    if (text.find(':') != std::string_view::npos) return readClock(text);
    return readUnits(text, words);
}
