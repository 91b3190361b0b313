#pragma once

// The per-user settings store: a key path holds sections, a section holds named text
// values. Opened for one access and closed right after it; opening touches nothing.
//
// Windows keeps it in the registry under HKEY_CURRENT_USER: key path + "\" + section is
// a key, the ident names a string value in it.
//
// Elsewhere each key path is one INI file under $XDG_CONFIG_HOME (~/.config when unset,
// the home the password database gives when HOME is unset too):
// a leading "software\" is dropped and every "\" becomes a folder, so
// "software\Kestum\quorle" is ~/.config/Kestum/quorle.conf and "Control Panel\Desktop" is
// ~/.config/Control Panel/Desktop.conf; the section is an INI section, and a section
// "Presets\1" holds its values as "1\ident" in "[Presets]", as Qt keeps an array. Writes replace
// the file atomically under a lock on its folder, so a killed writer or a second copy of the
// program never leaves a broken file; a write waits for that lock while its holder is at
// work (a minute at the most), and about two seconds for a holder that is stopped or stuck.
// Only regular files are read or replaced: a pipe, socket or device at the path or
// behind its link reads as a missing file and refuses a write. A link to a regular file is
// written through and stays a link. A store reads its file once, at its first read, and
// again only after a write; an unchanged file is parsed once however many stores read it.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A value that cannot be read or written: what it was (kind) and the value's name (ident);
// what() says it in English.
class SettingsStoreError : public std::runtime_error {
public:
    enum class Kind { SetFailed, GetFailed, WrongType };
    SettingsStoreError(Kind kind, const std::string& ident)
        : std::runtime_error(textFor(kind) + ident + "\""), kind_(kind), ident_(ident) {}
    Kind kind() const noexcept { return kind_; }
    const std::string& ident() const noexcept { return ident_; }

private:
    static std::string textFor(Kind kind) {
        switch (kind) {
            case Kind::SetFailed:
                return "Failed to set data for value \"";
            case Kind::GetFailed:
                return "Failed to get data for value \"";
            case Kind::WrongType:
                break;
        }
        return "Invalid registry data type: \"";
    }
    Kind kind_;
    std::string ident_;
};

class SettingsStore {
public:
    // fileName is a key path such as "software\Kestum\quorle".
    explicit SettingsStore(const std::string& fileName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text byte for byte; defaultValue when the section or the value is missing
    // (nothing is created), "" for a value without data. A number stored in the registry
    // (REG_DWORD, REG_QWORD) reads as its decimal text. Throws SettingsStoreError
    // "Invalid registry data type: "ident"" (WrongType) for a value that is neither, and
    // "Failed to get data for value "ident"" (GetFailed) when the registry cannot give it.
    std::string readString(const std::string& section, const std::string& ident,
                           const std::string& defaultValue);

    // The names of the sections right below section ("Presets" holds "Presets\1",
    // "Presets\2", ...: "1", "2", ...), in no particular order; empty when there are none.
    std::vector<std::string> sections(const std::string& section);

    // Creates what is missing and stores value. Throws SettingsStoreError
    // "Failed to set data for value "ident"" (SetFailed) when the section cannot be created or
    // opened for writing or the value cannot be stored.
    void writeString(const std::string& section, const std::string& ident,
                     const std::string& value);

    // The program is on its way out: from now on no write waits for another writer past
    // the given time, however busy that writer is (nothing waits in the registry).
    static void limitWaits(std::chrono::steady_clock::time_point until);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Something only one running copy of the program may do with the settings at a key path
// (fileName), by name: held until the claim goes, and given up by a copy that ends in any
// way, a crash included. Per user: a lock file in the runtime folder named after the INI
// file, a named mutex of the session on Windows.
class SettingsClaim {
public:
    virtual ~SettingsClaim() = default;
    // The claim, or nothing while another copy holds it.
    static std::unique_ptr<SettingsClaim> claim(const std::string& fileName,
                                                const std::string& name);
};
