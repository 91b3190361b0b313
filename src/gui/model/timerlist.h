#pragma once

// The timers the user added beside the first one ("Tea", "Laundry"): each a timer model of
// its own with its name, counting, pausing and ringing on its own. They tick with the first
// timer's display tick. A timer whose alarm is over leaves the list. The first timer is not
// in the list: it is the program's timer as before, and the list is empty until the user
// adds one.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "core/countdown.h"
#include "core/spantext.h"

class Settings;
class TimerModel;
class WavPlayer;

class TimerList : public QObject {
    Q_OBJECT
public:
    // Timers in all, the first one among them.
    static constexpr int kMaxTimers = 20;
    // The longest name kept, in characters.
    static constexpr int kMaxName = 40;

    struct Timer {
        int id = 0;  // 1, 2, ... in the order they were added in this run; never reused
        QString name;
        TimerModel* model = nullptr;
    };

    TimerList(TimerModel& first, const Settings& settings, const WavPlayer& player,
              const Clock& clock, QObject* parent = nullptr);
    ~TimerList() override;

    const std::vector<Timer>& timers() const { return timers_; }
    bool empty() const { return timers_.empty(); }
    const Timer* find(int id) const;
    // The timer of that name (compared in Unicode's composed form), if any.
    const Timer* findByName(const QString& name) const;
    // Whether kMaxTimers run already.
    bool full() const { return static_cast<int>(timers_.size()) + 1 >= kMaxTimers; }

    // Adds a timer and starts it with seconds (1 .. the longest span a timer holds). The name
    // is cleaned (cleanName); nothing left gives the next free default name. The new timer's
    // id, or 0 when the list is full or seconds is below 1.
    int add(const QString& name, std::int32_t seconds);
    // The same with a time as typed: a span, or a time of day to end at.
    int add(const QString& name, const SpanText& read);
    // Back to its full span, standing paused, so that Start counts it again.
    void reset(int id);
    // Takes the timer away, its alarm with it; false for an id not in the list.
    bool remove(int id);

    // How long a timer whose alarm was neither kept nor repeated stays after its sound, for
    // its message's Restart and Snooze: the message's own time.
    void setSettleDelay(std::chrono::milliseconds delay) { settleDelay_ = delay; }

    // A name as it is kept: control characters dropped, blanks around it trimmed, at most
    // kMaxName characters, in Unicode's composed form.
    static QString cleanName(const QString& name);
    // "Timer 2", "Timer 3", ...: the lowest number no timer is named with.
    QString defaultName() const;

    // The timers in the order a reader looks for the next end: alarms, then counting by their
    // end, then paused by their time left, then stopped.
    std::vector<const Timer*> soonestFirst() const;

    // The timers written down for the next run, one line each ("<record>\t<name>"), and
    // picked up again; a line that does not read is left out and named on stderr once.
    std::string record() const;
    void resume(const std::string& record);

signals:
    void added(int id);
    // The timer is out of the list; its model goes once the event loop turns.
    void removed(int id);
    // The state, end or paused span of a timer changed (for its record and its bus object).
    void timeChanged(int id, const CountdownTime& time);
    // A timer's alarm is due: its message for timeout (0: kept), then its sound.
    void alarmRaised(int id, std::chrono::milliseconds timeout);
    void alarmRepeated(int id, std::chrono::milliseconds timeout);
    void alarmDismissed(int id);
    // A timer was added, removed or refreshed: views that show them all draw again. Once for
    // a round of the tick, however many refreshed in it.
    void refreshed();

private:
    // A new timer in the list, named name as kept (or the default), told as added.
    const Timer& make(const QString& name);
    void settle(int id);

    TimerModel& first_;
    const Settings& settings_;
    const WavPlayer& player_;
    const Clock& clock_;
    std::vector<Timer> timers_;
    int lastId_ = 0;
    std::chrono::milliseconds settleDelay_ = kAlarmMessageTimeout;
    bool refreshDue_ = false;  // a timer refreshed within the tick's round
    bool changeTold_ = false;  // a change was told, and the refresh that comes with it
};
