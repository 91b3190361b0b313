// Pendly: a countdown timer in the notification area.

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "app/processage.h"
#include "app/quitsignals.h"
#include "app/sessionexit.h"
#include "app/startoptions.h"
#include "core/settings.h"
#include "core/wavsound.h"
#include "gui/errors.h"
#include "gui/errortext.h"
#include "gui/mainwindow.h"
#include "gui/setupdialog.h"
#include "gui/stopwatch.h"
#include "gui/translations.h"
#ifndef _WIN32
#include "gui/timerdbus.h"
#endif
#include "sound_output.h"
#include "tray_watch.h"

namespace {

// The hourglass over all windows while a sound loads and plays.
class OverrideCursor final : public BusyCursor {
public:
    void setBusy() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
    void setDefault() override {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }
};

void reportOrPrint(const std::string& message) {
    // On the way out after a quit signal nobody is there to close a box: it would only
    // hold up the end until the session kills the program.
    if (quitRequested()) {
        std::fprintf(stderr, "%s\n", errorText(message).toLocal8Bit().constData());
        return;
    }
    showErrorBox(message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line's span counts from the launch, start-up included.
    const std::chrono::milliseconds launched = MainWindow::systemClock().now() - processAge();
    loadTranslations();  // --help is answered before the application exists
    if (const std::optional<int> rc = handleStartOptions(argc, argv)) return *rc;
    installQuitSignals();
    QApplication app(argc, argv);
    // Ties the window to the launcher: Wayland's app_id, and the desktop's task lists.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLE_APP_ID));
    installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(appIcon());
    setErrorReporter(reportOrPrint);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    reportIgnoredArguments(arguments);

    const std::unique_ptr<SoundOutput> sound = createSystemSoundOutput();
    OverrideCursor cursor;
    setQuitSound(sound.get());
    struct ForgetQuitSound {
        ~ForgetQuitSound() { setQuitSound(nullptr); }
    } forgetQuitSound;  // gone before the output itself
    const WavPlayer player(sound.get(), &cursor);
    Settings settings(programFilePath());

    // A quit signal during start-up ends a message box it shows, and then the program.
    watchQuitSignals(&app);
    const std::unique_ptr<TrayWatch> trayWatch = TrayWatch::create();
    auto mainWindow = std::make_unique<MainWindow>(settings, player, MainWindow::systemClock(),
                                                   nullptr, trayWatch->available());
    auto setupDialog = std::make_unique<SetupDialog>(settings, player);
    QObject::connect(trayWatch.get(), &TrayWatch::changed, mainWindow.get(),
                     [&](bool available) { guarded([&] { mainWindow->trayChanged(available); }); });
    SessionExit sessionExit([&] {
        mainWindow->finish();
        // Both windows store the sound path as they go, the setup dialog first.
        setupDialog.reset();
        mainWindow.reset();
    });
    try {
        mainWindow->start(arguments, launched);
    } catch (const std::exception& e) {
        reportError(e.what());
        return 1;
    }
#ifndef _WIN32
    // Scripts and shortcuts drive the timer over the session bus; it goes with the window.
    (new TimerDBus(*mainWindow, mainWindow.get()))->registerOnSessionBus();
#endif
    // exec() would forget a quit asked for before it runs.
    const int rc = quitRequested() ? 0 : QApplication::exec();
    sessionExit.run();
    return rc;
}
