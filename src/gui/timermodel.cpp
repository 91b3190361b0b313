#include "gui/timermodel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "core/settings.h"
#include "core/timetext.h"
#include "core/wavsound.h"
#include "gui/errors.h"
#include "gui/hinttext.h"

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
      repeatTimer_(new QTimer(this)),
      hintText_(::hintText(hint_)) {
    setObjectName(QStringLiteral("timerModel"));
    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(200);
    connect(tickTimer_, &QTimer::timeout, this, [this] { guarded([this] { tick(); }); });
    // The tick that ends the countdown comes at the due moment, not with the next 200 ms.
    endTimer_->setObjectName(QStringLiteral("endTimer"));
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, [this] { guarded([this] { tick(); }); });
    repeatTimer_->setObjectName(QStringLiteral("repeatTimer"));
    repeatTimer_->setSingleShot(true);
    connect(repeatTimer_, &QTimer::timeout, this, [this] { guarded([this] { repeatAlarm(); }); });
}

TimerModel::~TimerModel() = default;

void TimerModel::start(const std::vector<std::string>& arguments,
                       std::optional<milliseconds> launched) {
    run([&] {
        countdown_.clear();
        countdown_.startFromCommandLine(arguments, launched);
    });
}

void TimerModel::addAndStart(double seconds) {
    command([&] { countdown_.addAndStart(seconds); });
}
void TimerModel::startCount() {
    command([&] { countdown_.start(); });
}
void TimerModel::pause() {
    command([&] { countdown_.pause(); });
}
void TimerModel::reset() {
    command([&] { countdown_.reset(); });
}
void TimerModel::restart() {
    command([&] { countdown_.restart(); });
}
void TimerModel::snooze() { addAndStart(kSnoozeSeconds); }
void TimerModel::startPreset(std::int32_t seconds) {
    command([&] {
        countdown_.reset();
        countdown_.addAndStart(seconds);
    });
}
void TimerModel::nudge(double seconds) {
    command([&] { countdown_.nudge(seconds); });
}
void TimerModel::resume(milliseconds left, milliseconds started, bool counting) {
    run([&] { countdown_.resume(left, started, counting); });
}

void TimerModel::tick() {
    // A tick moves no end: only its turn into the alarm changes the state and the deadline.
    if (countdown_.state() != CountdownState::Active) return;
    run([&] { countdown_.tick(); });
}

template <typename Verb>
void TimerModel::command(Verb&& verb) {
    dismissAlarm();
    run(verb);
}

void TimerModel::dismissAlarm() {
    cancelRepeat();
    if (!alarmWaiting_) return;
    alarmWaiting_ = false;
    emit alarmDismissed();
}

void TimerModel::repeatAlarm() {
    if (!std::exchange(repeatDue_, false) || !alarmWaiting_ ||
        countdown_.state() != CountdownState::Alarm)
        return;
    // A timer that came late (the machine slept) does not stretch the bound.
    if (clock_.now() - alarmBegan_ > AlarmChoices::kRepeatLimit) {
        stopRepeating();
        return;
    }
    emit alarmRepeated(alarmTimeout_);
    playAndRepeat();
}

