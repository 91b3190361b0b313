#pragma once

// The program file's version metadata ("ProductName", "FileVersion", "LegalCopyright").

#include <string>

// The value of key for the executable at exePath, or "" when there is none.
std::string GetVersionValue(const std::string& exePath, const std::string& key);
