/*
 * Turns the model's countdown into a progress state and passes it on sparingly. Refreshes and
 * alarm signals meet in update(), which derives the wanted state with stateOf() and compares it
 * with the one last told. That last state and its time on the clock are the memory that keeps
 * small steps from being sent.
 */
#include "gui/taskbar/taskbarview.h"

#include <algorithm>
#include <cmath>

#include "gui/model/timermodel.h"

using std::chrono::milliseconds;

TaskbarView::TaskbarView(TimerModel& model, std::unique_ptr<TaskbarProgress> progress,
                         const Clock& clock, std::function<QWindow*()> window, QObject* parent)
    : QObject(parent),
      model_(model),
      progress_(std::move(progress)),
      clock_(clock),
      window_(std::move(window)) {
    setObjectName(QStringLiteral("taskbarView"));
    connect(&model_, &TimerModel::timeRefreshed, this, &TaskbarView::update);
    connect(&model_, &TimerModel::alarmRaised, this, [this] {
        urgent_ = true;
        update(model_.time());
    });
    connect(&model_, &TimerModel::alarmDismissed, this, [this] {
        urgent_ = false;
        update(model_.time());
    });
}

TaskbarView::~TaskbarView() = default;

TaskbarProgressState TaskbarView::stateOf(const CountdownTime& time, bool urgent) {
    using Kind = TaskbarProgressState::Kind;
    TaskbarProgressState state;
    // Urgency needs both the flag and the Alarm state, so a stale flag cannot mark a running
    // countdown.
    state.urgent = urgent && time.state == CountdownState::Alarm;
    switch (time.state) {
        case CountdownState::Alarm:
            state.kind = Kind::Error;
            state.progress = 1;
            return state;
        case CountdownState::Active:
            state.kind = Kind::Normal;
            break;
        case CountdownState::Inactive:
            if (!time.spanShown()) return state;
            state.kind = Kind::Paused;
            break;
    }
    // Guards the division: with no span the progress keeps its default. With 45 of 60 seconds left
    // the share is 1 - 0.75 = 0.25; more left than started clamps to 0.
    if (time.started.count() > 0) {
        const double left = static_cast<double>(time.left.count()) / time.started.count();
        state.progress = std::clamp(1.0 - left, 0.0, 1.0);
    }
    return state;
}

void TaskbarView::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        // What shows goes.
        if (shown_ != TaskbarProgressState{}) {
            // Forgetting the state makes a later switch-on compare against nothing shown.
            shown_ = {};
            progress_->show(shown_, window_());
        }
        return;
    }
    update(model_.time());
}

void TaskbarView::update(const CountdownTime& time) {
    if (!enabled_) return;
    // An alarm left for another state was seen.
    if (time.state != CountdownState::Alarm) urgent_ = false;
    const TaskbarProgressState state = stateOf(time, urgent_);
    if (state == shown_) return;
    const milliseconds now = clock_.now();
    // A change of kind, urgency or count skips the pacing below. For a 300 second span a step is
    // 15 seconds; for a 10 second span it is half a second, so the one second interval governs.
    const bool sameKind =
        state.kind == shown_.kind && state.urgent == shown_.urgent && state.count == shown_.count;
    // While counting the share grows with every tick: it is told in steps, at a pace.
    if (sameKind &&
        (std::abs(state.progress - shown_.progress) < kStep ||
         (state.kind == TaskbarProgressState::Kind::Normal && now - shownAt_ < kInterval)))
        return;
    shown_ = state;
    shownAt_ = now;
    progress_->show(shown_, window_());
}
