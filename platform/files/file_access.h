#pragma once

// Files by their UTF-8 names (bytes on POSIX): the path separator, whether a path names a
// regular file, a file held open for reading, and a folder's names as the system's bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "\" on Windows, "/" elsewhere.
char nativeSeparator() noexcept;

// The path names a regular file (a link is followed); false for "" and on any error.
bool isRegularFile(const std::string& path);

// A file opened for reading only, without sharing where the system allows it (Windows: no
// other program can open it meanwhile). A named pipe never blocks the open; reading it
// fails instead. Closed when the object goes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the path is no file that can be read (a folder included).
    bool isOpen() const noexcept;
    // -1 when the system does not say.
    std::int64_t size() const noexcept;
    // From the start; false when the file cannot be positioned there.
    bool seek(std::int64_t position) noexcept;
    // Up to count bytes; fewer only at the end of the file or when reading fails. A read
    // the system has not finished within 2 s (a stalled network or user-space file
    // system) is given up: it gives 0, and so does every later one.
    std::size_t read(void* buffer, std::size_t count) noexcept;
    // Whether a read was given up so.
    bool stalled() const noexcept { return stalled_; }

private:
    std::intptr_t handle_;  // the system's handle or descriptor
    bool stalled_ = false;
};

// The names in folder as the system stores them, where names are bytes that need not be
// valid UTF-8 (POSIX). Elsewhere names are text that the desktop decodes exactly, and the
// list is empty. Empty also when the folder cannot be read.
std::vector<std::string> folderEntryBytes(const std::string& folder);
