// Pendly: a countdown timer in the notification area.

#include <memory>
#include <optional>

#include <QApplication>

#include "f_main/f_main.h"
#include "f_main/stopwatch.h"
#include "f_setup/f_setup.h"
#include "quorle/app_errors.h"
#include "quorle/quit_signals.h"
#include "quorle/session_exit.h"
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

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> rc = HandleStartOptions(argc, argv)) return *rc;
    InstallQuitSignals();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(AppIcon());
    SetProcessParams(argc, argv);

    const std::unique_ptr<SoundOutput> sound = CreateSystemSoundOutput();
    OverrideCursor cursor;
    SetQuitSound(sound.get());
    struct ForgetQuitSound {
        ~ForgetQuitSound() { SetQuitSound(nullptr); }
    } forgetQuitSound;  // gone before the output itself
    WAV_SetOutput(sound.get());
    WAV_SetBusyCursor(&cursor);

    // A quit signal during start-up ends a message box it shows, and then the program.
    WatchQuitSignals(&app);
    auto form_main = std::make_unique<Tform_main>();
    auto Form_setup = std::make_unique<TForm_setup>();
    SessionExit sessionExit([&] {
        form_main->Done();
        // The setup dialog goes first, so the main window's sound path is the one stored.
        Form_setup.reset();
        form_main.reset();
    });
    try {
        form_main->Init(ProcessParams());
    } catch (const std::exception& e) {
        ReportError(e.what());
        return 1;
    }
    // exec() would forget a quit asked for before it runs.
    const int rc = QuitRequested() ? 0 : QApplication::exec();
    sessionExit.run();
    return rc;
}
