#pragma once

// Time-span text, command-line numbers and file-name helpers. Plain C++, no Qt.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A date-time value: days since 1899-12-30, the fraction being the time of day.
using TDateTime = double;

constexpr double kSecondsPerDay = 86400.0;
constexpr std::int32_t kMaxWholeSeconds = 2147483647;

// Rounds to the nearest whole number, an exact half to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven into 32 bits; values beyond the range are clamped, NaN gives 0.
std::int32_t RoundToInt32(double value);

// A whole number of seconds split into days, hours, minutes and seconds. A count below
// 60 stays whole in iSec, a negative one included.
struct TSpanParts {
    std::int32_t iDays = 0, iHours = 0, iMin = 0, iSec = 0;
};
TSpanParts SplitSeconds(std::int32_t n);

// Whole seconds of a span given in seconds, rounded half to even. Spans are differences of
// millisecond clock readings kept in days, which carry float noise: the value is snapped to
// the millisecond first, so that 59.5 s stays an exact half and goes to 60.
std::int32_t WholeSeconds(double seconds);

// Seconds from aTime1 to aTime2, positive when aTime2 is the later.
double TimeDiff_Sec(TDateTime aTime1, TDateTime aTime2);

// The span from aTime1 to aTime2 as text, e.g. "1 hours, 2 min, 5 sec".
std::string TimeDiff_String(TDateTime aTime1, TDateTime aTime2);

// Reads a locale-independent decimal number ("  -1.5e3"); anything else reads as 0.
double ReadNumber(std::string_view text);

// The command line as the helpers see it: the parameters after the program itself.
void SetProcessParams(int argc, const char* const* argv);
void SetProcessParams(std::vector<std::string> params);
const std::vector<std::string>& ProcessParams();

// The value joined to option S on the command line ("-m5" gives 5 for "-m"), or 0.
double Get_ParamD(const std::string& S);
double Get_ParamD(const std::string& S, const std::vector<std::string>& params);

// The file's name without its folder and its last extension.
std::string ExtractFileBareName(const std::string& aFileName);

// The path up to and including its last separator ("\", "/" or ":"), or "".
std::string ExtractFilePath(const std::string& aFileName);

// The path up to its last separator, without a trailing "\" or "/" unless that follows
// a ":" or another separator ("C:\a\x.wav" gives "C:\a", "C:\x.wav" gives "C:\").
std::string ExtractFileDir(const std::string& aFileName);

// Whether two texts are equal, ASCII letters compared without regard to case.
bool SameText(std::string_view a, std::string_view b);

// Text to a signed 32-bit integer; throws std::runtime_error
// ""abc" is an invalid integer" for anything else, the empty text included.
std::int32_t StrToInt(const std::string& text);
