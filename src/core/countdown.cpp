#include "core/countdown.h"

#include <algorithm>
#include <cmath>

#include "boot_clock.h"
#include "core/numbers.h"
#include "core/timeofday.h"
#include "core/timetext.h"

using std::chrono::milliseconds;

namespace {

constexpr double kMaxSpanMs = kMaxWholeSeconds * 1000.0;
constexpr milliseconds kMaxSpan{static_cast<std::int64_t>(kMaxWholeSeconds) * 1000};
// How far the wall clock may drift from the boot clock before an end at a time of day is
// moved: the time between reading the two clocks is not a step, and the end moves
// (and is told, and written down) only when the clock was set.
constexpr milliseconds kWallClockStep{250};

// Keeps a span within the whole seconds a signed 32-bit count can hold.
milliseconds clampSpan(milliseconds span) { return std::clamp(span, -kMaxSpan, kMaxSpan); }

milliseconds toSpan(double seconds) {
    return milliseconds(std::llround(std::clamp(seconds * 1000.0, -kMaxSpanMs, kMaxSpanMs)));
}

}  // namespace

std::int32_t CountdownTime::seconds() const { return spanShown() ? wholeSeconds(left) : 0; }

bool CountdownTime::sameAs(const CountdownTime& other) const {
    if (state != other.state || started != other.started) return false;
    // A running span is its end; a paused one what is left of it.
    if (state == CountdownState::Active) return end == other.end && wallEnd == other.wallEnd;
    if (spanShown() || other.spanShown()) return left == other.left;
    return true;
}

std::chrono::microseconds Clock::wallNow() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

std::string Clock::bootId() const { return ::bootId(); }

milliseconds SystemClock::now() const { return milliseconds(bootClockMilliseconds()); }

Countdown::Countdown(const Clock& clock, CountdownOutputs& outputs)
    : clock_(clock), out_(outputs) {}

void Countdown::add(double seconds) {
    if (std::isnan(seconds)) return;
    const milliseconds amount = toSpan(seconds);
    const milliseconds now = clock_.now();
    if (state_ == CountdownState::Active) {
        const milliseconds before = end_;
        end_ = now + clampSpan(end_ + amount - now);
        started_ = clampSpan(started_ + amount);
        if (wallEnd_) *wallEnd_ += end_ - before;
        return;
    }
    const bool extend = remaining_ > milliseconds(0);
    remaining_ = clampSpan(extend ? remaining_ + amount : amount);
    end_ = now + remaining_;
    if (extend && paused_) {
        started_ = clampSpan(started_ + amount);
    } else {
        paused_ = false;  // a new span, not the paused one
    }
}

bool Countdown::fits(double seconds) const {
    if (std::isnan(seconds)) return false;
    const double amount = seconds * 1000.0;
    double span = amount;
    if (state_ == CountdownState::Active) {
        span = static_cast<double>((end_ - clock_.now()).count()) + amount;
    } else if (remaining_ > milliseconds(0)) {
        span = static_cast<double>(remaining_.count()) + amount;
    }
    // Whole seconds as the hint rounds them.
    return std::abs(span) < (kMaxWholeSeconds + 0.5) * 1000.0;
}

// A verb starts counting: a paused span resumes, any other is the span last started.
void Countdown::beginCount() {
    if (!paused_) started_ = remaining_;
    paused_ = false;
}

void Countdown::clear() {
    wallEnd_.reset();
    end_ = clock_.now() - std::chrono::hours(24);
    remaining_ = milliseconds(-1);
    refresh(CountdownState::Inactive);
}

