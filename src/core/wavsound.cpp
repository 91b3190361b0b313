#include "core/wavsound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/timetext.h"
#include "file_access.h"
#include "sound_output.h"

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
    if (bytesPerSecond == 0) throw DivisionByZeroError();
    const std::int64_t scaled = size * 1000;
    const double ms =
        roundHalfEven(static_cast<double>(scaled) / static_cast<double>(bytesPerSecond));
    if (!(ms >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
          ms <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw RangeError(size, bytesPerSecond);
    return static_cast<std::int32_t>(ms);
}

}  // namespace

// --- file stream -------------------------------------------------------------------

FileStream::FileStream(const std::string& fileName)
    : file_(std::make_unique<ReadOnlyFile>(fileName)) {
    if (!file_->isOpen() && !file_->stalled()) throw FileOpenError(fileName);
}

FileStream::~FileStream() = default;

bool FileStream::isOpen() const { return file_->isOpen(); }

std::int64_t FileStream::size() const {
    const std::int64_t size = file_->size();
    if (size < 0) throw ReadError();
    return size;
}

void FileStream::seek(std::int64_t position) {
    if (!file_->seek(position)) throw ReadError();
}

std::size_t FileStream::read(void* buffer, std::size_t count) { return file_->read(buffer, count); }

bool FileStream::stalled() const { return file_->stalled(); }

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

namespace {

// As a device that takes nothing: the sound ends, and the program goes on. A wait ended by
// the program's end is no stall to speak of.
void sayStalled() {
    if (fileWaitsAbandoned()) return;
    std::fprintf(stderr,
                 "quorle: the sound is given up: the sound file has given nothing for 2 s\n");
}

// A file of tiny chunks must not keep the load reading: beyond this many the chunks
// looked for count as missing.
constexpr int kMaxChunks = 4096;

[[noreturn]] void throwReadError() { throw ReadError(); }

// Exactly count bytes at offset, which the source's size promises.
void readExactly(Stream& source, std::int64_t offset, unsigned char* buffer, std::size_t count) {
    source.seek(offset);
    if (source.read(buffer, count) != count) throwReadError();
}

// The output's reads of the source; a shortfall is remembered for the caller, since the
// output itself never throws.
class StreamImage final : public SoundImage {
public:
    StreamImage(Stream& source, std::int64_t size) : source_(source), size_(size) {}

    std::int64_t size() const noexcept override { return size_; }
    std::size_t readAt(std::int64_t offset, void* buffer, std::size_t count) noexcept override {
        if (offset < 0 || offset >= size_) return 0;
        count = static_cast<std::size_t>(
            std::min<std::int64_t>(static_cast<std::int64_t>(count), size_ - offset));
        try {
            // Reads mostly follow each other: no seek between them.
            if (offset != position_) source_.seek(offset);
            const std::size_t got = source_.read(buffer, count);
            position_ = offset + static_cast<std::int64_t>(got);
            if (got < count) shortfall = true;
            if (source_.stalled()) stalled = true;
            return got;
        } catch (...) {
            position_ = -1;
            shortfall = true;
            return 0;
        }
    }

    bool shortfall = false;
    bool stalled = false;

private:
    Stream& source_;
    const std::int64_t size_;
    std::int64_t position_ = -1;
};

}  // namespace

void WavSound::loadFromFile(const std::string& path) {
    source_ = nullptr;
    file_.reset();  // the earlier file is let go before the next one is held
    file_ = std::make_unique<FileStream>(path);
    if (!file_->isOpen()) {  // the open was given up
        file_.reset();
        sayStalled();
        return;
    }
    try {
        loadFromStream(*file_);
    } catch (...) {
        const bool stalled = file_->stalled();
        file_.reset();  // closed on every way out, errors included
        if (!stalled) throw;
        sayStalled();  // a file system that stopped answering is no broken file
        return;
    }
    if (!source_) file_.reset();
}

// The chunks are read by their ids in any order; unknown ones are skipped (an odd size
// has a pad byte). The checks are those of the canonical header: "RIFF", "WAVE", a "fmt "
// chunk, and one or two channels. The playing time is the whole file's, as ever.
void WavSound::loadFromStream(Stream& source) {
    durationMs_ = 0;
    source_ = nullptr;
    source.seek(0);
    size_ = source.size();
    if (size_ < static_cast<std::int64_t>(WavHeader::kSize)) return;

    // The canonical record, filled from wherever the chunks are.
    unsigned char record[WavHeader::kSize] = {};
    readExactly(source, 0, record, 12);
    bool haveFormat = false;
    bool haveData = false;
    std::int64_t at = 12;
    for (int n = 0; n < kMaxChunks && at + 8 <= size_ && !(haveFormat && haveData); ++n) {
        unsigned char chunk[8];
        readExactly(source, at, chunk, sizeof chunk);
        const std::uint32_t length = static_cast<std::uint32_t>(readI32(chunk + 4));
        if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
            // The record's 16 bytes of format, however long the chunk says it is.
            if (at + 8 + 16 > size_) break;
            std::memcpy(record + 12, chunk, 8);
            readExactly(source, at + 8, record + 20, 16);
            haveFormat = true;
        } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
            std::memcpy(record + 36, chunk, 8);
            haveData = true;
        }
        at += 8 + static_cast<std::int64_t>(length) + (length & 1);
    }
    header_ = WavHeader::fromBytes(record);
    if (!isHeaderValid(header_)) return;
    durationMs_ = playingTime(size_, header_.bytesPerSecond);
    source_ = &source;
}

void WavSound::play(SoundOutput& output) const {
    if (durationMs_ == 0 || !source_) return;
    StreamImage image(*source_, size_);
    output.play(image);
    if (image.stalled) {
        sayStalled();
        return;
    }
    if (image.shortfall) throwReadError();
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
