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
    static const SpanWords words = [] {
        SpanWords english;
        english.units = {{
            {"d", "day", "days"},
            {"h", "hr", "hrs", "hour", "hours"},
            {"m", "min", "mins", "minute", "minutes"},
            {"s", "sec", "secs", "second", "seconds"},
        }};
        english.timeOfDay = {{"at", ""}};
        english.beforeNoon = {"am", "a.m.", "a.m"};
        english.afterNoon = {"pm", "p.m.", "p.m"};
        return english;
    }();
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

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether text starts (or ends) with word, without ASCII case.
bool startsWith(std::string_view text, std::string_view word) {
    if (word.empty() || text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (asciiLower(text[i]) != asciiLower(word[i])) return false;
    return true;
}
bool endsWith(std::string_view text, std::string_view word) {
    return !word.empty() && text.size() >= word.size() &&
           startsWith(text.substr(text.size() - word.size()), word);
}

// A word ends where the text does, or at a blank, comma or digit: "at 9", "在9", not "atlas".
bool endsWordAt(std::string_view text, std::size_t at) {
    return at >= text.size() || isDigit(text[at]) || separatorAt(text, at) > 0;
}
bool beginsWordAt(std::string_view text, std::size_t end) {
    if (end == 0) return true;
    if (isDigit(text[end - 1])) return true;
    for (std::size_t length = 1; length <= std::min<std::size_t>(end, 3); ++length)
        if (separatorAt(text, end - length) == length) return true;
    return false;
}

std::string_view withoutSeparators(std::string_view text) {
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
    return text.substr(0, end);
}

// The longest of words that text starts with as a whole word, or "".
std::string_view leadingWord(std::string_view text, const std::vector<std::string>& words) {
    std::string_view found;
    for (const std::string& w : words)
        if (w.size() > found.size() && startsWith(text, w) && endsWordAt(text, w.size()))
            found = text.substr(0, w.size());
    return found;
}
std::string_view trailingWord(std::string_view text, const std::vector<std::string>& words) {
    std::string_view found;
    for (const std::string& w : words)
        if (w.size() > found.size() && endsWith(text, w) &&
            beginsWordAt(text, text.size() - w.size()))
            found = text.substr(text.size() - w.size());
    return found;
}

// "at 14:30", "um 14:30 Uhr", "2:30 pm": the time of day, or why it does not read; nothing
// when text (without blanks around it) is not written as a time of day at all.
std::optional<SpanText> readTimeOfDay(std::string_view text, const SpanWords& words) {
    const std::string_view whole = text;
    bool written = false;
    // The form with the most words around the time.
    std::size_t formLength = 0;
    std::string_view inside = text;
    for (const SpanWords* table : {&words, &englishWords()}) {
        for (const SpanWords::TimeOfDayForm& form : table->timeOfDay) {
            const std::size_t length = form.before.size() + form.after.size();
            if (length == 0 || length <= formLength || length > text.size()) continue;
            if (!form.before.empty() &&
                !(startsWith(text, form.before) && endsWordAt(text, form.before.size())))
                continue;
            if (!form.after.empty() && !(endsWith(text, form.after) &&
                                         beginsWordAt(text, text.size() - form.after.size())))
                continue;
            formLength = length;
            inside = withoutSeparators(text.substr(form.before.size(), text.size() - length));
            written = true;
        }
    }
    text = inside;
    // A 12-hour clock's word, before the time or after it.
    int noon = -1;  // 0 before noon, 1 after
    for (int half = 0; half < 2 && noon < 0; ++half) {
        std::vector<std::string> marks;
        for (const SpanWords* table : {&words, &englishWords()}) {
            const auto& own = half == 0 ? table->beforeNoon : table->afterNoon;
            marks.insert(marks.end(), own.begin(), own.end());
        }
        if (const std::string_view mark = leadingWord(text, marks); !mark.empty()) {
            text = withoutSeparators(text.substr(mark.size()));
            noon = half;
        } else if (const std::string_view last = trailingWord(text, marks); !last.empty()) {
            text = withoutSeparators(text.substr(0, text.size() - last.size()));
            noon = half;
        }
    }
    if (!written && noon < 0) return std::nullopt;
    if (text.empty()) return refuse(SpanTextError::NoTimeOfDay, whole);
    // Hours, then two digits each for minutes and seconds.
    std::array<std::string_view, 3> fields;
    std::size_t count = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t colon = std::min(text.find(':', at), text.size());
        const std::string_view field = text.substr(at, colon - at);
        const bool digits = std::all_of(field.begin(), field.end(), isDigit);
        const std::size_t length = field.size();
        if (count == 3 || !digits || length == 0 || length > 2 || (count > 0 && length != 2))
            return refuse(SpanTextError::TimeOfDay, text);
        fields[count++] = field;
        at = colon + 1;
    }
    int values[3] = {0, 0, 0};
    for (std::size_t i = 0; i < count; ++i)
        for (const char c : fields[i]) values[i] = values[i] * 10 + (c - '0');
    if (noon >= 0 && (values[0] < 1 || values[0] > 12))
        return refuse(SpanTextError::TwelveHour, fields[0]);
    if (values[0] > 23) return refuse(SpanTextError::HourTooBig, fields[0]);
    for (std::size_t i = 1; i < count; ++i)
        if (values[i] > 59) return refuse(SpanTextError::FieldTooBig, fields[i]);
    int hour = values[0];
    if (noon >= 0) hour = hour % 12 + (noon == 1 ? 12 : 0);
    SpanText read;
    read.secondOfDay = hour * 3600 + values[1] * 60 + values[2];
    return read;
}

SpanText readSpanOnly(std::string_view text, const SpanWords& words) {
    if (text.empty()) return refuse(SpanTextError::Empty);
    if (text.find(':') != std::string_view::npos) return readClock(text);
    return readUnits(text, words);
}

}  // namespace

SpanText readSpanText(std::string_view text, const SpanWords& words) {
    text = withoutSeparators(text);
    if (readTimeOfDay(text, words)) return refuse(SpanTextError::NotASpan, text);
    return readSpanOnly(text, words);
}

SpanText readStartText(std::string_view text, const SpanWords& words) {
    text = withoutSeparators(text);
    if (std::optional<SpanText> read = readTimeOfDay(text, words)) return *read;
    return readSpanOnly(text, words);
}
