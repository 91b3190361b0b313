#include "core/timeofday.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <vector>

#include "local_time.h"

using std::chrono::milliseconds;

namespace {

using Fields = std::array<int, 6>;  // year, month, day, hour, minute, second

Fields fieldsOf(const std::tm& t) {
    return {t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::optional<Fields> localAt(std::int64_t utcSeconds) {
    std::tm local{};
    if (!localTimeAt(utcSeconds, local)) return std::nullopt;
    return fieldsOf(local);
}

std::int64_t floorSeconds(milliseconds wall) {
    const std::int64_t ms = wall.count();
    return ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
}

// The moments on the given day (the date of `day`, its time ignored) at which the local clock
// shows secondOfDay: one, two where the hour repeats, or, where it is skipped, the moment
// the clock jumps past it.
std::vector<std::int64_t> showings(std::tm day, std::int32_t secondOfDay) {
    day.tm_hour = secondOfDay / 3600;
    day.tm_min = secondOfDay / 60 % 60;
    day.tm_sec = secondOfDay % 60;
    std::vector<std::int64_t> found;
    std::vector<std::int64_t> misses;
    for (const int summer : {0, 1}) {
        std::tm asked = day;
        asked.tm_isdst = summer;
        std::int64_t utc = 0;
        if (!localToUtc(asked, utc)) continue;
        const std::optional<Fields> shown = localAt(utc);
        if (!shown) continue;
        // A moment at which the clock shows another time was guessed within a skipped hour.
        (*shown == fieldsOf(asked) ? found : misses).push_back(utc);
    }
    if (found.empty() && misses.size() == 2) {
        // Skipped: the first second from which the clock shows a later time than asked.
        const Fields target = fieldsOf(day);
        std::int64_t lower = std::min(misses[0], misses[1]);
        std::int64_t upper = std::max(misses[0], misses[1]);
        while (lower < upper) {
            const std::int64_t middle = lower + (upper - lower) / 2;
            const std::optional<Fields> shown = localAt(middle);
            if (!shown) break;
            if (*shown < target) {
                lower = middle + 1;
            } else {
                upper = middle;
            }
        }
        found.push_back(upper);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace

milliseconds nextLocalTime(milliseconds wallNow, std::int32_t secondOfDay) {
    secondOfDay = std::clamp(secondOfDay, 0, kSecondsPerDay - 1);
    const std::int64_t now = floorSeconds(wallNow);
    std::tm today{};
    if (localTimeAt(now, today)) {
        for (int day = 0; day <= 2; ++day) {
            std::tm date = today;
            date.tm_mday += day;
            date.tm_isdst = -1;
            // The calendar day, carried over month and year ends.
            date.tm_hour = 12;
            std::int64_t noon = 0;
            if (!localToUtc(date, noon) || !localTimeAt(noon, date)) break;
            for (const std::int64_t utc : showings(date, secondOfDay))
                if (milliseconds(utc * 1000) > wallNow) return milliseconds(utc * 1000);
        }
    }
    // A system that cannot tell local time: the time of day in UTC.
    const std::int64_t midnight = now - ((now % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    std::int64_t next = midnight + secondOfDay;
    if (milliseconds(next * 1000) <= wallNow) next += kSecondsPerDay;
    return milliseconds(next * 1000);
}
