#pragma once

// The timer as the program's views see it: the countdown with its tick and end timers, which
// commands are available, and the alarm (its message, then its sound, again every few
// seconds until dismissed where the settings ask for it). It is no widget: the
// window, the tray icon, the notification and the bus object listen to its signals, which
// carry what changed, and call its verbs.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QRgb>
#include <QString>

#include "core/countdown.h"
#include "core/settings.h"

class QTimer;
class WavPlayer;

// Days, hours, minutes and seconds as the window's fields show them.
using Digits = std::array<QString, 4>;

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
    // A preset: its span anew, counting (reset, add, start).
    void startPreset(std::int32_t seconds);
    // The presets as loaded or last edited, for startPreset.
    const std::vector<Settings::Preset>& presets() const { return settings_.presets(); }
    // Picks up a countdown from an earlier run (Countdown::resume).
    void resume(std::chrono::milliseconds left, std::chrono::milliseconds started, bool counting);
    // Whether addAndStart(seconds) keeps the span within what the timer holds.
    bool fits(double seconds) const { return countdown_.fits(seconds); }
    // The user has seen the alarm (closed its message, opened the window): its sound is not
    // repeated again and its kept message may go.
    void dismissAlarm();
    // Whether an alarm kept or repeated is still waiting to be dismissed.
    bool alarmWaiting() const { return alarmWaiting_; }

    CountdownState state() const { return countdown_.state(); }
    Commands commands() const { return commands_; }
    const Digits& digits() const { return digits_; }
    QRgb digitColour() const { return digitColour_; }
    const Hint& hint() const { return hint_; }
    // The hint in words, as the tray's tooltip and the caption show it.
    const QString& hintText() const { return hintText_; }
    // Whole seconds left as the hint rounds them; 0 in the alarm.
    uint remainingSeconds() const;
    // When a running countdown ends, in microseconds since the Unix epoch on the wall
    // clock; 0 when none runs.
    qint64 deadline() const { return deadline_; }

    // For tests and benchmarks: the countdown and a tick of the display.
    const Countdown& countdown() const { return countdown_; }
    void tick();
    // The repeat timer's handler: the sound again when a repeat is due, else nothing.
    void repeatAlarm();

signals:
    void stateChanged(CountdownState state);
    void commandsChanged(Commands commands);
    void digitsChanged(const Digits& digits);
    void digitColourChanged(QRgb colour);
    void hintChanged(const Hint& hint, const QString& text);
    // The tray's stopwatch: the hand for secondsLeft, the dial in the given colour. Comes
    // with every refresh; the picture decides whether it changed.
    void stopwatchChanged(double secondsLeft, QRgb dial);
    void deadlineChanged(qint64 microsecondsSinceEpoch);
    // The time is up: the message is due, for timeout (0: kept until dismissed); the sound
    // follows once the views have shown the alarm.
    void alarmRaised(std::chrono::milliseconds timeout);
    // The sound is played again; views without a lasting message show theirs again.
    void alarmRepeated(std::chrono::milliseconds timeout);
    // An alarm that waited to be dismissed was.
    void alarmDismissed();

private:
    // Runs a verb of the countdown, then tells what it changed beyond the display.
    template <typename Verb>
    void run(Verb&& verb);
    // A verb the user called.
    template <typename Verb>
    void command(Verb&& verb);
    // The alarm's sound, then the next repeat when one is due.
    void playAndRepeat();
    // The bound is reached or no repeat is asked for.
    void stopRepeating();
    void cancelRepeat();
    std::chrono::milliseconds alarmTimeout() const;
    void updateDeadline();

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

    const Settings& settings_;
    const WavPlayer& player_;
    const Clock& clock_;
    Countdown countdown_;
    QTimer* tickTimer_;
    QTimer* endTimer_;
    QTimer* repeatTimer_;
    std::chrono::milliseconds scheduledEnd_{0};  // on clock_, where endTimer_ was set for
    CountdownState state_ = CountdownState::Inactive;
    Commands commands_;
    Digits digits_{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("00"),
                   QStringLiteral("00")};
    QRgb digitColour_ = kBlack;
    Hint hint_;
    QString hintText_;
    bool hintTold_ = false;  // the first hint is told whatever it is
    qint64 deadline_ = 0;
    std::chrono::milliseconds deadlineEnd_{0};  // on clock_, the end deadline_ names
    bool alarmWaiting_ = false;
    bool repeatDue_ = false;                   // repeatTimer_ was set and has not been handled
    std::chrono::milliseconds alarmBegan_{0};  // on clock_
    std::chrono::milliseconds alarmTimeout_{0};
};
