#pragma once

// The core's errors: a kind and its arguments, for the GUI to word in the user's language,
// and the system's English text as what(). Plain C++, no Qt.

#include <stdexcept>
#include <string>
#include <vector>

enum class ErrorKind {
    FileOpen,          // the file's name
    InvalidInteger,    // the text
    SetValue,          // the setting's name
    GetValue,          // the setting's name
    ValueType,         // the setting's name
    StreamRead,        //
    ZeroByteRate,      //
    PlayingTimeRange,  // the size in bytes, the bytes per second
    Unknown,           // anything that is no Error
};

class Error : public std::runtime_error {
public:
    explicit Error(ErrorKind kind, std::vector<std::string> arguments = {});

    ErrorKind kind() const noexcept { return kind_; }
    const std::vector<std::string>& arguments() const noexcept { return arguments_; }

    // The kind's English text, its arguments as %1 and %2.
    static const char* englishText(ErrorKind kind) noexcept;

private:
    ErrorKind kind_;
    std::vector<std::string> arguments_;
};
