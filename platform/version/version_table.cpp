#include <algorithm>
#include <cctype>

#include "version_info.h"

namespace {

bool SameKey(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

VersionTable::VersionTable(std::vector<std::pair<std::string, std::string>> values)
    : values_(std::move(values)) {}

std::string VersionTable::GetVersion(const std::string& key) const {
    for (const auto& [name, value] : values_) {
        if (SameKey(name, key)) return value;
    }
    return {};
}

std::string GetVersionValue(const std::string& exePath, const std::string& key) {
    return ReadVersionInfo(exePath)->GetVersion(key);
}
