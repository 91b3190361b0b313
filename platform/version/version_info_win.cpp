// Windows: the string table 040904E4 of the program file's version resource.

#include <cwchar>
#include <vector>
#include <windows.h>

#include "version_info.h"
#include "wide_text.h"

namespace {

// Holds a private copy of the file's whole version block, filled once by the constructor and
// searched on every lookup.
class VersionResource final : public VersionInfo {
public:
    explicit VersionResource(const std::string& exePath) {
        const std::wstring path = utf8ToWide(exePath);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
        if (size == 0) return;
        std::vector<char> block(size);
        if (!GetFileVersionInfoW(path.c_str(), 0, size, block.data())) return;
        // Stored only after both calls succeed, so an empty block_ means no metadata, whichever
        // step failed.
        block_ = std::move(block);
    }

    std::string getVersion(const std::string& key) const override {
        if (block_.empty()) return {};
        const std::wstring query = utf8ToWide("\\StringFileInfo\\040904E4\\" + key);
        LPVOID value = nullptr;
        UINT length = 0;
        // On success value points into block_ and is not freed; the text is copied out below.
        if (!VerQueryValueW(block_.data(), query.c_str(), &value, &length) || !value) return {};
        // The length counts characters, the terminating zero included.
        const wchar_t* text = static_cast<const wchar_t*>(value);
        // wcsnlen drops the terminating zero without reading past length: "1.2.0" with length 6
        // gives 5 characters.
        return wideToUtf8(std::wstring_view(text, wcsnlen(text, length)));
    }

private:
    std::vector<char> block_;
};

}  // namespace

std::unique_ptr<VersionInfo> readVersionInfo(const std::string& exePath) {
    return std::make_unique<VersionResource>(exePath);
}
