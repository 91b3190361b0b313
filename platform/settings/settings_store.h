#pragma once

// The per-user settings store: a key path holds sections, a section holds named text
// values. Opened for one access and closed right after it.

#include <memory>
#include <string>

class SettingsStore {
public:
    // fileName is a key path such as "software\Kestum\quorle"; opening touches nothing.
    explicit SettingsStore(const std::string& fileName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or defaultValue when the section or the value is missing.
    std::string ReadString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue);
    // Creates what is missing and stores value; throws
    // "Failed to set data for value "ident"" when it cannot.
    void WriteString(const std::string& section, const std::string& ident,
                     const std::string& value);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
