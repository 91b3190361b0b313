/*
 * Loads a whole WAV file into memory, checks its 44-byte header, works out its playing time and
 * hands the complete image to the installed sound output. WAV_Play drives the path: a TFileStream
 * is copied into the TMemoryStream that TWAV owns, the header is decoded from that copy, and Play
 * acts only on a nonzero Duration. Output and cursor are shared globals, so they must be installed
 * before a call to have an effect. Failed opens, short reads and unusable timing throw, while a
 * bad or truncated header just leaves nothing to play.
 */
#include "u_wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "sound_output.h"
#include "u_utils.h"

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

// Borrowed, never deleted here: the installed object must stay alive for as long as sounds may be
// played. The same holds for the cursor.
SoundOutput* gOutput = nullptr;
BusyCursor* gCursor = nullptr;

// Low byte first on any host: 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::int32_t ReadI32(const unsigned char* p) {
    // Assembled unsigned, because shifting a top byte of 0x80 or more into a signed int's sign bit
    // is best avoided; FF FF FF FF comes out as -1.
    const std::uint32_t u =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

std::array<char, 4> ReadTag(const unsigned char* p) {
    return {static_cast<char>(p[0]), static_cast<char>(p[1]), static_cast<char>(p[2]),
            static_cast<char>(p[3])};
}

// The array type admits only literals of four characters plus the terminator, so memcmp cannot run
// past either side. Case and blanks count.
bool TagIs(const std::array<char, 4>& tag, const char (&text)[5]) {
    return std::memcmp(tag.data(), text, 4) == 0;
}

// All four checks are made, in this order; any failure makes the header invalid.
bool IsHeaderValid(TWAVHeader AH) {
    bool result = true;
    if (!TagIs(AH.RiffHeader, "RIFF")) result = false;
    if (!TagIs(AH.WaveHeader, "WAVE")) result = false;
    if (!TagIs(AH.FormatHeader, "fmt ")) result = false;
    if (AH.ChannelNumber != 1 && AH.ChannelNumber != 2) result = false;
    return result;
}

// Playing time of size bytes at bytesPerSecond, in milliseconds.
std::int32_t ComputeDuration(std::int64_t size, std::int32_t bytesPerSecond) {
    // Tested first, since a floating-point division by 0 would not throw by itself.
    if (bytesPerSecond == 0)
        throw EDivByZero("Division by zero: the WAV header gives 0 bytes per second");
    // Multiplied before dividing to keep the milliseconds: 176400 bytes at 88200 per second give
    // 176400000 / 88200 = 2000.
    const std::int64_t scaled = size * 1000;
    const double ms =
        RoundHalfEven(static_cast<double>(scaled) / static_cast<double>(bytesPerSecond));
    // Checked before the cast, which is undefined for a double outside the target's range. Written
    // as a negated "in range" so that a NaN fails too. 3000000 bytes at 1 byte per second would be
    // 3000000000 ms, above 2147483647, and throws.
    if (!(ms >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          ms <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw ERangeError(
            "Range check error: the WAV sound's playing time does not fit "
            "32 bits (" +
            std::to_string(size) + " bytes at " + std::to_string(bytesPerSecond) +
            " bytes per second)");
    return static_cast<std::int32_t>(ms);
}

[[noreturn]] void ThrowOpenError(const std::string& fileName) {
    throw EFOpenError("Unable to open file \"" + fileName + "\"");
}

}  // namespace

// --- file stream -------------------------------------------------------------------

#ifdef _WIN32

TFileStream::TFileStream(const std::string& fileName) {
    // Exclusive read access: no other program can open the file while it is loaded.
    handle_ = CreateFileW(Utf8ToWide(fileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    // Throwing from the constructor means the destructor does not run, so CloseHandle never sees
    // the invalid handle.
    if (handle_ == INVALID_HANDLE_VALUE) ThrowOpenError(fileName);
}

TFileStream::~TFileStream() { CloseHandle(handle_); }

std::int64_t TFileStream::Size() {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_, &size)) throw EReadError("Stream read error");
    return size.QuadPart;
}

void TFileStream::Seek(std::int64_t position) {
    LARGE_INTEGER to;
    to.QuadPart = position;
    if (!SetFilePointerEx(handle_, to, nullptr, FILE_BEGIN)) throw EReadError("Stream read error");
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        // ReadFile takes a 32-bit count, so larger requests go in pieces of at most 1 GiB; a 3 GiB
        // request takes at least three.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD got = 0;
        // Success with 0 bytes is the end of the file. An error ends the loop the same way, and
        // the caller sees only a short count.
        if (!ReadFile(handle_, static_cast<char*>(buffer) + done, chunk, &got, nullptr) || got == 0)
            break;
        done += got;
    }
    return done;
}

#else

TFileStream::TFileStream(const std::string& fileName) {
    // Non-blocking, so that a named pipe cannot hang the open; it fails at the rewind
    // instead. Regular files ignore the flag.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) ThrowOpenError(fileName);
    // Opening a folder for reading succeeds here; it is no file all the same.
    struct stat st;
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd_);
        ThrowOpenError(fileName);
    }
}

TFileStream::~TFileStream() { ::close(fd_); }

std::int64_t TFileStream::Size() {
    struct stat st;
    if (::fstat(fd_, &st) != 0) throw EReadError("Stream read error");
    return static_cast<std::int64_t>(st.st_size);
}

