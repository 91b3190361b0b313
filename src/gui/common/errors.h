#pragma once

// The application's one place for errors raised in handlers: a command, a tick, a
// window's creation or destruction. It shows the message and lets the program go on.

#include <exception>
#include <functional>

#include <QString>

#include "core/error.h"

// Shows an error message in the user's language; the default is a message box. The
// program adds its own rules, tests install a recorder. Returns the previous reporter.
using ErrorReporter = std::function<void(const QString& message)>;
ErrorReporter setErrorReporter(ErrorReporter reporter);

// The error worded by gui/errortext.h.
void reportError(const std::exception& error);

// The message box itself; while one is open, a further message goes to stderr instead.
void showErrorBox(const QString& message);

// Runs handler; an exception it raises is reported and goes no further. Qt does not let
// exceptions cross its event loop, so every handler runs through this.
template <typename Handler>
void guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& e) {
        reportError(e);
    } catch (...) {
        reportError(Error(ErrorKind::Unknown));
    }
}
