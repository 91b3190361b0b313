#pragma once

// The program's place in the user's Windows session and console; elsewhere none of this
// does anything.
//
// While a SessionWatch lives, a named mutex per user says that a copy runs, and a hidden
// top-level window of the program's own takes the messages Windows and the installer send
// to a program, whether or not it shows a window of its own (Qt's helper windows hand
// them to DefWindowProc). The window lives on a thread of its own, so it answers while
// the program's thread is busy (a sound plays synchronously there):
// - WM_CLOSE (the installer, taskkill without /f) asks the program to end like "E&xit";
//   a setup that gave up waiting withdraws its request again;
// - at the end of the session WM_QUERYENDSESSION silences the program and is answered
//   yes; WM_ENDSESSION has its exit run on the program's thread (it stores the settings),
//   and returns; the process then ends with status 0. Windows may end a process as soon as
//   it has answered, so nothing may be left to do by then. A logoff that another program
//   refused comes as WM_ENDSESSION with FALSE: the silence is taken back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class SessionWatch {
public:
    struct Handlers {
        // From the watch's thread; each must return at once. close asks the program to
        // end like "E&xit" (the exit follows after the event loop); closeWithdrawn takes
        // that back when the loop has not ended yet; interrupt silences what may hold the
        // program's thread (the sound) before the session's end, and interruptWithdrawn
        // takes that back when the end was called off.
        std::function<void()> close;
        std::function<void()> closeWithdrawn;
        std::function<void()> interrupt;
        std::function<void()> interruptWithdrawn;
        // What the program stores at its end, on the program's thread, inside whatever
        // loop runs there (a modal dialog's, a message box's, the file dialog's). The process
        // ends right after it, once the session's end has its answer, with its windows and
        // their loops as they are: what a dialog holds goes as with Cancel.
        std::function<void()> sessionEnd;
    };
    // Made on the program's thread.
    explicit SessionWatch(Handlers handlers);
    ~SessionWatch();
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The session's messages that Windows sends to the program's other top-level windows (the
// toolkit's), answered for them on the program's thread: yes to the question, and nothing
// done at the end itself, which the watch's window runs. A toolkit that ended its loops and
// closed its windows there would take seconds per shown window and leave the watch waiting.
// True when message (a MSG) was one of them, with its answer in result; false elsewhere.
bool answerSessionMessage(const void* message, std::intptr_t* result);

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
