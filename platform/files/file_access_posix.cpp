// POSIX: names are bytes; descriptors opened close-on-exec.

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

#include "file_access.h"

char nativeSeparator() noexcept { return '/'; }

bool isRegularFile(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

namespace {

// How long a read may take before the file is taken for stalled.
constexpr auto kReadLimit = std::chrono::seconds(2);

// One read on a thread of its own, so that the caller waits for it a bounded time: the
// kernel does not let a read on a stalled file system be cut short. A read given up
// owns its buffer and its own descriptor until the kernel lets it return.
struct BoundedRead {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::vector<char> data;
    std::size_t got = 0;
};

// The whole request; the loop only continues a read the kernel cut short.
std::size_t ReadAll(int fd, char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, buffer + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

}  // namespace

std::size_t ReadOnlyFile::read(void* buffer, std::size_t count) noexcept {
    if (!isOpen() || stalled_ || count == 0) return 0;
    try {
        auto job = std::make_shared<BoundedRead>();
        job->data.resize(count);
        // A descriptor of its own (sharing the position), closed by the reader, so that
        // closing this file never pulls the descriptor from under a read given up.
        const int fd = ::fcntl(static_cast<int>(handle_), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return 0;
        try {
            std::thread([job, fd] {
                const std::size_t got = ReadAll(fd, job->data.data(), job->data.size());
                ::close(fd);
                const std::lock_guard<std::mutex> lock(job->mutex);
                job->got = got;
                job->done = true;
                job->finished.notify_all();
            }).detach();
        } catch (...) {
            ::close(fd);
            return 0;
        }
        std::unique_lock<std::mutex> lock(job->mutex);
        if (!job->finished.wait_for(lock, kReadLimit, [&] { return job->done; })) {
            stalled_ = true;
            return 0;
        }
        std::memcpy(buffer, job->data.data(), job->got);
        return job->got;
    } catch (...) {
        return 0;
    }
}

std::vector<std::string> folderEntryBytes(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}
