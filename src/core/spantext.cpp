#include "core/spantext.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "core/timetext.h"

namespace {

// Past any span the timer holds; longer numbers stop growing here, so nothing overflows.
constexpr std::int64_t kBeyondAnySpan = 1'000'000'000'000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at text[at...], advancing at past its digits; nothing when there are none.
std::optional<std::int64_t> readDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    std::int64_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        value = std::min(value * 10 + (text[at] - '0'), kBeyondAnySpan);
    if (at == start) return std::nullopt;
    return value;
}

SpanText finish(std::int64_t seconds) {
    if (seconds == 0) return {0, SpanTextError::Zero};
    if (seconds > kMaxWholeSeconds) return {0, SpanTextError::TooLong};
    return {static_cast<std::int32_t>(seconds), SpanTextError::None};
}

// "25:00" or "1:30:00": the first field is unbounded, the others are two digits below 60.
SpanText readClock(std::string_view text) {
    std::size_t at = 0;
    std::int64_t total = 0;
    int fields = 0;
    bool tooBig = false;
    while (true) {
        const std::size_t start = at;
        const std::optional<std::int64_t> value = readDigits(text, at);
        if (!value) return {0, SpanTextError::Unreadable};
        if (fields > 0) {
            if (at - start != 2) return {0, SpanTextError::Unreadable};
            if (*value > 59) tooBig = true;
        }
        total = total * 60 + *value;
        ++fields;
        if (at == text.size()) break;
        if (text[at] != ':' || fields == 3) return {0, SpanTextError::Unreadable};
        ++at;
    }
    if (fields < 2) return {0, SpanTextError::Unreadable};
    if (tooBig) return {0, SpanTextError::FieldTooBig};
    return finish(total);
}

// "1h30m", "1h 30m", "90s", "2d": each unit once, from the largest down.
SpanText readUnits(std::string_view text) {
    static constexpr struct {
        char unit;
        std::int64_t seconds;
    } kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
    std::size_t at = 0;
    std::size_t nextUnit = 0;
    std::int64_t total = 0;
    while (at < text.size()) {
        const std::optional<std::int64_t> value = readDigits(text, at);
        if (!value) return {0, SpanTextError::Unreadable};
        while (at < text.size() && isBlank(text[at])) ++at;
        if (at == text.size()) return {0, SpanTextError::NoUnit};
        const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        ++at;
        while (nextUnit < std::size(kUnits) && kUnits[nextUnit].unit != unit) ++nextUnit;
        if (nextUnit == std::size(kUnits)) return {0, SpanTextError::Unreadable};
        total += *value * kUnits[nextUnit].seconds;
        if (total > kMaxWholeSeconds) return {0, SpanTextError::TooLong};
        ++nextUnit;
        while (at < text.size() && isBlank(text[at])) ++at;
    }
    return finish(total);
}

}  // namespace

SpanText readSpanText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {0, SpanTextError::Empty};
    if (text.find(':') != std::string_view::npos) return readClock(text);
    return readUnits(text);
}
