#pragma once

// The system's requests to end the program: a logout (SIGTERM), a closed terminal (SIGHUP)
// and Ctrl+C (SIGINT) on POSIX. Windows sends window messages instead (platform/session),
// and there nothing is caught here.

// Catches the quit signals from now on: each one calls onSignal inside the signal handler
// (it may only touch lock-free atomics and do what is safe there) and makes the returned
// descriptor readable, for the event loop to watch. -1 when there is nothing to watch.
int catchQuitSignals(void (*onSignal)() noexcept);

// Empties the descriptor once it has become readable.
void drainQuitSignals(int descriptor) noexcept;
