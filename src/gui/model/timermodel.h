#pragma once

// The timer as the program's views see it: the countdown with its tick and end timers, which
// commands are available, and the alarm (its message, then its sound, again every few
// seconds until dismissed where the settings ask for it). It is no widget and shows
// nothing: it publishes the countdown's time (state, end, the span when paused) and each
// view works out its own part of the display from it. The window, the tray icon, the
// notification and the bus object listen to its signals and call its verbs.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "core/countdown.h"
#include "core/settings.h"
#include "core/spantext.h"

class QEventLoop;
class QTimer;
class WavPlayer;

// Which of the commands Pause, Start and Reset can act now.
struct Commands {
    bool pause = false;
    bool start = false;
    bool reset = false;
    friend bool operator==(const Commands&, const Commands&) = default;
};

class TimerModel : public QObject, private CountdownOutputs {
    Q_OBJECT
public:
    // The span Snooze adds to the timer.
    static constexpr int kSnoozeSeconds = 5 * 60;

    TimerModel(const Settings& settings, const WavPlayer& player, const Clock& clock,
               QObject* parent = nullptr);
    ~TimerModel() override;

    // The system's clock since boot.
    static const Clock& systemClock();
    // The clock the countdown runs on; its now() may be read from any thread.
    const Clock& clock() const { return clock_; }

    // Start-up: stopped with nothing set, then the command line's span (counted from
    // launched, when the program began).
    void start(const std::vector<std::string>& arguments,
               std::optional<std::chrono::milliseconds> launched = {});

    // The verbs, as the commands call them. Each dismisses the alarm.
    void addAndStart(double seconds);
    void startCount();
    void pause();
    void reset();
    void restart();
    void snooze();
    void nudge(double seconds);
    // A preset: its span anew, counting (reset, add, start). Its name, if given, is what
    // the alarm says rang.
    void startPreset(std::int32_t seconds, const QString& name = {});
    // A time typed (the typed entry, the bus) that read: a span as a preset's without a
    // name, or counting anew until the wall clock shows the time of day.
    void startTyped(const SpanText& read);
    // The name of the preset the countdown was started from: kept through Pause, Start,
    // Restart, Snooze and + and - while a span is set; empty after any other start
    // (Set/add, the command line, a resumed countdown) and after Reset.
    const QString& presetName() const { return presetName_; }
    // The presets as loaded or last edited, for startPreset.
    const std::vector<Settings::Preset>& presets() const { return settings_.presets(); }
    // Picks up a countdown from an earlier run (Countdown::resume).
    void resume(std::chrono::milliseconds left, std::chrono::milliseconds started, bool counting,
                std::optional<std::chrono::milliseconds> wallEnd = {});
    // Whether addAndStart(seconds) keeps the span within what the timer holds.
    bool fits(double seconds) const { return countdown_.fits(seconds); }
    // The user has seen the alarm (closed its message, opened the window): its sound is not
    // repeated again and its kept message may go.
    void dismissAlarm();
    // Whether an alarm kept or repeated is still waiting to be dismissed.
    bool alarmWaiting() const { return alarmWaiting_; }
    // A view that shows the alarm with an answer from outside (the notification service
    // taking the message) holds the sound back until it is shown, kSoundHoldBound at most.
    void holdSound();
    void releaseSound();
    static constexpr std::chrono::milliseconds kSoundHoldBound{2000};

    // The countdown's time at its latest refresh: what every view shows.
    const CountdownTime& time() const { return time_; }
    CountdownState state() const { return time_.state; }
    Commands commands() const { return commands_; }
    // Whole seconds left as the hint rounds them; 0 in the alarm.
    uint remainingSeconds() const;
    // When a running countdown ends, in microseconds since the Unix epoch on the wall
    // clock; 0 when none runs.
    qint64 deadline() const { return deadline_; }

