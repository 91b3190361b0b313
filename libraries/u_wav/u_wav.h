#pragma once

// The alarm sound player: reads a WAV file whole, checks its header and plays it to its end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class SoundOutput;

// Shows the program as busy while a sound loads and plays.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void SetBusy() = 0;
    virtual void SetDefault() = 0;
};

// Where WAV_Play hands its image and how it shows that it is busy. The program installs
// the system's; tests a recorder. Null means: nothing is played / no cursor is shown.
void WAV_SetOutput(SoundOutput* output);
void WAV_SetBusyCursor(BusyCursor* cursor);

// Plays the WAV file at path A to its end. Throws "Unable to open file "A"" when the file
// cannot be opened; a file that fails the header check is silently not played.
void WAV_Play(const std::string& A);

// The errors the player raises; all reach the caller unchanged.
class EFOpenError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class EReadError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class EDivByZero : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class ERangeError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A readable stream that can be repositioned.
class TStream {
public:
    virtual ~TStream() = default;
    virtual std::int64_t Size() = 0;
    virtual void Seek(std::int64_t position) = 0;  // from the start
    // Reads up to count bytes; fewer only at the end of the stream.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
};

// A file opened for reading only; closed when the object goes. Throws EFOpenError
// "Unable to open file "<path>"" when the path is not a file that can be read.
class TFileStream final : public TStream {
public:
    explicit TFileStream(const std::string& fileName);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    std::int64_t Size() override;
    void Seek(std::int64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;

private:
#ifdef _WIN32
    void* handle_;
#else
    int fd_;
#endif
};

// A growable in-memory byte buffer with a read position.
class TMemoryStream final : public TStream {
public:
    std::int64_t Size() override { return static_cast<std::int64_t>(size_); }
    void Seek(std::int64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;

    std::int64_t Position() const { return static_cast<std::int64_t>(position_); }
    const unsigned char* Memory() const { return data_.get(); }
    // Size and position back to 0.
    void Clear();
    // Rewinds source, sizes the buffer to the source's size and reads that many bytes;
    // throws EReadError "Stream read error" when the source yields fewer. The buffer's
    // own position is left alone.
    void LoadFromStream(TStream& source);

private:
    void Reserve(std::size_t capacity);

    // Left uninitialised on growth: the bytes are overwritten by the load that follows.
    std::unique_ptr<unsigned char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t position_ = 0;
};

// The first 44 bytes of a canonical RIFF/WAVE file, all numbers little-endian.
struct TWAVHeader {
    static constexpr std::size_t kSize = 44;

    std::array<char, 4> RiffHeader{};
    std::int32_t FileSize = 0;
    std::array<char, 4> WaveHeader{};
    std::array<char, 4> FormatHeader{};
    std::int32_t FormatSize = 0;
    std::uint16_t FormatCode = 0;
    std::uint16_t ChannelNumber = 0;
    std::int32_t SampleRate = 0;
    std::int32_t BytesPerSecond = 0;
    std::uint16_t BytesPerSample = 0;
    std::uint16_t BitsPerSample = 0;
    std::array<char, 4> DataHeader{};
    std::int32_t DataSize = 0;

    // Decodes the record field by field from kSize bytes.
    static TWAVHeader FromBytes(const unsigned char* bytes);
};

// One WAV sound: loaded whole into memory, checked, played once.
class TWAV {
public:
    std::string Name;
    std::unique_ptr<TMemoryStream> M;  // the whole file image, or none
    TWAVHeader Header;
    std::int32_t Duration = 0;  // milliseconds; 0: nothing playable is loaded

    explicit TWAV(std::string AName);  // Create
    ~TWAV();                           // Destroy
    TWAV(const TWAV&) = delete;
    TWAV& operator=(const TWAV&) = delete;

    void LoadFromFile(const std::string& AFName);
    void LoadFromStream(TStream& A);
    // Hands the whole image to the installed output when Duration is not 0.
    void Play();
};
