#include "core/wavsound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/timetext.h"
#include "sound_output.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "wide_text.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>
#endif

namespace {

std::uint16_t readU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int32_t readI32(const unsigned char* p) {
    const std::uint32_t u =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

std::array<char, 4> readTag(const unsigned char* p) {
    return {static_cast<char>(p[0]), static_cast<char>(p[1]), static_cast<char>(p[2]),
            static_cast<char>(p[3])};
}

bool tagIs(const std::array<char, 4>& tag, const char (&text)[5]) {
    return std::memcmp(tag.data(), text, 4) == 0;
}

// All four checks are made, in this order; any failure makes the header invalid.
bool isHeaderValid(const WavHeader& h) {
    bool result = true;
    if (!tagIs(h.riffTag, "RIFF")) result = false;
    if (!tagIs(h.waveTag, "WAVE")) result = false;
    if (!tagIs(h.formatTag, "fmt ")) result = false;
    if (h.channels != 1 && h.channels != 2) result = false;
    return result;
}

// Playing time of size bytes at bytesPerSecond, in milliseconds.
std::int32_t playingTime(std::int64_t size, std::int32_t bytesPerSecond) {
    if (bytesPerSecond == 0)
        throw DivisionByZeroError("Division by zero: the WAV header gives 0 bytes per second");
    const std::int64_t scaled = size * 1000;
    const double ms =
        roundHalfEven(static_cast<double>(scaled) / static_cast<double>(bytesPerSecond));
    if (!(ms >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          ms <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw RangeError(
            "Range check error: the WAV sound's playing time does not fit "
            "32 bits (" +
            std::to_string(size) + " bytes at " + std::to_string(bytesPerSecond) +
            " bytes per second)");
    return static_cast<std::int32_t>(ms);
}

[[noreturn]] void throwOpenError(const std::string& fileName) {
    throw FileOpenError("Unable to open file \"" + fileName + "\"");
}

}  // namespace

// --- file stream -------------------------------------------------------------------

#ifdef _WIN32

FileStream::FileStream(const std::string& fileName) {
    // Exclusive read access: no other program can open the file while it is loaded.
    handle_ = CreateFileW(utf8ToWide(fileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throwOpenError(fileName);
}

FileStream::~FileStream() { CloseHandle(handle_); }

std::int64_t FileStream::size() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_, &size)) throw ReadError("Stream read error");
    return size.QuadPart;
}

void FileStream::seek(std::int64_t position) {
    LARGE_INTEGER to;
    to.QuadPart = position;
    if (!SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN)) throw ReadError("Stream read error");
}

std::size_t FileStream::read(void* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(handle_, static_cast<char*>(buffer) + done, chunk, &got, nullptr) || got == 0)
            break;
        done += got;
    }
    return done;
}

#else

FileStream::FileStream(const std::string& fileName) {
    // Non-blocking, so that a named pipe cannot hang the open; it fails at the rewind
    // instead. Regular files ignore the flag.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throwOpenError(fileName);
    // Opening a folder for reading succeeds here; it is no file all the same.
    struct stat st;
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd_);
        throwOpenError(fileName);
    }
}

FileStream::~FileStream() { ::close(fd_); }

std::int64_t FileStream::size() const {
    struct stat st;
    if (::fstat(fd_, &st) != 0) throw ReadError("Stream read error");
    return static_cast<std::int64_t>(st.st_size);
}

void FileStream::seek(std::int64_t position) {
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0)
        throw ReadError("Stream read error");
}

std::size_t FileStream::read(void* buffer, std::size_t count) {
    // One read for the whole request; the loop only continues a read the kernel cut short.
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

#endif

// --- memory stream -----------------------------------------------------------------

void MemoryStream::seek(std::int64_t position) {
    position_ = static_cast<std::size_t>(std::max<std::int64_t>(position, 0));
}

std::size_t MemoryStream::read(void* buffer, std::size_t count) {
    if (position_ >= size_) return 0;
    const std::size_t n = std::min(count, size_ - position_);
    std::memcpy(buffer, data_.get() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::clear() {
    size_ = 0;
    position_ = 0;
}

void MemoryStream::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    // The old contents are not kept: every caller overwrites the whole buffer.
    data_ = std::make_unique_for_overwrite<unsigned char[]>(capacity);
    capacity_ = capacity;
}

void MemoryStream::loadFromStream(Stream& source) {
    source.seek(0);
    const std::int64_t size = source.size();
    if (size < 0 || static_cast<std::uint64_t>(size) > std::numeric_limits<std::size_t>::max())
        throw ReadError("Stream read error");
    const auto count = static_cast<std::size_t>(size);
    reserve(count);
    size_ = count;
    if (source.read(data_.get(), count) != count) {
        size_ = 0;
        throw ReadError("Stream read error");
    }
    position_ = std::min(position_, size_);
}

// --- header ------------------------------------------------------------------------

WavHeader WavHeader::fromBytes(const unsigned char* b) {
    WavHeader h;
    h.riffTag = readTag(b + 0);
    h.fileSize = readI32(b + 4);
    h.waveTag = readTag(b + 8);
    h.formatTag = readTag(b + 12);
    h.formatSize = readI32(b + 16);
    h.formatCode = readU16(b + 20);
    h.channels = readU16(b + 22);
    h.sampleRate = readI32(b + 24);
    h.bytesPerSecond = readI32(b + 28);
    h.blockAlign = readU16(b + 32);
    h.bitsPerSample = readU16(b + 34);
    h.dataTag = readTag(b + 36);
    h.dataSize = readI32(b + 40);
    return h;
}

// --- the sound ---------------------------------------------------------------------

void WavSound::loadFromFile(const std::string& path) {
    FileStream file(path);  // closed on every way out, errors included
    loadFromStream(file);
}

void WavSound::loadFromStream(Stream& source) {
    durationMs_ = 0;
    if (image_)
        image_->clear();
    else
        image_ = std::make_unique<MemoryStream>();
    try {
        image_->loadFromStream(source);
    } catch (...) {
        image_.reset();
        throw;
    }
    if (image_->size() < static_cast<std::int64_t>(WavHeader::kSize)) {
        image_.reset();
        return;
    }
    unsigned char bytes[WavHeader::kSize];
    image_->seek(0);
    image_->read(bytes, sizeof bytes);
    image_->seek(0);
    header_ = WavHeader::fromBytes(bytes);
    if (!isHeaderValid(header_)) {
        image_.reset();
        return;
    }
    try {
        durationMs_ = playingTime(image_->size(), header_.bytesPerSecond);
    } catch (...) {
        image_.reset();
        throw;
    }
}

void WavSound::play(SoundOutput& output) const {
    if (durationMs_ != 0 && image_)
        output.playImage(image_->memory(), static_cast<std::size_t>(image_->size()));
}

// --- the player --------------------------------------------------------------------

void WavPlayer::play(const std::string& path) const {
    WavSound sound;
    // Back to the default cursor whatever happens; the error itself goes on unchanged.
    struct CursorGuard {
        BusyCursor* cursor;
        ~CursorGuard() {
            if (cursor) cursor->setDefault();
        }
    } guard{cursor_};
    if (cursor_) cursor_->setBusy();
    sound.loadFromFile(path);
    if (output_) sound.play(*output_);
}
