// POSIX: names are bytes; descriptors opened close-on-exec.

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include <sys/stat.h>

#include "file_access.h"

char nativeSeparator() noexcept { return '/'; }

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
    // Non-blocking, so that a named pipe cannot hang the open; it fails at the rewind
    // instead. Regular files ignore the flag.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Opening a folder for reading succeeds here; it is no file all the same.
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))) {
        ::close(fd);
        fd = -1;
    }
    handle_ = fd;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) ::close(static_cast<int>(handle_));
}

bool ReadOnlyFile::isOpen() const noexcept { return handle_ >= 0; }

std::int64_t ReadOnlyFile::size() const noexcept {
    struct stat st;
    if (!isOpen() || ::fstat(static_cast<int>(handle_), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool ReadOnlyFile::seek(std::int64_t position) noexcept {
    return isOpen() &&
           ::lseek(static_cast<int>(handle_), static_cast<off_t>(position), SEEK_SET) >= 0;
}

std::size_t ReadOnlyFile::read(void* buffer, std::size_t count) noexcept {
    if (!isOpen()) return 0;
    // One read for the whole request; the loop only continues a read the kernel cut short.
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            ::read(static_cast<int>(handle_), static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::vector<std::string> folderEntryBytes(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}
