#include "app/quitsignals.h"

#include <atomic>

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>

#include <sys/socket.h>
#endif

#include "sound_output.h"

namespace {

std::atomic<bool> quitAsked{false};
std::atomic<SoundOutput*> quitSound{nullptr};

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

// Only what is safe in a signal handler: atomics and a write to a socket.
void onQuitSignal(int) {
    quitAsked = true;
    if (SoundOutput* sound = quitSound.load()) sound->stop();
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}
#endif

}  // namespace

void installQuitSignals() {
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
#endif
}

void setQuitSound(SoundOutput* sound) {
    quitSound = sound;
    if (sound && quitAsked) sound->stop();
}

void watchQuitSignals([[maybe_unused]] QObject* parent) {
#ifdef Q_OS_UNIX
    if (signalPipe[1] < 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        // Ends the running loop and any nested one (a message box, the about box); quit()
        // would do nothing before exec() runs, as during start-up.
        QCoreApplication::exit(0);
    });
#endif
}

bool quitRequested() { return quitAsked; }

void requestQuit() {
    quitAsked = true;
    if (SoundOutput* sound = quitSound.load()) sound->stop();
    QCoreApplication::exit(0);
}
