#pragma once

// The application's one place for errors raised in handlers: a command, a tick, a
// window's creation or destruction. It shows the message and lets the program go on.

#include <exception>
#include <functional>
#include <string>

// Shows an error message; the program's default is a message box. Tests install a
// recorder. Returns the previous reporter.
using ErrorReporter = std::function<void(const std::string& message)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

void ReportError(const std::string& message);

// Runs handler; an exception it raises is reported and goes no further. Qt does not let
// exceptions cross its event loop, so every handler runs through this.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}