void TFileStream::Seek(std::int64_t position) {
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0)
        throw EReadError("Stream read error");
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
    // One read for the whole request; the loop only continues a read the kernel cut short.
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
        // A signal arrived before any byte was read; nothing is lost by asking again.
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

#endif

// --- memory stream -----------------------------------------------------------------

void TMemoryStream::Seek(std::int64_t position) {
    // A negative position becomes 0. One past the end is kept, and Read then gives 0 bytes.
    position_ = static_cast<std::size_t>(std::max<std::int64_t>(position, 0));
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    if (position_ >= size_) return 0;
    const std::size_t n = std::min(count, size_ - position_);
    std::memcpy(buffer, data_.get() + position_, n);
    position_ += n;
    return n;
}

// Keeps the buffer and its capacity, so that a later load of the same size or less needs no new
// allocation.
void TMemoryStream::Clear() {
    size_ = 0;
    position_ = 0;
}

void TMemoryStream::Reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    // The old contents are not kept: every caller overwrites the whole buffer.
    data_ = std::make_unique_for_overwrite<unsigned char[]>(capacity);
    // Set only after the allocation succeeded: if that throws, the old buffer and its capacity
    // still match.
    capacity_ = capacity;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.Seek(0);
    const std::int64_t size = source.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > std::numeric_limits<std::size_t>::max())
        throw EReadError("Stream read error");
    const auto count = static_cast<std::size_t>(size);
    Reserve(count);
    size_ = count;
    // A source that shrank or failed midway leaves size 0, so the partly filled buffer is never
    // taken for a full image.
    if (source.Read(data_.get(), count) != count) {
        size_ = 0;
        throw EReadError("Stream read error");
    }
    // The old position survives a load but is pulled back to the end when the new content is
    // shorter.
    position_ = std::min(position_, size_);
}

// --- header ------------------------------------------------------------------------

TWAVHeader TWAVHeader::FromBytes(const unsigned char* b) {
    TWAVHeader h;
    h.RiffHeader = ReadTag(b + 0);
    h.FileSize = ReadI32(b + 4);
    h.WaveHeader = ReadTag(b + 8);
    h.FormatHeader = ReadTag(b + 12);
    h.FormatSize = ReadI32(b + 16);
    h.FormatCode = ReadU16(b + 20);
    h.ChannelNumber = ReadU16(b + 22);
    h.SampleRate = ReadI32(b + 24);
    h.BytesPerSecond = ReadI32(b + 28);
    h.BytesPerSample = ReadU16(b + 32);
    h.BitsPerSample = ReadU16(b + 34);
    h.DataHeader = ReadTag(b + 36);
    h.DataSize = ReadI32(b + 40);
    return h;
}

// --- the sound ---------------------------------------------------------------------

TWAV::TWAV(std::string AName) : Name(std::move(AName)) {}

TWAV::~TWAV() = default;

void TWAV::LoadFromFile(const std::string& AFName) {
    TFileStream file(AFName);  // closed on every way out, errors included
    LoadFromStream(file);
}

void TWAV::LoadFromStream(TStream& A) {
    // Cleared before anything can fail, so that every early return or throw below leaves Duration
    // at 0 and Play does nothing.
    Duration = 0;
    if (M)
        M->Clear();
    else
        M = std::make_unique<TMemoryStream>();
    try {
        M->LoadFromStream(A);
    } catch (...) {
        M.reset();
        throw;
    }
    // Too short to hold a header: dropped quietly, without an error. This also guarantees that the
    // read below fills all of bytes.
    if (M->Size() < static_cast<std::int64_t>(TWAVHeader::kSize)) {
        M.reset();
        return;
    }
    unsigned char bytes[TWAVHeader::kSize];
    M->Seek(0);
    M->Read(bytes, sizeof bytes);
    M->Seek(0);
    Header = TWAVHeader::FromBytes(bytes);
    if (!IsHeaderValid(Header)) {
        M.reset();
        return;
    }
    try {
        // Counts the whole image, the 44 header bytes included, rather than trusting the header's
        // DataSize.
        Duration = ComputeDuration(M->Size(), Header.BytesPerSecond);
    } catch (...) {
        M.reset();
        throw;
    }
}

// Passes a pointer into M's buffer, header included; it is valid only until M is reloaded or
// destroyed.
void TWAV::Play() {
    if (Duration != 0 && M && gOutput)
        gOutput->PlayImage(M->Memory(), static_cast<std::size_t>(M->Size()));
}

// --- entry -------------------------------------------------------------------------

void WAV_SetOutput(SoundOutput* output) { gOutput = output; }

void WAV_SetBusyCursor(BusyCursor* cursor) { gCursor = cursor; }

void WAV_Play(const std::string& A) {
    TWAV wav(A);
    // Back to the default cursor whatever happens; the error itself goes on unchanged.
    struct CursorGuard {
        // Declared after wav, so it is destroyed first: the cursor is restored before the sound's
        // memory is released. It also exists before SetBusy, so a throw there is covered too.
        ~CursorGuard() {
            if (gCursor) gCursor->SetDefault();
        }
    } guard;
    if (gCursor) gCursor->SetBusy();
    wav.LoadFromFile(A);
    wav.Play();
}
