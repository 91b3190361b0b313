#pragma once

// The main window: the countdown's Timer and Setup pages, the commands shared by its
// buttons and the tray menu, and the tray icon. It shows what the countdown writes.

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QUrl>
#include <QWidget>

#include "core/countdown.h"

class AboutBox;
class Actions;
class AlarmNotification;
class FileNameEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class Settings;
class SetupPage;
class TimerPage;
class TrayIcon;
class WavPlayer;

class MainWindow : public QWidget, private CountdownOutputs {
    Q_OBJECT
public:
    // Loads the settings (an error is reported and the window is made all the same). Where
    // there is no tray (trayAvailable false) the tray icon is made when one appears.
    MainWindow(Settings& settings, const WavPlayer& player, const Clock& clock = systemClock(),
               QWidget* parent = nullptr, bool trayAvailable = true);
    // Stores the sound path and takes the icon out of the tray.
    ~MainWindow() override;

    static const Clock& systemClock();

    // Start-up once the windows exist: the about box, the cleared countdown and the
    // command line's span. finish runs after the event loop has ended.
    // launched: when the program began, from which the command line's span counts.
    void start(const std::vector<std::string>& arguments,
               std::optional<std::chrono::milliseconds> launched = {});
    void finish();

    // Builds the pages, the tab widget and the OK button now; the window does it by itself
    // when it is first shown.
    void createWidgets();
    void setVisible(bool visible) override;

    Countdown& countdown() { return countdown_; }
    TrayIcon& tray() { return *tray_; }
    const Actions& actions() const { return *actions_; }

    // The tray's clicks: a click raises the window if shown, or opens the menu; a double
    // click shows the window.
    void trayClicked();
    void trayDoubleClicked();

    // Whether the desktop has a tray. Without one the window is the program's only face: it
    // shows at start, minimises to the taskbar, and its caption carries the hint.
    void setTrayAvailable(bool available);
    bool trayAvailable() const { return trayAvailable_; }
    // A tray appeared, went away or was replaced: the icon is made anew for a new tray,
    // and a hidden window comes back when there is none.
    void trayChanged(bool available);

signals:
    // The hint's kind or whole seconds changed: so did the timer's state or time left (the
    // alarm's comes before its sound).
    void hintChanged();

public:
    // The help database's base location, relative to the working directory.
    QString helpBaseUrl = QStringLiteral("file://../html");
    // Opens an address with the desktop's default handler; tests record instead.
    std::function<bool(const QUrl&)> openUrl;
    // The program file; the help page is also looked for from its folder. Tests move it.
    std::string programFile;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createActions();
    void onWindowStateChanged();
    void showFromTray();
    void setNormalState();
    void playSound();
    void showHelp();
    void putAway();
    void updateCaption();

    // CountdownOutputs
    void setTickEnabled(bool enabled) override;
    void scheduleEnd(std::optional<std::chrono::milliseconds> in) override;
    void setCommandsEnabled(bool pause, bool start, bool reset) override;
    void setDigitColour(Rgb colour) override;
    void setDigits(const std::string& days, const std::string& hours, const std::string& minutes,
                   const std::string& seconds) override;
    void setHint(const Hint& hint) override;
    void drawStopwatch(double secondsLeft, Rgb dial) override;
    void showAlarmMessage(std::chrono::milliseconds timeout) override;
    void playAlarmSound() override;

    Settings& settings_;
    const WavPlayer& player_;
    Countdown countdown_;
    Actions* actions_;
    QMenu* trayMenu_;
    QMenu* windowMenu_;
    TrayIcon* tray_;
    QTimer* tickTimer_;
    QTimer* endTimer_;
    std::chrono::steady_clock::time_point scheduledEnd_;  // where endTimer_ was set for
    AlarmNotification* alarmNotification_;
    std::unique_ptr<AboutBox> aboutBox_;
    // Built at start: the sound path is shown there whether or not the window was shown.
    FileNameEdit* soundEdit_;
    // Built at the first show (createWidgets); null until then.
    QTabWidget* pages_ = nullptr;
    TimerPage* timerPage_ = nullptr;
    SetupPage* setupPage_ = nullptr;
    QPushButton* okButton_ = nullptr;
    // What the countdown last wrote to the digits, kept for when they are built.
    std::array<QString, 4> digits_{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                                   QStringLiteral("00")};
    bool digitColourSet_ = false;
    Rgb digitColour_ = kBlack;
    bool trayAvailable_ = true;
    QString hint_;                  // the last hint, for the caption when there is no tray
    std::optional<Hint> lastHint_;  // the hint hint_ was made from
};

// The caption both windows carry: "Kestum " + the program's name + " Setup".
QString setupCaption(const std::string& programFile);

// The running program's full path, with the platform's own separators.
std::string programFilePath();
