#include "settings_store.h"

struct SettingsStore::Impl {};

SettingsStore::SettingsStore(const std::string&) : impl_(std::make_unique<Impl>()) {}
SettingsStore::~SettingsStore() = default;

std::string SettingsStore::ReadString(const std::string&, const std::string&,
                                      const std::string& defaultValue) {
    return defaultValue;
}

void SettingsStore::WriteString(const std::string&, const std::string&, const std::string&) {}
