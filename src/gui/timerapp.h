#pragma once

// The program's face on the desktop, put together: the settings' owner, the timer model,
// the commands shared by the tray menu, the window and its menus, the tray icon with its
// menu, the alarm's notification, the main window, the about box and the help page. It
// connects each view to the model and answers the tray's clicks.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "gui/common/help.h"

class AboutBox;
class Actions;
class AlarmNotification;
class Clock;
class CountdownRecorder;
class MainWindow;
class NewTimerDialog;
class QMenu;
class Settings;
class SettingsController;
class TimeEntry;
class TimerList;
class TimerModel;
class TaskbarView;
class TrayIcon;
class WavPlayer;

class TimerApp : public QObject {
    Q_OBJECT
public:
    // Without a tray (trayAvailable false) the tray icon is made when one appears.
    TimerApp(Settings& settings, const WavPlayer& player, const Clock& clock,
             bool trayAvailable = true, QObject* parent = nullptr);
    // Takes the icon out of the tray, then closes the window.
    ~TimerApp() override;

    // Start-up once the windows exist: the about box, the cleared timer and the command
    // line's span (counted from launched, when the program began); without one, and with
    // the choice on, the countdown the last run left. finish runs after the
    // event loop has ended and stores what the program stores at its end.
    void start(const std::vector<std::string>& arguments,
               std::optional<std::chrono::milliseconds> launched = {});
    void finish();

    TimerModel& model() const { return *model_; }
    TimerList& timers() const { return *timers_; }
    SettingsController& settings() const { return *settings_; }
    const Actions& actions() const { return *actions_; }
    MainWindow& window() const { return *window_; }
    TrayIcon& tray() const { return *tray_; }
    // The tray's menu, shared with the window's own context menu by its actions.
    QMenu* trayMenu() const { return trayMenu_.get(); }
    Help& help() { return help_; }

    // The tray's clicks: a click raises the window if shown, or opens the menu; a double
    // click shows the window.
    void trayClicked();
    void trayDoubleClicked();
    // A tray appeared, went away or was replaced: the icon is made anew for a new tray,
    // and a hidden window comes back when there is none.
    void trayChanged(bool available);

protected:
    // The window activated counts as the alarm seen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectActions();
    // The menus offer the presets as the settings hold them.
    void showPresets();
    void showAlarmMessage(std::chrono::milliseconds timeout);
    void showBalloon(std::chrono::milliseconds timeout);
    // A notification service that died took a waiting alarm's message along: the balloon
    // takes over, or where no balloon can show without the service, the window asks for
    // attention.
    void messageLost(const std::function<void()>& showBalloonNow);
    void connectAlarm();
    // The typed time's window, with text in its field.
    void showTimeEntry(const QString& text);
    // A preset chosen: with timers added, one that counts already is set anew and, while
    // the first counts, the preset counts as a timer of its own; else the first timer's.
    void startPreset(std::int32_t seconds, const QString& name);
    void showNewTimer();
    // The added timers' menus in the tray's, and their alarms.
    void connectTimers();
    void timerAdded(int id);
    void timerRemoved(int id);
    void updateTimerMenus();
    void showTimerAlarm(int id, std::chrono::milliseconds timeout);
    void showTimerBalloon(int id, std::chrono::milliseconds timeout);
    // Every alarm waiting, the first timer's and the added ones', was seen.
    void dismissAlarms();

    SettingsController* settings_;
    TimerModel* model_;
    TimerList* timers_;
    CountdownRecorder* recorder_;
    Actions* actions_;
    std::unique_ptr<QMenu> trayMenu_;
    std::unique_ptr<MainWindow> window_;
    TrayIcon* tray_;
    AlarmNotification* notification_;
    TaskbarView* taskbar_;
    std::unique_ptr<AboutBox> aboutBox_;
    std::unique_ptr<TimeEntry> timeEntry_;  // made when first asked for
    std::unique_ptr<NewTimerDialog> newTimer_;
    // An added timer's menu in the tray's, and its alarm's message, by the timer's id.
    struct TimerViews {
        QMenu* menu = nullptr;
        AlarmNotification* notification = nullptr;
        bool inBalloon = false;
        std::chrono::milliseconds timeout{0};
    };
    std::map<int, TimerViews> timerViews_;
    int balloonTimer_ = 0;  // whose alarm the latest balloon shows: 0 the first timer's
    Help help_;
    bool alarmInBalloon_ = false;                // no notification service took the latest alarm
    std::chrono::milliseconds alarmTimeout_{0};  // the latest alarm's message's
};
