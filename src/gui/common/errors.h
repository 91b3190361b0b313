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

// A message that holds nothing up: a box of its own, not modal, that the program runs on
// beside. Tests install a recorder, which hears the next failure to write the settings;
// returns the previous one.
void showNoticeBox(const QString& message);
ErrorReporter setNoticeReporter(ErrorReporter reporter);

// What guardedWrite tells of each write to the settings.
void settingsWritten();
void settingsNotWritten(const std::exception& error);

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

// Runs write, which stores something in the settings, and tells whether it did. A settings
// file that cannot be written (read-only, a full disk) is said once, without a modal box,
// so that neither the start, the bus nor the tray waits for anyone; its further failures go
// to stderr, until a write succeeds again.
template <typename Write>
bool guardedWrite(Write&& write) noexcept {
    try {
        write();
    } catch (const std::exception& e) {
        settingsNotWritten(e);
        return false;
    } catch (...) {
        settingsNotWritten(Error(ErrorKind::Unknown));
        return false;
    }
    settingsWritten();
    return true;
}