void TimerModel::playAndRepeat() {
    // The views show the alarm before the sound holds the program up. A sound that fails
    // throws past the repeat: its error is told once, not every few seconds.
    QCoreApplication::processEvents();
    player_.play(settings_.soundPath());
    // A command taken meanwhile dismissed the alarm.
    if (!alarmWaiting_) return;
    const int seconds = settings_.alarm().repeatSeconds;
    const milliseconds next = std::chrono::seconds(seconds);
    if (seconds > 0 && clock_.now() + next - alarmBegan_ <= AlarmChoices::kRepeatLimit) {
        repeatTimer_->start(next);
        repeatDue_ = true;
    } else {
        stopRepeating();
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

template <typename Verb>
void TimerModel::run(Verb&& verb) {
    verb();
    // The alarm's sound may have let another command run meanwhile; what is told is the
    // state as it is now.
    updateDeadline();
    if (countdown_.state() != state_) {
        state_ = countdown_.state();
        emit stateChanged(state_);
    }
}

void TimerModel::updateDeadline() {
    qint64 deadline = 0;
    if (countdown_.state() == CountdownState::Active && countdown_.remaining() > milliseconds(0)) {
        // An end that has not moved is not measured again against the wall clock, which
        // would shift it by the moments between the reads of the two clocks.
        if (deadline_ != 0 && countdown_.end() == deadlineEnd_) return;
        deadlineEnd_ = countdown_.end();
        deadline = (clock_.wallNow() + (deadlineEnd_ - clock_.now())).count();
    }
    if (deadline == deadline_) return;
    deadline_ = deadline;
    emit deadlineChanged(deadline_);
}

uint TimerModel::remainingSeconds() const {
    if (countdown_.state() == CountdownState::Alarm) return 0;
    return static_cast<uint>(std::max(0, wholeSeconds(countdown_.remaining())));
}

// --- What the countdown writes --------------------------------------------------------

void TimerModel::setTickEnabled(bool enabled) {
    if (!enabled) {
        tickTimer_->stop();
    } else if (!tickTimer_->isActive()) {
        tickTimer_->start();
    }
}

void TimerModel::scheduleEnd(std::optional<milliseconds> in) {
    if (!in) {
        endTimer_->stop();
        return;
    }
    // Every refresh names the end again; a timer already set for that moment is left alone,
    // since setting it anew five times a second is most of a refresh's cost.
    const milliseconds due = clock_.now() + *in;
    if (endTimer_->isActive() && due - scheduledEnd_ < milliseconds(2) &&
        scheduledEnd_ - due < milliseconds(2))
        return;
    scheduledEnd_ = due;
    endTimer_->start(static_cast<int>(
        std::min<milliseconds::rep>(in->count(), std::numeric_limits<int>::max())));
}

void TimerModel::setCommandsEnabled(bool pause, bool start, bool reset) {
    const Commands commands{pause, start, reset};
    if (commands == commands_) return;
    commands_ = commands;
    emit commandsChanged(commands_);
}

void TimerModel::setDigitColour(Rgb colour) {
    if (colour == digitColour_) return;
    digitColour_ = colour;
    emit digitColourChanged(colour);
}

void TimerModel::setDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) {
    const std::string* parts[] = {&days, &hours, &minutes, &seconds};
    bool changed = false;
    for (std::size_t i = 0; i < digits_.size(); ++i) {
        // Five refreshes a second, one new second: most refreshes change nothing.
        if (digits_[i].size() == static_cast<qsizetype>(parts[i]->size()) &&
            digits_[i] == QLatin1String(parts[i]->data(), static_cast<qsizetype>(parts[i]->size())))
            continue;
        digits_[i] = QString::fromStdString(*parts[i]);
        changed = true;
    }
    if (changed) emit digitsChanged(digits_);
}

void TimerModel::setHint(const Hint& hint) {
    // The words are made only when the hint changes.
    if (hintTold_ && hint == hint_) return;
    hintTold_ = true;
    hint_ = hint;
    hintText_ = ::hintText(hint);
    emit hintChanged(hint_, hintText_);
}

void TimerModel::drawStopwatch(double secondsLeft, Rgb dial) {
    emit stopwatchChanged(secondsLeft, dial);
}

void TimerModel::showAlarmMessage(milliseconds timeout) {
    // The alarm is a state of its own before its message goes out.
    if (state_ != CountdownState::Alarm) {
        state_ = CountdownState::Alarm;
        updateDeadline();
        emit stateChanged(state_);
    }
    const AlarmChoices& choices = settings_.alarm();
    cancelRepeat();
    alarmWaiting_ = choices.untilDismissed || choices.repeatSeconds > 0;
    alarmBegan_ = clock_.now();
    alarmTimeout_ = choices.untilDismissed ? milliseconds(0) : timeout;
    emit alarmRaised(alarmTimeout_);
}

void TimerModel::playAlarmSound() { playAndRepeat(); }
