#include "core/timetext.h"

#include <cmath>

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless somebody changed it.
    return std::nearbyint(value);
}

std::int32_t roundToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double r = roundHalfEven(value);
    if (r >= static_cast<double>(kMaxWholeSeconds)) return kMaxWholeSeconds;
    if (r <= -static_cast<double>(kMaxWholeSeconds)) return -kMaxWholeSeconds;
    return static_cast<std::int32_t>(r);
}

std::int32_t wholeSeconds(std::chrono::milliseconds span) {
    // A whole number of milliseconds over 1000 is exact at every half second.
    return roundToInt32(static_cast<double>(span.count()) / 1000.0);
}

SpanParts splitSeconds(std::int32_t count) {
    SpanParts p;
    p.seconds = count;
    if (p.seconds >= 60) {
        p.minutes = p.seconds / 60;
        p.seconds %= 60;
    }
    if (p.minutes >= 60) {
        p.hours = p.minutes / 60;
        p.minutes %= 60;
    }
    if (p.hours >= 24) {
        p.days = p.hours / 24;
        p.hours %= 24;
    }
    return p;
}

std::string twoDigits(std::int32_t value) {
    // Five times a second: without printf's format parsing.
    const std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return wide < 0 ? "-" + digits : digits;
}
