#include "settings_store.h"

#define WIN32_LEAN_AND_MEAN
#include <stdexcept>
#include <vector>
#include <windows.h>

namespace {

// Closes the key on every way out.
class OpenKey {
public:
    OpenKey() = default;
    ~OpenKey() {
        if (key_) RegCloseKey(key_);
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

std::string Quoted(const std::string& ident) { return "\"" + ident + "\""; }

}  // namespace

struct SettingsStore::Impl {
    std::string prefix;  // the key path with its trailing "\"
};

SettingsStore::SettingsStore(const std::string& fileName)
    : impl_(std::make_unique<Impl>(Impl{fileName + "\\"})) {}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::ReadString(const std::string& section, const std::string& ident,
                                      const std::string& defaultValue) {
    OpenKey key;
    const std::string path = impl_->prefix + section;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, key.out()) !=
        ERROR_SUCCESS)
        return defaultValue;  // a missing key is not created by a read

    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.get(), ident.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return defaultValue;
    if (size == 0) return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw std::runtime_error("Invalid registry data type: " + Quoted(ident));

    // The value may grow between the two calls; ask again with the size it reports.
    std::vector<BYTE> data(size);
    LONG rc = ERROR_MORE_DATA;
    for (int attempt = 0; attempt < 3 && rc == ERROR_MORE_DATA; ++attempt) {
        data.resize(size);
        rc = RegQueryValueExA(key.get(), ident.c_str(), nullptr, &type, data.data(), &size);
    }
    if (rc != ERROR_SUCCESS)
        throw std::runtime_error("Failed to get data for value " + Quoted(ident));
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw std::runtime_error("Invalid registry data type: " + Quoted(ident));
    if (size == 0) return {};
    // The data without its last byte, the terminating zero of a string value; a
    // REG_EXPAND_SZ value comes back unexpanded.
    return std::string(reinterpret_cast<const char*>(data.data()), size - 1);
}

void SettingsStore::WriteString(const std::string& section, const std::string& ident,
                                const std::string& value) {
    const std::string failed = "Failed to set data for value " + Quoted(ident);
    OpenKey key;
    const std::string path = impl_->prefix + section;
    char emptyClass[] = "";
    // A key that cannot be created or opened loses the value: say so instead of going on.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, emptyClass, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        throw std::runtime_error(failed);
    // Stored with its terminating zero.
    if (RegSetValueExA(key.get(), ident.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1)) != ERROR_SUCCESS)
        throw std::runtime_error(failed);
}
