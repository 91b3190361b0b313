#include <ctime>

#include "local_time.h"

bool localTimeAt(std::int64_t utcSeconds, std::tm& local) noexcept {
    // localtime_r need not read TZ again; a changed zone is taken up here.
    tzset();
    const std::time_t time = static_cast<std::time_t>(utcSeconds);
    return localtime_r(&time, &local) != nullptr;
}

bool localToUtc(std::tm local, std::int64_t& utcSeconds) noexcept {
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1)) return false;
    utcSeconds = static_cast<std::int64_t>(time);
    return true;
}
