#include "app/quitsignals.h"

#include <atomic>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "quit_signals.h"
#include "sound_output.h"

namespace {

std::atomic<bool> quitAsked{false};
std::atomic<bool> quitTakenBack{false};
std::atomic<SoundOutput*> quitSound{nullptr};

int signalDescriptor = -1;

// Runs inside the signal handler: atomics only, and the output's stop.
void onQuitSignal() noexcept {
    quitAsked = true;
    if (SoundOutput* sound = quitSound.load()) sound->stop();
}

}  // namespace

void installQuitSignals() { signalDescriptor = catchQuitSignals(onQuitSignal); }

void setQuitSound(SoundOutput* sound) {
    quitSound = sound;
    if (sound && quitAsked) sound->stop();
}

void watchQuitSignals(QObject* parent) {
    if (signalDescriptor < 0) return;
    auto* notifier = new QSocketNotifier(signalDescriptor, QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
        drainQuitSignals(signalDescriptor);
        // Ends the running loop and any nested one (a message box, the about box); quit()
        // would do nothing before exec() runs, as during start-up.
        QCoreApplication::exit(0);
    });
}

bool quitRequested() { return quitAsked; }

void silenceForQuit() {
    quitAsked = true;
    if (SoundOutput* sound = quitSound.load()) sound->stop();
}

void requestQuit() {
    silenceForQuit();
    quitTakenBack = false;
    // Queued: safe from any thread, and it ends the loop that runs when it arrives.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void withdrawQuit() {
    if (!quitAsked.exchange(false)) return;
    quitTakenBack = true;
    if (SoundOutput* sound = quitSound.load()) sound->resume();
}

bool quitWithdrawn() { return quitTakenBack.exchange(false); }
