// The settings file's reading, through the store's interface only. The input up to its
// first NUL byte is the file; the program's own values are read from it. Up to three more
// NUL-separated parts name a section, a value name and a value: that value is written,
// must read back byte for byte, and the program's values read as before.

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cuchar>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings_store.h"

namespace {

std::string gDir;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Key {
    const char* section;
    const char* ident;
};
constexpr Key kProgramKeys[] = {{"Setup", "soundfilename"}, {"WindowMetrics", "Shell Icon Size"}};

// The stored value, or nothing when it is not text (the store's one read error).
std::optional<std::string> Read(SettingsStore& store, const std::string& section,
                                const std::string& ident) {
    try {
        return store.readString(section, ident, "\x01missing");
    } catch (const std::runtime_error& e) {
        Check(e.what() == "Invalid registry data type: \"" + ident + "\"");
        return std::nullopt;
    }
}

bool IsUtf8(const std::string& bytes) {
    std::mbstate_t state{};
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c;
        const std::size_t n = std::mbrtoc32(&c, bytes.data() + i, bytes.size() - i, &state);
        if (n == 0)
            ++i;
        else if (n > bytes.size())
            return false;
        else
            i += n;
    }
    return true;
}

// "a\b//c/" and "a/b/c" name the same value.
std::string Canonical(const std::string& section, const std::string& ident) {
    std::string key;
    for (char c : section + "/" + ident) {
        if (c == '\\') c = '/';
        if (c == '/' && (key.empty() || key.back() == '/')) continue;
        key += c;
    }
    if (!key.empty() && key.back() == '/') key.pop_back();
    return key;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    const char* tmp = std::getenv("TMPDIR");
    gDir = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorle-fuzz-settings-XXXXXX";
    if (!mkdtemp(gDir.data())) std::abort();
    setenv("XDG_CONFIG_HOME", gDir.c_str(), 1);
    std::filesystem::create_directories(gDir + "/Fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= input.size() && parts.size() < 4;) {
        std::size_t end = parts.size() < 3 ? input.find('\0', start) : std::string::npos;
        if (end == std::string::npos) end = input.size();
        parts.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    // A new file name every time: a file rewritten within the same millisecond at the same
    // size could otherwise be served from the reader's cache of the previous one.
    static std::uint64_t serial = 0;
    const std::string name = "f" + std::to_string(serial++);
    const std::string path = gDir + "/Fuzz/" + name + ".conf";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(parts[0].data(), 1, parts[0].size(), f);
        std::fclose(f);
    }

    SettingsStore store("software\\Fuzz\\" + name);
    std::vector<std::optional<std::string>> before;
    for (const Key& key : kProgramKeys) before.push_back(Read(store, key.section, key.ident));

    if (parts.size() == 4 && !parts[1].empty() && !parts[2].empty()) {
        const std::string &section = parts[1], &ident = parts[2], &value = parts[3];
        bool written = true;
        try {
            store.writeString(section, ident, value);
        } catch (const std::runtime_error& e) {
            Check(e.what() == "Failed to set data for value \"" + ident + "\"");
            written = false;
        }
        if (written) {
            Check(Read(store, section, ident) == value);
            for (std::size_t i = 0; i < std::size(kProgramKeys); ++i) {
                const Key& key = kProgramKeys[i];
                // Known limit: QSettings rewrites the whole file, and another value's bytes
                // that are not UTF-8 come back as replacement characters.
                if (Canonical(section, ident) != Canonical(key.section, key.ident) &&
                    (!before[i] || IsUtf8(*before[i])))
                    Check(Read(store, key.section, key.ident) == before[i]);
            }
        }
    }
    std::filesystem::remove(path);
    return 0;
}
