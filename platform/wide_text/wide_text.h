#pragma once

// The program's text is UTF-8; the wide Win32 calls take UTF-16. Every file name, registry
// text and version query crosses over here, so no text ever goes through the ANSI code
// page (Windows only).

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::wstring utf8ToWide(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string wideToUtf8(std::wstring_view text);
