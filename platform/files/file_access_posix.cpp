// POSIX: names are bytes; descriptors opened close-on-exec. Every call that reaches the
// file system runs on a thread of its own (see Bounded), so that the program's thread never
// sits in the kernel's wait for a file system that stopped answering.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "file_access.h"

namespace {

// How long a call on a file may take before the file is taken for stalled.
constexpr auto kFileLimit = std::chrono::seconds(2);
// How often a wait looks whether the program is on its way out.
constexpr auto kLook = std::chrono::milliseconds(50);

std::atomic<bool> waitsAbandoned{false};

// Blocks every signal that can be blocked while it lives, so that a thread started meanwhile
// never takes a signal meant for the program: a quit signal sent to a thread held in a
// stalled file system's wait would only be seen when the kernel lets that thread go.
class SignalsBlocked {
public:
    SignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before_);
    }
    ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t before_;
};

// Runs call on a thread of its own and waits for its result kFileLimit at most, or until
// the program is on its way out: the kernel does not let a call on a stalled file system be
// cut short. A call given up goes on alone; what it gives when it returns goes to discard
// (an opened descriptor is closed). Nothing when given up or when no thread could start.
template <typename Result, typename Call, typename Discard>
std::optional<Result> Bounded(Call call, Discard discard) noexcept {
    struct Job {
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
        bool abandoned = false;
    };
    try {
        auto job = std::make_shared<Job>();
        {
            const SignalsBlocked blocked;
            std::thread([job, call = std::move(call), discard = std::move(discard)]() mutable {
                Result result = call();
                const std::lock_guard<std::mutex> lock(job->mutex);
                if (job->abandoned) {
                    discard(result);
                    return;
                }
                job->result.emplace(std::move(result));
                job->finished.notify_all();
            }).detach();
        }
        const auto end = std::chrono::steady_clock::now() + kFileLimit;
        std::unique_lock<std::mutex> lock(job->mutex);
        while (!job->result) {
            const auto now = std::chrono::steady_clock::now();
            if (waitsAbandoned || now >= end) {
                job->abandoned = true;
                return std::nullopt;
            }
            job->finished.wait_for(lock,
                                   std::min<std::chrono::steady_clock::duration>(kLook, end - now));
        }
        return std::move(job->result);
    } catch (...) {
        return std::nullopt;
    }
}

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

// Closes its descriptor when it goes, also when the thread meant to use it never started.
struct OwnedDescriptor {
    explicit OwnedDescriptor(int descriptor) : fd(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    OwnedDescriptor& operator=(OwnedDescriptor&&) = delete;
    ~OwnedDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    int fd;
};

// A descriptor and the file's size when it was opened.
struct Opened {
    int fd = -1;
    std::int64_t size = -1;
};

Opened OpenForReading(const std::string& path) {
    // Non-blocking, so that a named pipe cannot hang the open; it fails at the rewind
    // instead. Regular files ignore the flag.
    Opened opened;
    opened.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened.fd < 0) return opened;
    // Opening a folder for reading succeeds here; it is no file all the same.
    struct stat st;
    if (::fstat(opened.fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(opened.fd);
        opened.fd = -1;
        return opened;
    }
    opened.size = static_cast<std::int64_t>(st.st_size);
    return opened;
}

// Closing may wait for the file system too (a user-space one is asked to flush): bounded as
// every other call, and then left to finish alone.
void CloseBounded(int fd) noexcept {
    // Without a thread to be had, the descriptor is closed here as it goes.
    Bounded<int>(
        [own = OwnedDescriptor(fd)]() mutable { return ::close(std::exchange(own.fd, -1)); },
        [](int) {});
}

}  // namespace

char nativeSeparator() noexcept { return '/'; }

void abandonFileWaits(bool abandon) noexcept { waitsAbandoned = abandon; }

bool fileWaitsAbandoned() noexcept { return waitsAbandoned; }

bool isRegularFile(const std::string& path) {
    if (path.empty()) return false;
    const std::optional<bool> regular = Bounded<bool>(
        [path] {
            struct stat st;
            return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
        },
        [](bool) {});
    return regular.value_or(false);
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) : handle_(-1) {
    const std::optional<Opened> opened = Bounded<Opened>([path] { return OpenForReading(path); },
                                                         [](const Opened& late) {
                                                             if (late.fd >= 0) ::close(late.fd);
                                                         });
    if (!opened) {
        stalled_ = true;
        return;
    }
    handle_ = opened->fd;
    size_ = opened->size;
}

ReadOnlyFile::~ReadOnlyFile() {
    if (isOpen()) CloseBounded(static_cast<int>(handle_));
}

bool ReadOnlyFile::isOpen() const noexcept { return handle_ >= 0; }

std::int64_t ReadOnlyFile::size() const noexcept { return isOpen() ? size_ : -1; }

bool ReadOnlyFile::seek(std::int64_t position) noexcept {
    // The position lives in the kernel's open file; no file system is asked.
    return isOpen() &&
           ::lseek(static_cast<int>(handle_), static_cast<off_t>(position), SEEK_SET) >= 0;
}

std::size_t ReadOnlyFile::read(void* buffer, std::size_t count) noexcept {
    if (!isOpen() || stalled_ || count == 0) return 0;
    // A descriptor of its own (sharing the position), closed by the reader, so that closing
    // this file never pulls the descriptor from under a read given up; the read owns its
    // buffer until the kernel lets it return.
    OwnedDescriptor own(::fcntl(static_cast<int>(handle_), F_DUPFD_CLOEXEC, 0));
    if (own.fd < 0) return 0;
    const std::optional<std::vector<char>> data = Bounded<std::vector<char>>(
        [own = std::move(own), count]() mutable {
            std::vector<char> data;
            try {
                data.resize(count);
            } catch (...) {
                return data;
            }
            data.resize(ReadAll(own.fd, data.data(), data.size()));
            // Closed before the caller hears of the read: the file is held by nothing else.
            ::close(std::exchange(own.fd, -1));
            return data;
        },
        [](const std::vector<char>&) {});
    if (!data) {
        stalled_ = true;
        return 0;
    }
    std::memcpy(buffer, data->data(), data->size());
    return data->size();
}

std::vector<std::string> folderEntryBytes(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}
