/*
 * Turns time spans into whole seconds and text, reads numbers from the command line, and takes
 * file names apart. A span goes from a day difference to seconds, is rounded and clamped to 32
 * bits, then split into units for display. The two number readers differ on bad input: ReadNumber
 * returns 0, while StrToInt throws. The command-line parameters sit in one process-wide list
 * without locking, which has to be set before the one-argument Get_ParamD can find anything.
 */
#include "u_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A function-local static is created on first use, so the list is also usable during the start-up
// of other static objects.
std::vector<std::string>& params() {
    static std::vector<std::string> p;
    return p;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless somebody changed it.
    return std::nearbyint(value);
}

std::int32_t RoundToInt32(double value) {
    // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    if (r >= static_cast<double>(kMaxWholeSeconds)) return kMaxWholeSeconds;
    // The lower limit is -2147483647, not the smallest 32-bit value, so a result can be negated
    // without overflow.
    if (r <= -static_cast<double>(kMaxWholeSeconds)) return -kMaxWholeSeconds;
    return static_cast<std::int32_t>(r);
}

double TimeDiff_Sec(TDateTime aTime1, TDateTime aTime2) {
    // Subtracts and multiplies in long double and rounds to double once at the end, which saves
    // precision where long double is the wider type.
    return static_cast<double>((static_cast<long double>(aTime2) - aTime1) * 86400.0L);
}

std::int32_t WholeSeconds(double seconds) {
    // A noisy 59.4999999 becomes 59500 ms, then 59.5, and rounds to 60; 60.5 also gives 60, its
    // even neighbour.
    return RoundToInt32(std::nearbyint(seconds * 1000.0) / 1000.0);
}

// Each unit is carried on only when the one below overflows. 93784 gives 1563 min 4 sec, then 26
// hours 3 min, then 1 day 2 hours.
TSpanParts SplitSeconds(std::int32_t n) {
    TSpanParts p;
    p.iSec = n;
    if (p.iSec >= 60) {
        p.iMin = p.iSec / 60;
        p.iSec %= 60;
    }
    if (p.iMin >= 60) {
        p.iHours = p.iMin / 60;
        p.iMin %= 60;
    }
    if (p.iHours >= 24) {
        p.iDays = p.iHours / 24;
        p.iHours %= 24;
    }
    return p;
}

std::string TimeDiff_String(TDateTime aTime1, TDateTime aTime2) {
    const auto [iDays, iHours, iMin, iSec] =
        SplitSeconds(WholeSeconds(TimeDiff_Sec(aTime1, aTime2)));
    // Seconds are shown even when 0, while larger units that are 0 are left out: 3605 s reads "1
    // hours, 5 sec". A span of -90 s reads "-90 sec", as negative counts are not split.
    std::string text = std::to_string(iSec) + " sec";
    if (iMin > 0) text = std::to_string(iMin) + " min, " + text;
    if (iHours > 0) text = std::to_string(iHours) + " hours, " + text;
    if (iDays > 0) text = std::to_string(iDays) + " days, " + text;
    return text;
}

// The grammar is checked by hand before the conversion, which keeps out "inf", "nan" and trailing
// blanks that would otherwise need separate handling. ".5" and "5." pass, "1e" does not.
double ReadNumber(std::string_view text) {
    if (text.size() > 255) return 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t body = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // Digits on either side of the point count, so a lone "." or an empty text ends here.
    if (digits == 0) return 0;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return 0;
    }
    if (i != text.size()) return 0;

    // from_chars is locale-independent; it takes no leading "+", so the sign is ours.
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + body, text.data() + text.size(), value,
                                           std::chars_format::general);
    // from_chars leaves value unchanged when out of range, so the result is chosen here: "1e999"
    // gives infinity, "1e-999" gives 0, and the sign is applied at the end.
    if (ec == std::errc::result_out_of_range) {
        // At most 255 characters: only a large positive exponent overflows and only a
        // negative one underflows.
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return 0;
    }
    return negative ? -value : value;
}

void SetProcessParams(int argc, const char* const* argv) {
    std::vector<std::string> p;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i) p.emplace_back(argv[i]);
    SetProcessParams(std::move(p));
}

void SetProcessParams(std::vector<std::string> p) { params() = std::move(p); }

// Refers to the live list, so a later SetProcessParams changes what the caller sees.
const std::vector<std::string>& ProcessParams() { return params(); }

double Get_ParamD(const std::string& S) { return Get_ParamD(S, params()); }

double Get_ParamD(const std::string& S, const std::vector<std::string>& parameters) {
    double ret = 0;
    for (const std::string& param : parameters) {
        // S may stand anywhere in a parameter; its first occurrence is cut out and the remainder
        // has to read as a number. The last matching parameter wins: "-m5" followed by "-m10"
        // gives 10, and "-m5" followed by "-mx" gives 0.
        const std::size_t at = param.find(S);
        if (at == std::string::npos) continue;
        std::string rest = param;
        rest.erase(at, S.size());
        ret = ReadNumber(rest);
    }
    return ret;
}

std::string ExtractFileBareName(const std::string& aFileName) {
    std::size_t nameStart = 0;
    for (std::size_t i = aFileName.size(); i > 0; --i) {
        if (isSeparator(aFileName[i - 1])) {
            nameStart = i;
            break;
        }
    }
    // Cutting the folder off first keeps a dot in a folder name from counting: "/a.b/prog" gives
    // "prog". Only the last extension goes, so "x.tar.gz" gives "x.tar".
    const std::string name = aFileName.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    // A name without any dot has no extension to cut: it is kept whole.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ExtractFilePath(const std::string& aFileName) {
    for (std::size_t i = aFileName.size(); i > 0; --i) {
        if (isSeparator(aFileName[i - 1])) return aFileName.substr(0, i);
    }
    return {};
}

std::string ExtractFileDir(const std::string& aFileName) {
    std::string path = ExtractFilePath(aFileName);
    // A lone "/" is kept by the length test, since removing it would turn the root folder into an
    // empty path.
    if (path.size() >= 2 && (path.back() == '\\' || path.back() == '/') &&
        !isSeparator(path[path.size() - 2])) {
        path.pop_back();
    }
    return path;
}

bool SameText(std::string_view a, std::string_view b) {
    // Bytes outside A to Z compare as they are, so accented letters in UTF-8 have to match
    // exactly. Texts of different length are unequal.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

std::int32_t StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t digitsAt = i;
    if (digitsAt < text.size() && text[digitsAt] == '+') ++digitsAt;
    std::int32_t value = 0;
    const char* first = text.data() + digitsAt;
    const char* last = text.data() + text.size();
    // from_chars accepts a "-" but not a "+"; either way the digits must run to the end.
    if (digitsAt > i && digitsAt < text.size() && text[digitsAt] == '-') first = last;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Trailing characters, blanks included, and values outside 32 bits are rejected as well: "12 "
    // and "2147483648" both throw.
    if (first == last || ec != std::errc() || ptr != last) {
        throw std::runtime_error("\"" + text + "\" is an invalid integer");
    }
    return value;
}
