/*
 * Turns text into numbers with std::from_chars, under two policies for bad input: readNumber gives
 * 0, while toInt32 throws an Error carrying the text. optionValue cuts an option out of an
 * argument and hands the rest to readNumber, and ignoredArguments asks optionValue about one
 * argument at a time. A malformed option value therefore looks the same as 0 or a missing option.
 */
#include "core/numbers.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include "core/error.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double readNumber(std::string_view text) {
    if (text.size() > 255) return 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The number without its sign starts here. The scan below checks its shape before from_chars
    // sees it, which keeps out the "inf" and "nan" that from_chars would accept.
    const std::size_t body = i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." does not.
    if (digits == 0) return 0;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return 0;
    }
    // Anything left over, even a trailing blank, makes the whole text read as 0.
    if (i != text.size()) return 0;

    // from_chars is locale-independent; it takes no leading "+", so the sign is ours.
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + body, text.data() + text.size(), value,
                                           std::chars_format::general);
    // from_chars leaves value untouched here, so the exponent's sign decides: "1e999" gives
    // infinity, "1e-999" gives 0.
    if (ec == std::errc::result_out_of_range) {
        // At most 255 characters: only a large positive exponent overflows and only a
        // negative one underflows.
        value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return 0;
    }
    return negative ? -value : value;
}

double optionValue(std::string_view option, const std::vector<std::string>& arguments) {
    double value = 0;
    for (const std::string& argument : arguments) {
        // The option is found anywhere in the argument, so "5-m" reads as 5 just like "-m5".
        const std::size_t at = argument.find(option);
        if (at == std::string::npos) continue;
        std::string rest = argument;
        rest.erase(at, option.size());
        // A later match replaces an earlier one even when it is malformed: "-m5" then "-mx" gives
        // 0.
        value = readNumber(rest);
    }
    return value;
}

std::vector<std::string> ignoredArguments(const std::vector<std::string_view>& options,
                                          const std::vector<std::string>& arguments) {
    std::vector<std::string> ignored;
    for (const std::string& argument : arguments) {
        bool read = false;
        // Passing each argument alone keeps a later one from overriding its value. A negative
        // value, as in "-m-5", does not count as read.
        for (const std::string_view option : options) read |= optionValue(option, {argument}) > 0;
        if (!read) ignored.push_back(argument);
    }
    return ignored;
}

std::int32_t toInt32(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Kept apart from i so that a skipped "+" can be noticed below: "+-5" is then refused instead
    // of reading as -5.
    std::size_t digitsAt = i;
    if (digitsAt < text.size() && text[digitsAt] == '+') ++digitsAt;
    std::int32_t value = 0;
    const char* first = text.data() + digitsAt;
    const char* last = text.data() + text.size();
    // from_chars accepts a "-" but not a "+"; either way the digits must run to the end.
    if (digitsAt > i && digitsAt < text.size() && text[digitsAt] == '-') first = last;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Refuses empty text, a value outside 32 bits such as "2147483648", and trailing characters
    // such as the blank in "7 ".
    if (first == last || ec != std::errc() || ptr != last) {
        throw Error(ErrorKind::InvalidInteger, {text});
    }
    return value;
}
