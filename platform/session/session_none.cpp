// Platforms without Windows' session messages: the desktop ends the program with a signal
// (platform/quit_signals), and a program started from a terminal already writes there.

#include <cstdlib>

#include "session.h"

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

struct SessionWatch::Impl {};

SessionWatch::SessionWatch(Handlers) {}

SessionWatch::~SessionWatch() = default;

bool answerSessionMessage(const void*, std::intptr_t*) { return false; }

void useParentConsole() {}

bool desktopNamedInEnvironment() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }

std::string ownProgramFile(const char* argv0) { return argv0 ? argv0 : ""; }
