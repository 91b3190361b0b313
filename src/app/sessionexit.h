#pragma once

// The program's exit after its event loop, which the end of a Windows session also runs,
// from inside the loop: Windows ends the process as soon as the program has answered, so
// the sound path has to be stored by then, once and in the usual order. A message the
// exit reports comes once, though both windows store the same settings.

#include <functional>
#include <memory>

class SessionWatch;

class SessionExit {
public:
    // From here on a WM_CLOSE (the installer, taskkill) ends the program like "E&xit"
    // (and a setup that gave up takes it back), and the end of the session silences the
    // sound and runs exit; a logoff called off lets the sound play again.
    explicit SessionExit(std::function<void()> exit);
    ~SessionExit();
    SessionExit(const SessionExit&) = delete;
    SessionExit& operator=(const SessionExit&) = delete;

    // Runs the exit unless it has run already.
    void run();

private:
    std::function<void()> exit_;
    bool done_ = false;
    std::unique_ptr<SessionWatch> watch_;
};
