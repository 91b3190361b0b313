#include "settings_store.h"

#define WIN32_LEAN_AND_MEAN
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>

#include "wide_text.h"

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

bool isNumber(DWORD type) {
    return type == REG_DWORD || type == REG_DWORD_BIG_ENDIAN || type == REG_QWORD;
}

// A number another program (regedit, reg add, a policy) stored where this one stores text,
// as the decimal text this one would have written.
std::string numberText(HKEY key, const std::wstring& name, const std::string& ident) {
    DWORD type = 0;
    unsigned char data[8] = {};
    DWORD size = sizeof data;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, data, &size) != ERROR_SUCCESS)
        throw SettingsStoreError(SettingsStoreError::Kind::GetFailed, ident);
    const DWORD expected = type == REG_QWORD ? 8 : 4;
    // Raw data of another length under a number's type is no number.
    if (!isNumber(type) || size != expected)
        throw SettingsStoreError(SettingsStoreError::Kind::WrongType, ident);
    unsigned long long value = 0;
    for (DWORD i = 0; i < size; ++i) {
        const DWORD at = type == REG_DWORD_BIG_ENDIAN ? i : size - 1 - i;
        value = (value << 8) | data[at];
    }
    return std::to_string(value);
}

}  // namespace

struct SettingsStore::Impl {
    std::string prefix;  // the key path with its trailing "\"
};

SettingsStore::SettingsStore(const std::string& fileName)
    : impl_(std::make_unique<Impl>(Impl{fileName + "\\"})) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::limitWaits(std::chrono::steady_clock::time_point) {}

std::string SettingsStore::readString(const std::string& section, const std::string& ident,
                                      const std::string& defaultValue) {
    OpenKey key;
    const std::wstring path = utf8ToWide(impl_->prefix + section);
    const std::wstring name = utf8ToWide(ident);
    // Only read: a key the user may read but not write still gives its values.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, key.out()) !=
        ERROR_SUCCESS)
        return defaultValue;  // a missing key is not created by a read

    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        return defaultValue;
    if (size == 0) return {};
    if (isNumber(type)) return numberText(key.get(), name, ident);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw SettingsStoreError(SettingsStoreError::Kind::WrongType, ident);

    // The value may grow between the two calls; ask again with the size it reports.
    std::vector<BYTE> data(size);
    LONG rc = ERROR_MORE_DATA;
    for (int attempt = 0; attempt < 3 && rc == ERROR_MORE_DATA; ++attempt) {
        data.resize(size);
        rc = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data.data(), &size);
    }
    if (rc != ERROR_SUCCESS) throw SettingsStoreError(SettingsStoreError::Kind::GetFailed, ident);
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw SettingsStoreError(SettingsStoreError::Kind::WrongType, ident);
    // UTF-16 without its terminating zero; another program may have stored none, and then
    // the last character is text. A REG_EXPAND_SZ value comes back unexpanded.
    std::wstring text(size / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    return wideToUtf8(text);
}

std::vector<std::string> SettingsStore::sections(const std::string& section) {
    std::vector<std::string> names;
    OpenKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, utf8ToWide(impl_->prefix + section).c_str(), 0,
                      KEY_ENUMERATE_SUB_KEYS, key.out()) != ERROR_SUCCESS)
        return names;
    // A key's name is 255 characters at most.
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = static_cast<DWORD>(std::size(name));
        const LONG rc =
            RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_MORE_DATA) continue;
        if (rc != ERROR_SUCCESS) break;
        names.push_back(wideToUtf8(std::wstring(name, length)));
    }
    return names;
}

void SettingsStore::writeString(const std::string& section, const std::string& ident,
                                const std::string& value) {
    const SettingsStoreError failed(SettingsStoreError::Kind::SetFailed, ident);
    OpenKey key;
    const std::wstring path = utf8ToWide(impl_->prefix + section);
    wchar_t emptyClass[] = L"";
    // A key that cannot be created or opened loses the value: say so instead of going on.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, emptyClass, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        throw failed;
    // A UTF-16 string stored with its terminating zero.
    const std::wstring text = utf8ToWide(value);
    if (RegSetValueExW(key.get(), utf8ToWide(ident).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        throw failed;
}

namespace {

// A named mutex of the session: Windows lets it go with the copy that holds it.
class MutexClaim final : public SettingsClaim {
public:
    explicit MutexClaim(HANDLE mutex) : mutex_(mutex) {}
    ~MutexClaim() override { CloseHandle(mutex_); }

private:
    HANDLE mutex_;
};

}  // namespace

std::unique_ptr<SettingsClaim> SettingsClaim::claim(const std::string& fileName,
                                                    const std::string& name) {
    std::wstring id = L"Local\\" + utf8ToWide(fileName + "|" + name);
    // A mutex name may hold no backslash after the namespace.
    for (std::size_t i = 6; i < id.size(); ++i)
        if (id[i] == L'\\') id[i] = L'/';
    HANDLE mutex = CreateMutexW(nullptr, FALSE, id.c_str());
    if (!mutex) return nullptr;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return nullptr;
    }
    return std::make_unique<MutexClaim>(mutex);
}
