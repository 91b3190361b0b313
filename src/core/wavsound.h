#pragma once

// The alarm sound: a WAV file's chunks found and checked, then the file played to its end
// through the platform's sound output, which reads it in blocks. Plain C++, no Qt.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/error.h"

class ReadOnlyFile;
class SoundOutput;

// Shows the program as busy while a sound loads and plays.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void setBusy() = 0;
    virtual void setDefault() = 0;
};

// Plays WAV files through an output, showing a busy cursor meanwhile. The program hands
// it the system's output; tests a recorder. Null means: nothing is played / no cursor.
class WavPlayer {
public:
    explicit WavPlayer(SoundOutput* output = nullptr, BusyCursor* cursor = nullptr)
        : output_(output), cursor_(cursor) {}

    // Plays the WAV file at path to its end. Throws "Unable to open file "path"" when the
    // file cannot be opened; a file that fails the header check is silently not played.
    void play(const std::string& path) const;

private:
    SoundOutput* output_;
    BusyCursor* cursor_;
};

// The errors the player raises; all reach the caller unchanged.
class FileOpenError : public Error {
public:
    explicit FileOpenError(const std::string& fileName) : Error(ErrorKind::FileOpen, {fileName}) {}
};
class ReadError : public Error {
public:
    ReadError() : Error(ErrorKind::StreamRead) {}
};
class DivisionByZeroError : public Error {
public:
    DivisionByZeroError() : Error(ErrorKind::ZeroByteRate) {}
};
class RangeError : public Error {
public:
    RangeError(std::int64_t size, std::int32_t bytesPerSecond)
        : Error(ErrorKind::PlayingTimeRange,
                {std::to_string(size), std::to_string(bytesPerSecond)}) {}
};

// A readable stream that can be repositioned.
class Stream {
public:
    virtual ~Stream() = default;
    virtual std::int64_t size() const = 0;
    virtual void seek(std::int64_t position) = 0;  // from the start
    // Reads up to count bytes; fewer only at the end of the stream.
    virtual std::size_t read(void* buffer, std::size_t count) = 0;
    // Whether the source stopped giving anything (a stalled file system) and reads no more.
    virtual bool stalled() const { return false; }
};

// A file opened for reading only; closed when the object goes. Throws FileOpenError
// "Unable to open file "<path>"" when the path is not a file that can be read. An open
// the file system did not answer within 2 s leaves the stream closed and stalled.
class FileStream final : public Stream {
public:
    explicit FileStream(const std::string& fileName);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    std::int64_t size() const override;
    void seek(std::int64_t position) override;
    std::size_t read(void* buffer, std::size_t count) override;
    bool stalled() const override;
    bool isOpen() const;

private:
    std::unique_ptr<ReadOnlyFile> file_;
};

// The first 44 bytes of a canonical RIFF/WAVE file, all numbers little-endian. A file
// whose chunks lie otherwise is described by the same record, its fields taken from the
// "fmt " and "data" chunks wherever they are.
struct WavHeader {
    static constexpr std::size_t kSize = 44;

    std::array<char, 4> riffTag{};
    std::int32_t fileSize = 0;
    std::array<char, 4> waveTag{};
    std::array<char, 4> formatTag{};
    std::int32_t formatSize = 0;
    std::uint16_t formatCode = 0;
    std::uint16_t channels = 0;
    std::int32_t sampleRate = 0;
    std::int32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::array<char, 4> dataTag{};
    std::int32_t dataSize = 0;

    // Decodes the record field by field from kSize bytes.
    static WavHeader fromBytes(const unsigned char* bytes);
};

// One WAV sound: its chunks found and checked, its playing time worked out, played once.
// The source stays open and is read while the sound plays.
class WavSound {
public:
    WavSound() = default;
    WavSound(const WavSound&) = delete;
    WavSound& operator=(const WavSound&) = delete;

    // Holds the file open, without sharing it, until the next load or the end. A file
    // whose open stalled loads nothing (said on stderr), as one whose reads stall plays
    // nothing further.
    void loadFromFile(const std::string& path);
    // The source must outlive the sound's play().
    void loadFromStream(Stream& source);
    // Hands the whole file to output when a playable sound is loaded; throws ReadError
    // "Stream read error" afterwards when the source gave fewer bytes than its size.
    void play(SoundOutput& output) const;

    bool loaded() const { return source_ != nullptr; }  // the checks passed
    std::int64_t size() const { return size_; }
    const WavHeader& header() const { return header_; }
    std::int32_t durationMs() const { return durationMs_; }  // 0: nothing playable loaded

private:
    std::unique_ptr<FileStream> file_;
    Stream* source_ = nullptr;
    std::int64_t size_ = 0;
    WavHeader header_;
    std::int32_t durationMs_ = 0;
};
