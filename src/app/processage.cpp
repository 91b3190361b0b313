#include "app/processage.h"

#include <fstream>
#include <sstream>
#include <string>

#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

std::chrono::milliseconds processAge() {
#ifdef __linux__
    // Field 22 of /proc/self/stat is the start in clock ticks since boot; the command
    // name (field 2) is in parentheses and may hold spaces.
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::chrono::milliseconds(0);
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec boot{};
    if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot))
        return std::chrono::milliseconds(0);
    const long long nowMs = static_cast<long long>(boot.tv_sec) * 1000 + boot.tv_nsec / 1000000;
    const long long startMs = static_cast<long long>(startTicks * 1000 / ticksPerSecond);
    return std::chrono::milliseconds(nowMs > startMs ? nowMs - startMs : 0);
#else
    return std::chrono::milliseconds(0);
#endif
}
