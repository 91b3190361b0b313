#pragma once

// Files by their UTF-8 names (bytes on POSIX): the path separator, whether a path names a
// regular file, a file held open for reading, and a folder's names as the system's bytes.
//
// On POSIX every call on a file (stat, open, read, close) runs on a thread of its own, and
// the caller waits for it 2 s at most: a network or user-space file system that stopped
// answering holds that thread in the kernel, never the caller. A call given up is left to
// finish whenever the kernel lets it, and cleans up after itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "\" on Windows, "/" elsewhere.
char nativeSeparator() noexcept;

// The path names a regular file (a link is followed); false for "" and on any error, and
// when the file system has not answered within 2 s.
bool isRegularFile(const std::string& path);

// The program is on its way out: from now on every wait for a file ends at once, as one
// that stalled (within a twentieth of a second), until the quit is taken back with false.
// Safe in a signal handler.
void abandonFileWaits(bool abandon) noexcept;
// Whether waits end so now.
bool fileWaitsAbandoned() noexcept;

// A file opened for reading only, without sharing where the system allows it (Windows: no
// other program can open it meanwhile). A named pipe never blocks the open; reading it
// fails instead. Closed when the object goes.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the path is no file that can be read (a folder included), and when the
    // open was given up (stalled() then says so).
    bool isOpen() const noexcept;
    // -1 when the system does not say; as it was when the file was opened.
    std::int64_t size() const noexcept;
    // From the start; false when the file cannot be positioned there.
    bool seek(std::int64_t position) noexcept;
    // Up to count bytes; fewer only at the end of the file or when reading fails. A read
    // the system has not finished within 2 s (a stalled network or user-space file
    // system) is given up: it gives 0, and so does every later one.
    std::size_t read(void* buffer, std::size_t count) noexcept;
    // Whether the open or a read was given up so.
    bool stalled() const noexcept { return stalled_; }

private:
    std::intptr_t handle_;  // the system's handle or descriptor
    std::int64_t size_ = -1;
    bool stalled_ = false;
};

// The names in folder as the system stores them, where names are bytes that need not be
// valid UTF-8 (POSIX). Elsewhere names are text that the desktop decodes exactly, and the
// list is empty. Empty also when the folder cannot be read.
std::vector<std::string> folderEntryBytes(const std::string& folder);
