#pragma once

// The timer's progress on the dock and the task bar (platform/taskbar): the elapsed share
// of the span while it counts or stands paused, urgent from the alarm until it is seen,
// nothing when stopped. Told only when what shows changes: the share at most once a
// second, and only once it moved by kStep of the span (a twentieth: a signal on the bus
// costs about 60,000 instructions, a tenth of a second of counting; docks draw bars of a
// few dozen pixels); nothing while idle, nothing per tick.

#include <chrono>
#include <functional>
#include <memory>

#include <QObject>

#include "core/countdown.h"
#include "taskbar_progress.h"

class QWindow;
class TimerModel;

class TaskbarView : public QObject {
    Q_OBJECT
public:
    static constexpr double kStep = 0.05;
    static constexpr std::chrono::milliseconds kInterval{1000};

    // window gives the program's window, whose task bar button shows the progress on
    // Windows.
    TaskbarView(TimerModel& model, std::unique_ptr<TaskbarProgress> progress, const Clock& clock,
                std::function<QWindow*()> window, QObject* parent = nullptr);
    ~TaskbarView() override;

    // Off shows nothing, and clears what was shown.
    void setEnabled(bool on);

    // What the countdown at time shows, urgent or not.
    static TaskbarProgressState stateOf(const CountdownTime& time, bool urgent);

private:
    void update(const CountdownTime& time);

    TimerModel& model_;
    std::unique_ptr<TaskbarProgress> progress_;
    const Clock& clock_;
    std::function<QWindow*()> window_;
    bool enabled_ = true;
    bool urgent_ = false;  // the alarm rang and was not dismissed
    TaskbarProgressState shown_;
    std::chrono::milliseconds shownAt_{0};  // on clock_
};
