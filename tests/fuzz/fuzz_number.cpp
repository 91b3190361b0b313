// The command line's numbers: readNumber, optionValue and toInt32 on any text, and the
// countdown's start-up with whatever they read. The input is the command line, its
// parameters separated by NUL bytes.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/countdown.h"
#include "core/numbers.h"
#include "fake_clock.h"
#include "null_outputs.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// A number readNumber accepts must be the one the C library reads from the same text.
void CheckreadNumber(const std::string& text) {
    const double value = readNumber(text);
    Check(!std::isnan(value));
    if (value == 0) return;
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    Check(end == text.c_str() + text.size());
    Check(value == expected);
}

// toInt32 takes exactly what fits 32 bits and says so otherwise.
void ChecktoInt32(const std::string& text) {
    try {
        const std::int32_t value = toInt32(text);
        char* end = nullptr;
        errno = 0;
        const long long expected = std::strtoll(text.c_str(), &end, 10);
        Check(errno == 0 && end == text.c_str() + text.size() && value == expected);
    } catch (const std::runtime_error& e) {
        Check(e.what() == "\"" + text + "\" is an invalid integer");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> params;
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) end = input.size();
        params.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    for (const std::string& param : params) {
        CheckreadNumber(param);
        ChecktoInt32(param);
    }
    for (const char* option : {"-d", "-h", "-m", "-s"})
        Check(!std::isnan(optionValue(option, params)));

    // Start-up with this command line, then the countdown runs through to its end.
    FakeClock clock;
    NullOutputs outputs;
    Countdown engine(clock, outputs);
    engine.clear();
    engine.startFromCommandLine(params);
    for (double step : {0.5, 1.0, 3600.0, 86400.0 * 30, 86400.0 * 30000}) {
        clock.Advance(step);
        engine.tick();
    }
    return 0;
}
