#pragma once

// The main window: the timer's Timer and Setup pages with the commands shared by its
// buttons and menus. It shows what the timer model tells and calls its verbs.

#include <string>

#include <QString>
#include <QWidget>

class Actions;
class FileNameEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class Settings;
class SetupPage;
class TimerModel;
class TimerPage;
class WavPlayer;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Without a tray (trayAvailable false) the window is the program's only face.
    MainWindow(TimerModel& model, const Actions& actions, Settings& settings,
               const WavPlayer& player, bool trayAvailable = true, QWidget* parent = nullptr);
    // Stores the sound path.
    ~MainWindow() override;

    // Loads the settings into the sound field; an error is reported (a message box, with the
    // tray icon already there) and the rest of the program made all the same.
    void load();

    // Builds the pages, the tab widget and the OK button now; the window does it by itself
    // when it is first shown.
    void createWidgets();
    void setVisible(bool visible) override;

    // The tray's menu, shared with the window's own context menu by its actions.
    QMenu* trayMenu() const { return trayMenu_; }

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

    // The program file, whose name the caption carries.
    std::string programFile;

signals:
    // The presets were edited on the Setup page (and stored).
    void presetsEdited();
    // The Setup page's choice to pick up a running countdown at start was turned.
    void resumeChoiceChanged(bool on);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onWindowStateChanged();
    void putAway();
    void updateCaption();

    TimerModel& model_;
    const Actions& actions_;
    Settings& settings_;
    const WavPlayer& player_;
    QMenu* trayMenu_;
    QMenu* windowMenu_;
    // Built at start: the sound path is shown there whether or not the window was shown.
    FileNameEdit* soundEdit_;
    // Built at the first show (createWidgets); null until then.
    QTabWidget* pages_ = nullptr;
    TimerPage* timerPage_ = nullptr;
    SetupPage* setupPage_ = nullptr;
    QPushButton* okButton_ = nullptr;
    bool trayAvailable_ = true;
};
