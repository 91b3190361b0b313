// Pendly: a countdown timer in the notification area.

#include <memory>
#include <optional>

#include <QApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>

#include <sys/socket.h>
#endif

#include "f_main/f_main.h"
#include "f_main/stopwatch.h"
#include "f_setup/f_setup.h"
#include "quorle/app_errors.h"
#include "quorle/start_options.h"
#include "sound_output.h"
#include "u_utils.h"
#include "u_wav.h"

namespace {

// The hourglass over all windows while a sound loads and plays.
class OverrideCursor final : public BusyCursor {
public:
    void SetBusy() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void SetDefault() override {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
};

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[0], &byte, 1);
}

// A logout or a kill ends the event loop like "E&xit", so the windows are destroyed in
// order and the sound path is stored. The handler only writes a byte; the loop does the rest.
void quitOnSignals(QObject* parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}
#else
void quitOnSignals(QObject*) {}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> rc = HandleStartOptions(argc, argv)) return *rc;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(AppIcon());
    SetProcessParams(argc, argv);

    const std::unique_ptr<SoundOutput> sound = CreateSystemSoundOutput();
    OverrideCursor cursor;
    WAV_SetOutput(sound.get());
    WAV_SetBusyCursor(&cursor);

    // Before the icon shows: a logout may come as soon as the user can see the program.
    quitOnSignals(&app);
    auto form_main = std::make_unique<Tform_main>();
    auto Form_setup = std::make_unique<TForm_setup>();
    try {
        form_main->Init(ProcessParams());
    } catch (const std::exception& e) {
        ReportError(e.what());
        return 1;
    }
    const int rc = QApplication::exec();
    form_main->Done();
    // The setup dialog goes first, so the main window's sound path is the one stored.
    Form_setup.reset();
    form_main.reset();
    return rc;
}
