#pragma once

// The program's place in the user's Windows session and console; elsewhere none of this
// does anything.
//
// While a SessionWatch lives, a named mutex per user says that a copy runs, and a hidden
// top-level window of the program's own takes the messages Windows and the installer send
// to a program, whether or not it shows a window of its own (Qt's helper windows hand
// them to DefWindowProc):
// - WM_CLOSE (the installer, taskkill without /f) asks the program to end like "E&xit";
// - at the end of the session WM_QUERYENDSESSION is answered yes, and WM_ENDSESSION runs
//   the program's whole exit inside the message: Windows ends the process as soon as its
//   windows have answered it.

#include <functional>
#include <memory>
#include <string>

class SessionWatch {
public:
    // close ends the event loop; the exit then follows as after "E&xit". sessionEnd is the
    // exit itself; once it has run, the process ends there, with status 0 (the call stack
    // below it may hold loops of windows it destroyed).
    SessionWatch(std::function<void()> close, std::function<void()> sessionEnd);
    ~SessionWatch();
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A program without a console of its own (Windows' GUI programs) writes to the console of
// the one that started it, as when typed in cmd; standard streams already redirected to a
// file or a pipe stay where they are.
void useParentConsole();

// The environment names a desktop to open windows on: DISPLAY or WAYLAND_DISPLAY is set
// where the desktop is a server to connect to; always on Windows, which has its own.
bool desktopNamedInEnvironment();

// The program's own file (UTF-8): on Windows the module's path, since argv[0] has been
// through the ANSI code page, which may not hold its folder's name; elsewhere argv0.
std::string ownProgramFile(const char* argv0);
