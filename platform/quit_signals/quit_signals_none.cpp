// No quit signals here: the session's messages reach the program through platform/session.

#include "quit_signals.h"

int catchQuitSignals(void (*)() noexcept) { return -1; }

void drainQuitSignals(int) noexcept {}
