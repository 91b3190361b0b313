/*
 * Keeps the first timer's countdown and the added timers' as two separate texts in the settings,
 * so that a later start can go on from them. Change signals from the model and the list lead to
 * record() and writeTimers(), which write only while the resume choice is on, this copy holds the
 * claim and the text differs from the last one stored. So claim() must succeed before anything is
 * written, and recordTimers() must come before resumeTimers(), which does nothing without a list.
 */
#include "gui/model/countdownrecorder.h"

#include <cstdio>

#include <QCoreApplication>

#include "core/countdownrecord.h"
#include "core/settings.h"
#include "gui/common/errors.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "settings_store.h"

using std::chrono::milliseconds;

CountdownRecorder::CountdownRecorder(TimerModel& model, const Settings& settings,
                                     const Clock& clock, QObject* parent)
    : QObject(parent), model_(model), settings_(settings), clock_(clock) {
    setObjectName(QStringLiteral("countdownRecorder"));
    // Never on the tick: a running span changes only with a verb.
    connect(&model_, &TimerModel::timeChanged, this, [this] { guarded([this] { record(); }); });
}

// Defined here because the header only declares SettingsClaim, and unique_ptr needs the complete
// type to destroy it.
CountdownRecorder::~CountdownRecorder() = default;

bool CountdownRecorder::claim(bool say) {
    // A claim once held is kept and not asked for again; after a refusal, each further call tries
    // anew.
    if (!claim_) claim_ = SettingsClaim::claim(Settings::kProgramKey, "countdown");
    if (!claim_ && say) {
        std::fputs(tr("%1: another copy of the program keeps the countdown record; this one "
                      "counts on its own.\n")
                       .arg(QCoreApplication::applicationName())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    }
    return owns();
}

void CountdownRecorder::resume(const std::string& record) {
    const Resumption resumption = resumeFrom(
        record, {clock_.now(), std::chrono::duration_cast<milliseconds>(clock_.wallNow()),
                 clock_.bootId()});
    QString problem;
    switch (resumption.problem) {
        case Resumption::Problem::None:
            break;
        case Resumption::Problem::Unreadable:
            problem =
                tr("%1: the countdown left by the last run cannot be read; the timer "
                   "starts stopped.\n");
            break;
        case Resumption::Problem::OutOfRange:
            problem =
                tr("%1: the countdown left by the last run is negative or longer than the "
                   "timer holds; the timer starts stopped.\n");
            break;
    }
    if (!problem.isEmpty()) {
        std::fputs(problem.arg(QCoreApplication::applicationName()).toLocal8Bit().constData(),
                   stderr);
        return;
    }
    switch (resumption.kind) {
        case Resumption::Kind::Stopped:
            return;
        // A countdown that ended meanwhile takes the same path as a running one. Only a wall-clock
        // end above 0 is handed on; 0 becomes nullopt, so it is not taken for an end at the
        // clock's epoch.
        case Resumption::Kind::Running:
        case Resumption::Kind::Ended:
            model_.resume(resumption.left, resumption.started, true,
                          resumption.wallEnd.count() > 0
                              ? std::optional<milliseconds>(resumption.wallEnd)
                              : std::nullopt);
            return;
        case Resumption::Kind::Paused:
            model_.resume(resumption.left, resumption.started, false);
            return;
    }
}

void CountdownRecorder::choiceChanged(bool on) {
    if (!owns()) return;
    // Forgetting what was written lets the calls below store a countdown that has not changed
    // since the choice was last on; a kept writtenKind_ would also hold back an alarm.
    written_.clear();
    writtenKind_ = CountdownRecord::Kind::Stopped;
    timersWritten_.clear();
    if (on) {
        record();
        writeTimers();
    } else {
        // Emptied directly: record() and writeTimers() return early while the choice is off, so
        // they could not clear the old texts.
        guardedWrite([this] { settings_.saveCountdownRecord(""); });
        if (timers_) guardedWrite([this] { settings_.saveTimersRecord(""); });
    }
}

void CountdownRecorder::recordTimers(TimerList& timers) {
    timers_ = &timers;
    const auto write = [this] { guarded([this] { writeTimers(); }); };
    // A timer added is told as a change of its time as it starts.
    connect(&timers, &TimerList::removed, this, write);
    connect(&timers, &TimerList::timeChanged, this, write);
}

void CountdownRecorder::resumeTimers(const std::string& record) {
    if (!timers_) return;
    // One write for all that come back, not one each.
    resumingTimers_ = true;
    timers_->resume(record);
    resumingTimers_ = false;
    writeTimers();
}

void CountdownRecorder::writeTimers() {
    if (!timers_ || resumingTimers_ || !settings_.resume() || !owns()) return;
    const std::string text = timers_->record();
    // Nothing to say and nothing said: a user who never adds a timer keeps the file as it was.
    if (text == timersWritten_) return;
    if (!guardedWrite([&] { settings_.saveTimersRecord(text); })) return;
    timersWritten_ = text;
}

void CountdownRecorder::record() {
    if (!settings_.resume() || !owns()) return;
    const CountdownRecord now = recordOf(model_.time(), clock_);
    // One alarm is one record, however many of its signals come.
    if (now.kind == CountdownRecord::Kind::Alarm && writtenKind_ == now.kind) return;
    const std::string text = encodeRecord(now);
    if (text == written_) return;
    if (!guardedWrite([&] { settings_.saveCountdownRecord(text); })) return;
    // Reached only once the write has succeeded. After a failed one the old values stay, so the
    // next change tries again even with the same text.
    written_ = text;
    writtenKind_ = now.kind;
}
