#include "gui/model/timermodel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "core/settings.h"
#include "core/timetext.h"
#include "core/wavsound.h"
#include "gui/common/errors.h"

using std::chrono::milliseconds;

const Clock& TimerModel::systemClock() {
    static const SystemClock clock;
    return clock;
}

TimerModel::TimerModel(const Settings& settings, const WavPlayer& player, const Clock& clock,
                       QObject* parent)
    : QObject(parent),
      settings_(settings),
      player_(player),
      clock_(clock),
      countdown_(clock, *this),
      tickTimer_(new QTimer(this)),
      endTimer_(new QTimer(this)),
      repeatTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("timerModel"));
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(200);
    connect(tickTimer_, &QTimer::timeout, this, [this] { guarded([this] { tickRound(); }); });
    // The tick that ends the countdown comes at the due moment, not with the next 200 ms.
    endTimer_->setObjectName(QStringLiteral("endTimer"));
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, [this] { guarded([this] { tick(); }); });
    repeatTimer_->setObjectName(QStringLiteral("repeatTimer"));
    repeatTimer_->setSingleShot(true);
    connect(repeatTimer_, &QTimer::timeout, this, [this] { guarded([this] { repeatAlarm(); }); });
}

TimerModel::~TimerModel() {
    if (leader_) leader_->removeFollower(*this);
    for (TimerModel* follower : followers_) follower->leader_ = nullptr;
}

void TimerModel::addFollower(TimerModel& follower) {
    follower.tickTimer_->stop();
    follower.leader_ = this;
    followers_.push_back(&follower);
    updateTickTimer();
}

void TimerModel::removeFollower(TimerModel& follower) {
    std::erase(followers_, &follower);
    follower.leader_ = nullptr;
    updateTickTimer();
}

void TimerModel::setTicking(bool on) {
    if (ticking_ == on) return;
    ticking_ = on;
    (leader_ ? leader_ : this)->updateTickTimer();
}

void TimerModel::updateTickTimer() {
    const bool needed = ticking_ || std::any_of(followers_.begin(), followers_.end(),
                                                [](const TimerModel* f) { return f->ticking_; });
    if (needed == tickTimer_->isActive()) return;
    if (needed) {
        tickTimer_->start();
    } else {
        tickTimer_->stop();
    }
}

void TimerModel::tickRound() {
    tick();
    // A follower's refresh may add or remove timers.
    const std::vector<TimerModel*> followers = followers_;
    for (TimerModel* follower : followers) {
        if (std::find(followers_.begin(), followers_.end(), follower) != followers_.end())
            follower->followerTick();
    }
    if (!followers.empty()) emit followersTicked();
}

void TimerModel::followerTick() {
    // Five rounds a second, one new second: the rest cost a read of the clock.
    if (countdown_.state() != CountdownState::Active || clock_.now() < nextShownChange_) return;
    tick();
}

void TimerModel::start(const std::vector<std::string>& arguments,
                       std::optional<milliseconds> launched) {
    presetName_.clear();
    countdown_.clear();
    countdown_.startFromCommandLine(arguments, launched);
}

void TimerModel::addAndStart(double seconds) {
    presetName_.clear();
    command([&] { countdown_.addAndStart(seconds); });
}
void TimerModel::startCount() {
    command([&] { countdown_.start(); });
}
void TimerModel::pause() {
    command([&] { countdown_.pause(); });
}
void TimerModel::reset() {
    presetName_.clear();
    command([&] { countdown_.reset(); });
}
void TimerModel::restart() {
    command([&] { countdown_.restart(); });
}
// What snoozed rings again: the preset's name stays.
void TimerModel::snooze() {
    command([&] { countdown_.addAndStart(kSnoozeSeconds); });
}
void TimerModel::startPreset(std::int32_t seconds, const QString& name) {
    presetName_ = name;
    command([&] {
        countdown_.reset();
        countdown_.addAndStart(seconds);
    });
}
void TimerModel::startTyped(const SpanText& read) {
    if (read.error != SpanTextError::None) return;
    if (!read.isTimeOfDay()) {
        startPreset(read.seconds);
        return;
    }
    presetName_.clear();
    command([&] { countdown_.startAt(read.secondOfDay); });
}
void TimerModel::nudge(double seconds) {
    // In the alarm + and - set a new span in place of the one that ran out.
    if (countdown_.state() == CountdownState::Alarm) presetName_.clear();
    command([&] { countdown_.nudge(seconds); });
}
void TimerModel::resume(milliseconds left, milliseconds started, bool counting,
                        std::optional<milliseconds> wallEnd) {
    presetName_.clear();
    countdown_.resume(left, started, counting, wallEnd);
}

void TimerModel::tick() {
    if (countdown_.state() != CountdownState::Active) return;
    countdown_.tick();
    followWallClock();
}

template <typename Verb>
void TimerModel::command(Verb&& verb) {
    dismissAlarm();
    verb();
}

void TimerModel::dismissAlarm() {
    cancelRepeat();
    if (!alarmWaiting_) return;
    alarmWaiting_ = false;
    emit alarmDismissed();
    emit alarmSettled();
}

void TimerModel::repeatAlarm() {
    if (!std::exchange(repeatDue_, false) || !alarmWaiting_ ||
        countdown_.state() != CountdownState::Alarm)
        return;
    // A timer that came late (the machine slept) does not stretch the bound.
    if (clock_.now() - alarmBegan_ > AlarmChoices::kRepeatLimit) {
        stopRepeating();
        if (!alarmWaiting_) emit alarmSettled();
        return;
    }
    emit alarmRepeated(alarmTimeout_);
    playAndRepeat();
}

