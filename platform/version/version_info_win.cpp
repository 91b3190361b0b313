// Windows: the string table 040904E4 of the program file's version resource.

#include <cstring>
#include <vector>
#include <windows.h>

#include "version_info.h"

namespace {

// Text from one code page to another through UTF-16; "" when it does not convert.
std::string Recode(const std::string& text, UINT from, UINT to) {
    if (text.empty()) return {};
    const int wideLength =
        MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (wideLength <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        wideLength);
    const int length =
        WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(to, 0, wide.data(), wideLength, result.data(), length, nullptr, nullptr);
    return result;
}

class VersionResource final : public VersionInfo {
public:
    explicit VersionResource(const std::string& exePath) {
        // The ANSI functions take the path in the system's code page.
        const std::string path = Recode(exePath, CP_UTF8, CP_ACP);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
        if (size == 0) return;
        std::vector<char> block(size);
        if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return;
        block_ = std::move(block);
    }

    std::string GetVersion(const std::string& key) const override {
        if (block_.empty()) return {};
        const std::string query = "\\StringFileInfo\\040904E4\\" + key;
        LPVOID value = nullptr;
        UINT length = 0;
        // VerQueryValueA wants a writable block, though it only reads it here.
        if (!VerQueryValueA(block_.data(), query.c_str(), &value, &length) || !value) return {};
        const char* text = static_cast<const char*>(value);
        return Recode(std::string(text, strnlen(text, length)), CP_ACP, CP_UTF8);
    }

private:
    mutable std::vector<char> block_;
};

}  // namespace

std::unique_ptr<VersionInfo> ReadVersionInfo(const std::string& exePath) {
    return std::make_unique<VersionResource>(exePath);
}
