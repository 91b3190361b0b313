#include "u_utils.h"
#include "version_info.h"

VersionTable::VersionTable(std::vector<std::pair<std::string, std::string>> values)
    : values_(std::move(values)) {}

std::string VersionTable::GetVersion(const std::string& key) const {
    for (const auto& [name, value] : values_) {
        if (SameText(name, key)) return value;
    }
    return {};
}