// The alarm's sound holds the program's thread until it has played to its end: the program
// is synchronous by design, its commands wait their turn and run in order once it ends.
// What must not wait is settled here and nowhere else:
// - before the sound, this thread serves its events: the views draw the alarm, and one that
//   needs an answer from outside first (the notification service taking the message) holds
//   the sound until it has it, kSoundHoldBound at most, user input aside;
// - while it plays, the session bus (bus/timerdbus.h) and the end of the desktop session
//   (platform/session) are answered from threads of their own, a quit signal stops the
//   sound, and the cursor shows the program busy.
void TimerModel::letViewsShowTheAlarm() {
    QCoreApplication::processEvents();
    if (soundHolds_ > 0) {
        QEventLoop wait;
        holdLoop_ = &wait;
        QTimer::singleShot(kSoundHoldBound, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
        holdLoop_ = nullptr;
    }
    soundHolds_ = 0;
}

void TimerModel::holdSound() { ++soundHolds_; }

void TimerModel::releaseSound() {
    if (soundHolds_ > 0 && --soundHolds_ == 0 && holdLoop_) holdLoop_->quit();
}

void TimerModel::playAndRepeat() {
    // A sound that fails throws past the repeat: its error is told once, not every few
    // seconds.
    letViewsShowTheAlarm();
    player_.play(settings_.soundPath());
    // A command taken meanwhile dismissed the alarm, or none waits.
    if (!alarmWaiting_) {
        if (countdown_.state() == CountdownState::Alarm) emit alarmSettled();
        return;
    }
    const int seconds = settings_.alarm().repeatSeconds;
    const milliseconds next = std::chrono::seconds(seconds);
    if (seconds > 0 && clock_.now() + next - alarmBegan_ <= AlarmChoices::kRepeatLimit) {
        repeatTimer_->start(next);
        repeatDue_ = true;
    } else {
        stopRepeating();
        if (!alarmWaiting_) emit alarmSettled();
    }
}

void TimerModel::cancelRepeat() {
    repeatTimer_->stop();
    repeatDue_ = false;
}

void TimerModel::stopRepeating() {
    cancelRepeat();
    // A kept message still waits for the user.
    if (!settings_.alarm().untilDismissed) alarmWaiting_ = false;
}

void TimerModel::updateDeadline() {
    qint64 deadline = 0;
    if (time_.state == CountdownState::Active) {
        // An end that has not moved is not measured again against the wall clock, which
        // would shift it by the moments between the reads of the two clocks.
        if (deadline_ != 0 && time_.end == deadlineEnd_) return;
        deadlineEnd_ = time_.end;
        deadline = (clock_.wallNow() + (deadlineEnd_ - clock_.now())).count();
        // An end at a time of day is that moment itself.
        if (time_.wallEnd.count() > 0) deadline = std::chrono::microseconds(time_.wallEnd).count();
    }
    if (deadline == deadline_) return;
    deadline_ = deadline;
    emit deadlineChanged(deadline_);
}

void TimerModel::followWallClock() {
    // The countdown runs on the boot clock; the deadline names its end on the wall clock,
    // which can be set (by hand, by NTP) or jump at a resume from suspend. A step of more
    // than a second is told again; the drift between the reads of the two clocks is not.
    if (time_.state != CountdownState::Active || deadline_ == 0) return;
    const qint64 now = (clock_.wallNow() + (deadlineEnd_ - clock_.now())).count();
    if (std::abs(now - deadline_) <= kWallClockStep) return;
    deadline_ = now;
    emit deadlineChanged(deadline_);
}

uint TimerModel::remainingSeconds() const { return static_cast<uint>(time_.seconds()); }

// --- What the countdown tells ---------------------------------------------------------

void TimerModel::refreshed() {
    const CountdownTime before = time_;
    time_ = countdown_.time();
    if (leader_ && time_.state == CountdownState::Active) {
        // When the whole seconds shown (the time left rounded half to even) next change,
        // or the end, whichever comes first.
        const std::int64_t shown = time_.seconds();
        const milliseconds below{shown * 1000 - 500 - (shown % 2 == 0 ? 1 : 0)};
        nextShownChange_ = std::min(time_.end - below, time_.end);
    }
    scheduleEnd();
    if (!timeTold_ || !time_.sameAs(before)) {
        timeTold_ = true;
        updateDeadline();
        emit timeChanged(time_);
    }
    emit timeRefreshed(time_);
}

void TimerModel::scheduleEnd() {
    if (time_.state != CountdownState::Active) {
        setTicking(false);
        endTimer_->stop();
        return;
    }
    setTicking(true);
    // Every refresh names the end again; a timer already set for that moment is left alone,
    // since setting it anew five times a second is most of a refresh's cost.
    if (endTimer_->isActive() && time_.end == scheduledEnd_) return;
    scheduledEnd_ = time_.end;
    endTimer_->start(static_cast<int>(
        std::min<milliseconds::rep>(time_.left.count(), std::numeric_limits<int>::max())));
}

void TimerModel::setCommandsEnabled(bool pause, bool start, bool reset) {
    const Commands commands{pause, start, reset};
    if (commands == commands_) return;
    commands_ = commands;
    emit commandsChanged(commands_);
}

void TimerModel::showAlarmMessage(milliseconds timeout) {
    const AlarmChoices& choices = settings_.alarm();
    cancelRepeat();
    alarmWaiting_ = choices.untilDismissed || choices.repeatSeconds > 0;
    alarmBegan_ = clock_.now();
    alarmTimeout_ = choices.untilDismissed ? milliseconds(0) : timeout;
    emit alarmRaised(alarmTimeout_);
}

void TimerModel::playAlarmSound() { playAndRepeat(); }