void Countdown::startFromCommandLine(const std::vector<std::string>& arguments,
                                     std::optional<milliseconds> launched) {
    if (arguments.empty()) return;
    wallEnd_.reset();
    for (const SpanOption& o : kSpanOptions) {
        const double value = optionValue(o.option, arguments);
        if (value > 0) add(value * o.seconds);
    }
    if (remaining_ > milliseconds(0)) {
        beginCount();
        // Start-up's own time is part of the span; a clock set back meanwhile is ignored.
        if (launched) end_ -= std::clamp(clock_.now() - *launched, milliseconds(0), remaining_);
    }
    refresh(remaining_ > milliseconds(0) ? CountdownState::Active : CountdownState::Inactive);
}

void Countdown::addAndStart(double seconds) {
    add(seconds);
    if (state_ != CountdownState::Active) beginCount();
    refresh(CountdownState::Active);
}

void Countdown::start() {
    wallEnd_.reset();
    end_ = clock_.now() + remaining_;
    beginCount();
    refresh(CountdownState::Active);
}

void Countdown::pause() {
    paused_ = state_ == CountdownState::Active;
    refresh(CountdownState::Inactive);
    if (remaining_ <= milliseconds(0)) paused_ = false;
}

void Countdown::startAt(std::int32_t secondOfDay) {
    const milliseconds wallNow = std::chrono::duration_cast<milliseconds>(clock_.wallNow());
    const milliseconds wallEnd = nextLocalTime(wallNow, secondOfDay);
    paused_ = false;
    wallEnd_ = wallEnd;
    remaining_ = clampSpan(wallEnd - wallNow);
    end_ = clock_.now() + remaining_;
    started_ = remaining_;
    refresh(CountdownState::Active);
}

void Countdown::reset() {
    wallEnd_.reset();
    paused_ = false;
    end_ = clock_.now();
    remaining_ = milliseconds(-1);
    refresh(CountdownState::Inactive);
}

void Countdown::restart() {
    if (started_ <= milliseconds(0)) return;
    wallEnd_.reset();
    paused_ = false;
    remaining_ = started_;
    end_ = clock_.now() + started_;
    refresh(CountdownState::Active);
}

void Countdown::resume(milliseconds left, milliseconds started, bool counting,
                       std::optional<milliseconds> wallEnd) {
    wallEnd_.reset();
    if (counting && left > milliseconds(0)) wallEnd_ = wallEnd;
    started_ = clampSpan(std::max(started, milliseconds(0)));
    // A span is set, also one already over: Reset is available as at any alarm.
    remaining_ = clampSpan(std::max(left, milliseconds(1)));
    end_ = clock_.now() + clampSpan(std::max(left, milliseconds(0)));
    paused_ = !counting && left > milliseconds(0);
    refresh(counting ? CountdownState::Active : CountdownState::Inactive);
}

void Countdown::nudge(double seconds) {
    add(seconds);
    refresh(state_);
}

void Countdown::tick() {
    if (state_ == CountdownState::Active) refresh(CountdownState::Active);
}

void Countdown::followWallClock() {
    const milliseconds now = clock_.now();
    const milliseconds wallLeft =
        *wallEnd_ - std::chrono::duration_cast<milliseconds>(clock_.wallNow());
    if (std::chrono::abs(end_ - now - wallLeft) > kWallClockStep) end_ = now + clampSpan(wallLeft);
}

void Countdown::refresh(CountdownState state) {
    state_ = state;
    // Stopped or paused, what is left is a span.
    if (state_ != CountdownState::Active) wallEnd_.reset();
    // Availability follows the span as it was before this refresh's recomputation.
    const bool spanSet = remaining_ > milliseconds(0);
    out_.setCommandsEnabled(state_ != CountdownState::Inactive,
                            state_ != CountdownState::Active && spanSet, spanSet);

    if (wallEnd_) followWallClock();
    remaining_ = end_ - clock_.now();
    if (state_ == CountdownState::Active && remaining_ <= milliseconds(0)) {
        state_ = CountdownState::Alarm;
        wallEnd_.reset();
    }
    out_.refreshed();
    if (state_ == CountdownState::Alarm) {
        out_.showAlarmMessage(kAlarmMessageTimeout);
        out_.playAlarmSound();
    }
}
