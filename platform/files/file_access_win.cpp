// Windows: names are UTF-8 here and UTF-16 for the system, through the wide calls.

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <windows.h>

#include "file_access.h"
#include "wide_text.h"

namespace {

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

char nativeSeparator() noexcept { return '\\'; }

// Calls on files are made where they are asked for here, so there is no wait to end.
void abandonFileWaits(bool) noexcept {}

bool fileWaitsAbandoned() noexcept { return false; }

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // The text is UTF-8; a plain std::string would be read in the ANSI code page.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    return !path.empty() && std::filesystem::is_regular_file(file, error);
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
    // Exclusive read access: no other program can open the file while it is held.
    handle_ = reinterpret_cast<std::intptr_t>(CreateFileW(utf8ToWide(path).c_str(), GENERIC_READ, 0,
                                                          nullptr, OPEN_EXISTING,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size;
    if (isOpen() && GetFileSizeEx(handleOf(handle_), &size)) size_ = size.QuadPart;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) CloseHandle(handleOf(handle_));
}

bool ReadOnlyFile::isOpen() const noexcept { return handleOf(handle_) != INVALID_HANDLE_VALUE; }

std::int64_t ReadOnlyFile::size() const noexcept { return isOpen() ? size_ : -1; }

bool ReadOnlyFile::seek(std::int64_t position) noexcept {
    LARGE_INTEGER to;
    to.QuadPart = position;
    return isOpen() && SetFilePointerEx(handleOf(handle_), to, nullptr, FILE_BEGIN);
}

std::size_t ReadOnlyFile::read(void* buffer, std::size_t count) noexcept {
    if (!isOpen()) return 0;
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(handleOf(handle_), static_cast<char*>(buffer) + done, chunk, &got, nullptr) ||
            got == 0)
            break;
        done += got;
    }
    return done;
}

std::vector<std::string> folderEntryBytes(const std::string&) { return {}; }
