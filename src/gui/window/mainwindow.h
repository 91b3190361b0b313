#pragma once

// The main window: the timer's Timer and Setup pages with the commands shared by its
// buttons and menus. It shows the timer model's time and calls its verbs; its choices go to
// the settings controller.

#include <string>

#include <QString>
#include <QWidget>

#include "gui/common/hinttext.h"

class Actions;
class FileNameEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class SettingsController;
class SetupPage;
class TimerList;
class TimerListPage;
class TimerModel;
class TimerPage;
class WavPlayer;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Without a tray (trayAvailable false) the window is the program's only face.
    MainWindow(TimerModel& model, const Actions& actions, SettingsController& controller,
               const WavPlayer& player, bool trayAvailable = true, QWidget* parent = nullptr);

    // Builds the pages, the tab widget and the OK button now; the window does it by itself
    // when it is first shown.
    void createWidgets();
    void setVisible(bool visible) override;

    // Brings the window to the front as it is; shows it from behind the tray in its normal
    // state.
    void raiseShown();
    void showFromTray();
    // The window's state without minimised, maximised or full screen.
    void setNormalState();

    // Whether the desktop has a tray. Without one the window is the program's only face: it
    // shows at start, minimises to the taskbar, and its caption carries the hint.
    void setTrayAvailable(bool available);
    bool trayAvailable() const { return trayAvailable_; }

    // The timers added beside the first: a page of their own while there are any.
    void setTimers(TimerList& timers);

    // The program file, whose name the caption carries.
    std::string programFile;

signals:
    // A digit was typed on the Timer page: the start of a time to type.
    void timeTyped(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onWindowStateChanged();
    void savePreset();
    void putAway();
    void updateCaption();
    void updateTimersPage();

    TimerModel& model_;
    const Actions& actions_;
    SettingsController& controller_;
    const WavPlayer& player_;
    QMenu* windowMenu_;
    // The hint the caption shows without a tray.
    Hint hint_;
    // Built at the first show (createWidgets); null until then.
    QTabWidget* pages_ = nullptr;
    FileNameEdit* soundEdit_ = nullptr;
    TimerPage* timerPage_ = nullptr;
    SetupPage* setupPage_ = nullptr;
    QPushButton* okButton_ = nullptr;
    TimerList* timers_ = nullptr;
    TimerListPage* timerListPage_ = nullptr;
    bool trayAvailable_ = true;
};
