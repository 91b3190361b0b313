#include <algorithm>

#include "version_info.h"

namespace {

// Keys match as the version resource matches them: ASCII letters without regard to case.
bool sameKey(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

VersionTable::VersionTable(std::vector<std::pair<std::string, std::string>> values)
    : values_(std::move(values)) {}

std::string VersionTable::getVersion(const std::string& key) const {
    for (const auto& [name, value] : values_) {
        if (sameKey(name, key)) return value;
    }
    return {};
}