    // A tick of the display (its timer's handler; tests call it on the fake clock).
    void tick();
    // Another timer's countdown ticks with this one's display tick, so that any number of
    // timers wake the program once per tick; it refreshes only when the whole second it
    // shows has changed, since nothing of it is drawn finer. Its end still comes at the due
    // moment by its own end timer. A follower is taken off when it is destroyed.
    void addFollower(TimerModel& follower);
    // The tick timer's handler: this timer's tick, then its followers'.
    void tickRound();
    void removeFollower(TimerModel& follower);
    // The repeat timer's handler: the sound again when a repeat is due, else nothing.
    void repeatAlarm();

signals:
    // The state changed, or the end of a running span, or the span of a paused one: what a
    // record of the countdown keeps. Not for the time a running span counts.
    void timeChanged(const CountdownTime& time);
    // Every refresh, five times a second while counting: views redraw what changed for them.
    void timeRefreshed(const CountdownTime& time);
    void commandsChanged(Commands commands);
    void deadlineChanged(qint64 microsecondsSinceEpoch);
    // The time is up: the message is due, for timeout (0: kept until dismissed); the sound
    // follows once the views have shown the alarm.
    void alarmRaised(std::chrono::milliseconds timeout);
    // The sound is played again; views without a lasting message show theirs again.
    void alarmRepeated(std::chrono::milliseconds timeout);
    // An alarm that waited to be dismissed was.
    void alarmDismissed();
    // The alarm has nothing more to do: dismissed, or played and neither kept nor repeated.
    void alarmSettled();
    // A round of the display's tick has gone through this timer and its followers.
    void followersTicked();

private:
    // A verb the user called.
    template <typename Verb>
    void command(Verb&& verb);
    // The alarm's sound, then the next repeat when one is due.
    void playAndRepeat();
    // Before the sound: the views show the alarm.
    void letViewsShowTheAlarm();
    // The bound is reached or no repeat is asked for.
    void stopRepeating();
    void cancelRepeat();
    std::chrono::milliseconds alarmTimeout() const;
    void updateDeadline();
    // While counting, on the tick: a step of the wall clock moves the deadline.
    void followWallClock();
    static constexpr qint64 kWallClockStep = 1'000'000;  // microseconds

    // The tick runs and the end timer waits while the countdown counts.
    void scheduleEnd();
    // Whether this countdown needs the display's tick; the leader's tick runs while any of
    // its own and its followers' does.
    void setTicking(bool on);
    void updateTickTimer();
    void followerTick();

    // CountdownOutputs
    void setCommandsEnabled(bool pause, bool start, bool reset) override;
    void refreshed() override;
    void showAlarmMessage(std::chrono::milliseconds timeout) override;
    void playAlarmSound() override;

    const Settings& settings_;
    const WavPlayer& player_;
    const Clock& clock_;
    Countdown countdown_;
    QTimer* tickTimer_;
    QTimer* endTimer_;
    QTimer* repeatTimer_;
    std::chrono::milliseconds scheduledEnd_{0};  // on clock_, where endTimer_ was set for
    CountdownTime time_;
    Commands commands_;
    bool timeTold_ = false;  // the first time is told whatever it is
    qint64 deadline_ = 0;
    std::chrono::milliseconds deadlineEnd_{0};  // on clock_, the end deadline_ names
    bool alarmWaiting_ = false;
    int soundHolds_ = 0;
    QEventLoop* holdLoop_ = nullptr;           // while letViewsShowTheAlarm waits for the holds
    bool repeatDue_ = false;                   // repeatTimer_ was set and has not been handled
    std::chrono::milliseconds alarmBegan_{0};  // on clock_
    std::chrono::milliseconds alarmTimeout_{0};
    QString presetName_;
    bool ticking_ = false;
    TimerModel* leader_ = nullptr;
    std::vector<TimerModel*> followers_;
    std::chrono::milliseconds nextShownChange_{0};  // on clock_, for a follower's tick
};
