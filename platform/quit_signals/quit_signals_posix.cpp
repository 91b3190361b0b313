// The handler writes a byte to one end of a socket pair; the event loop watches the other.

#include <initializer_list>
#include <signal.h>
#include <unistd.h>

#include <sys/socket.h>

#include "quit_signals.h"

namespace {

int signalPipe[2] = {-1, -1};
void (*handler)() noexcept = nullptr;

// Only what is safe in a signal handler.
void onQuitSignal(int) {
    if (handler) handler();
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

int catchQuitSignals(void (*onSignal)() noexcept) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return -1;
    handler = onSignal;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
    return signalPipe[1];
}

void drainQuitSignals(int descriptor) noexcept {
    char bytes[16];
    while (::read(descriptor, bytes, sizeof bytes) > 0) {
    }
}
