/*
 * Runs the exit callback once, whether the session watch or the owner calls run() first.
 */
#include "quorle/session_exit.h"

#include <utility>

#include "quorle/quit_signals.h"
#include "session.h"

SessionExit::SessionExit(std::function<void()> exit)
    : exit_(std::move(exit)),
      watch_(std::make_unique<SessionWatch>([] { RequestQuit(); }, [this] { run(); })) {}

SessionExit::~SessionExit() = default;

void SessionExit::run() {
    if (done_) return;
    // Set before the call, so a nested run() returns at once.
    done_ = true;
    exit_();
}
