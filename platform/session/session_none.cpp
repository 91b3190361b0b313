// Platforms without Windows' session messages: the desktop ends the program with a signal
// (src/quorle/quit_signals.h), and a program started from a terminal already writes there.

#include "session.h"

struct SessionWatch::Impl {};

SessionWatch::SessionWatch(std::function<void()>, std::function<void()>) {}

SessionWatch::~SessionWatch() = default;

void useParentConsole() {}

std::string ownProgramFile(const char* argv0) { return argv0 ? argv0 : ""; }
