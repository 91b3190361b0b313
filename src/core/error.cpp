/*
 * Builds an error's English message: the constructor takes the kind's template from englishText,
 * and filled puts the arguments into it as the what() text. The kind and the raw arguments are
 * kept beside it, so a handler can word the error anew without parsing that text.
 */
#include "core/error.h"

#include <utility>

namespace {

// %1 and %2 replaced in one pass, so a "%1" inside an argument stays as it is.
std::string filled(const char* text, const std::vector<std::string>& arguments) {
    std::string result;
    for (const char* p = text; *p; ++p) {
        // 0 for "%1", 1 for "%2", and 2 for any other character, which relies on there being at
        // most two arguments. A placeholder without its argument stays in the text as written.
        const std::size_t index = p[0] == '%' && (p[1] == '1' || p[1] == '2') ? p[1] - '1' : 2;
        if (index < arguments.size()) {
            result += arguments[index];
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

}  // namespace

// The base class is initialized before the members, so filled reads the arguments before they are
// moved from.
Error::Error(ErrorKind kind, std::vector<std::string> arguments)
    : std::runtime_error(filled(englishText(kind), arguments)),
      kind_(kind),
      arguments_(std::move(arguments)) {}

const char* Error::englishText(ErrorKind kind) noexcept {
    switch (kind) {
        case ErrorKind::FileOpen:
            return "Unable to open file \"%1\"";
        case ErrorKind::InvalidInteger:
            return "\"%1\" is an invalid integer";
        case ErrorKind::SetValue:
            return "Failed to set data for value \"%1\"";
        case ErrorKind::GetValue:
            return "Failed to get data for value \"%1\"";
        case ErrorKind::ValueType:
            return "Invalid registry data type: \"%1\"";
        case ErrorKind::StreamRead:
            return "Stream read error";
        case ErrorKind::ZeroByteRate:
            return "Division by zero: the WAV header gives 0 bytes per second";
        case ErrorKind::PlayingTimeRange:
            return "Range check error: the WAV sound's playing time does not fit 32 bits "
                   "(%1 bytes at %2 bytes per second)";
        // Leaves the switch for the shared fallback, which also serves a value outside the
        // enumerators.
        case ErrorKind::Unknown:
            break;
    }
    return "Unknown error";
}
