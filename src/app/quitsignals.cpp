#include "app/quitsignals.h"

#include <atomic>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "file_access.h"
#include "quit_signals.h"
#include "sound_output.h"

namespace {

// What silences the sound, each taken back only by its own undoing: a quit (a signal, a
// close request, the session's end), which only a withdrawn close request takes back, and
// a session that may end, which a logoff called off takes back.
constexpr int kQuit = 1;
constexpr int kSessionMayEnd = 2;

std::atomic<int> silenced{0};
std::atomic<bool> quitTakenBack{false};
std::atomic<SoundOutput*> quitSound{nullptr};

int signalDescriptor = -1;

void stopSound() noexcept {
    if (SoundOutput* sound = quitSound.load()) sound->stop();
}

// After one cause was taken back: the sound plays again when nothing else holds it. A quit
// signal between the look and the resume stops it again.
void resumeSound() noexcept {
    SoundOutput* sound = quitSound.load();
    if (!sound || silenced != 0) return;
    sound->resume();
    if (silenced != 0) sound->stop();
}

// Runs inside the signal handler: atomics only, and the output's stop.
void onQuitSignal() noexcept { silenceForQuit(); }

}  // namespace

void installQuitSignals() { signalDescriptor = catchQuitSignals(onQuitSignal); }

void setQuitSound(SoundOutput* sound) {
    quitSound = sound;
    if (sound && silenced != 0) sound->stop();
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

bool quitRequested() { return (silenced & kQuit) != 0; }

void silenceForQuit() {
    silenced |= kQuit;
    // A sound file on a stalled file system holds nobody up on the way out.
    abandonFileWaits(true);
    stopSound();
}

void requestQuit() {
    silenceForQuit();
    quitTakenBack = false;
    // Queued: safe from any thread, and it ends the loop that runs when it arrives.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void withdrawQuit() {
    if ((silenced.fetch_and(~kQuit) & kQuit) == 0) return;
    abandonFileWaits(false);
    quitTakenBack = true;
    resumeSound();
}

bool quitWithdrawn() { return quitTakenBack.exchange(false); }

void silenceForSessionEnd() {
    silenced |= kSessionMayEnd;
    stopSound();
}

void withdrawSessionEnd() {
    if ((silenced.fetch_and(~kSessionMayEnd) & kSessionMayEnd) != 0) resumeSound();
}
