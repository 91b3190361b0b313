#pragma once

// Numbers as the command line and the settings give them. Plain C++, no Qt.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads a locale-independent decimal number ("  -1.5e3"); anything else reads as 0.
double readNumber(std::string_view text);

// The value joined to option in the last argument that holds it ("-m5" gives 5 for "-m"),
// or 0 when none does.
double optionValue(std::string_view option, const std::vector<std::string>& arguments);

// The arguments from which none of options reads a value above 0 ("5m", "-x", "-m0", and
// "-m" followed by "5"), in their order: the ones a start from the command line ignores.
std::vector<std::string> ignoredArguments(const std::vector<std::string_view>& options,
                                          const std::vector<std::string>& arguments);

// Text to a signed 32-bit integer; throws Error (InvalidInteger)
// ""abc" is an invalid integer" for anything else, the empty text included.
std::int32_t toInt32(const std::string& text);
