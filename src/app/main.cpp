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
#include "gui/bus/appactivation.h"
#include "gui/bus/timerbus.h"
#include "gui/common/appicon.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/common/translations.h"
#include "gui/model/timermodel.h"
#include "gui/timerapp.h"
#include "gui/tray/trayicon.h"
#include "gui/window/setupdialog.h"
#include "settings_store.h"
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

void reportOrPrint(const QString& message) {
    // On the way out after a quit signal nobody is there to close a box: it would only
    // hold up the end until the session kills the program.
    if (quitRequested()) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    useAppIcon();
    showErrorBox(message);
}

// The same for the notice that the settings cannot be written: on the way out the one
// line on stderr is all anyone will see.
void noticeOrPrint(const QString& message) {
    if (quitRequested()) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    useAppIcon();
    showNoticeBox(message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The command line's span counts from the launch, start-up included.
    const std::chrono::milliseconds launched = TimerModel::systemClock().now() - processAge();
    loadTranslations();  // --help is answered before the application exists
    if (const std::optional<int> rc = handleStartOptions(argc, argv)) return *rc;
    installQuitSignals();
    QApplication app(argc, argv);
    // Ties the window to the launcher: Wayland's app_id, and the desktop's task lists.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORLE_APP_ID));
    installTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    setErrorReporter(reportOrPrint);
    setNoticeReporter(noticeOrPrint);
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
    auto timerApp = std::make_unique<TimerApp>(settings, player, TimerModel::systemClock(),
                                               trayWatch->available());
    auto setupDialog = std::make_unique<SetupDialog>(timerApp->settings(), player);
    QObject::connect(trayWatch.get(), &TrayWatch::changed, timerApp.get(),
                     [&](bool available) { guarded([&] { timerApp->trayChanged(available); }); });
    SessionExit sessionExit(
        [&] {
            // The icon leaves the notification area first, also at the session's end, when
            // the windows are left to go with the process.
            timerApp->tray().setVisible(false);
            // Whatever holds the settings' lock, the end is not held up for more than a moment.
            SettingsStore::limitWaits(std::chrono::steady_clock::now() + std::chrono::seconds(5));
            timerApp->finish();
        },
        [&] {
            setupDialog.reset();
            timerApp.reset();
        });
    try {
        timerApp->start(arguments, launched);
    } catch (const std::exception& e) {
        reportError(e);
        return 1;
    }
    publishTimer(timerApp->model(), timerApp->actions(), timerApp.get());
    publishTimers(timerApp->model(), timerApp->timers(), timerApp->actions(), timerApp.get());
    offerActivation(
        timerApp->actions(), [app = timerApp.get()] { app->trayDoubleClicked(); }, timerApp.get());
    // exec() would forget a quit asked for before it runs.
    int rc = quitRequested() ? 0 : QApplication::exec();
    while (quitWithdrawn()) rc = QApplication::exec();
    sessionExit.run();
    return rc;
}
