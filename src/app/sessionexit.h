#pragma once

// The program's exit after its event loop, which the end of a Windows session also runs,
// from inside the loop: Windows ends the process as soon as the program has answered, so
// the settings have to be stored by then, once and in the usual order. A message the
// exit reports comes once, though both windows store the same settings.

#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class SessionWatch;

class SessionExit {
public:
    // From here on a WM_CLOSE (the installer, taskkill) ends the program like "E&xit"
    // (and a setup that gave up takes it back), and the end of the session silences the
    // sound and runs store, leaving the windows and the loops of any open dialog to the
    // process's end (closing each takes time the session does not give); a logoff called
    // off lets the sound play again. The exit after the event loop runs store and then
    // takeDown, which closes the windows.
    explicit SessionExit(std::function<void()> store, std::function<void()> takeDown = {});
    ~SessionExit();
    SessionExit(const SessionExit&) = delete;
    SessionExit& operator=(const SessionExit&) = delete;

    // Runs the exit, each part unless it has run already.
    void run();

private:
    void runStore();
    // Runs part with each message it reports said once.
    static void reportingOnce(const std::function<void()>& part);

    std::function<void()> store_;
    std::function<void()> takeDown_;
    bool stored_ = false;
    bool takenDown_ = false;
    std::unique_ptr<QAbstractNativeEventFilter> sessionMessages_;
    std::unique_ptr<SessionWatch> watch_;
};
