#pragma once

// The countdown: a three-state machine over a span of time. It never counts ticks; every
// refresh recomputes the time left from a stored end moment and tells it. Plain C++: the
// clock and the outputs are injected. How the time looks (digits, colours, words, the
// stopwatch) is the views' business.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class CountdownState { Inactive, Active, Alarm };

// The countdown's time as its latest refresh found it: the one form in which it leaves the
// countdown. Views work out from it what they show.
struct CountdownTime {
    CountdownState state = CountdownState::Inactive;
    // On the countdown's clock: when the running span runs out.
    std::chrono::milliseconds end{0};
    // The span left at the refresh: above zero while one is set (counting, or paused), zero
    // or less when none is.
    std::chrono::milliseconds left{0};
    // The span Restart counts again.
    std::chrono::milliseconds started{0};
    // Counting to a time of day: the end on the wall clock (milliseconds since the Unix
    // epoch), which end follows when the wall clock is set; 0 for a span.
    std::chrono::milliseconds wallEnd{0};

    // Counting, or paused with time left; not in the alarm.
    bool spanShown() const { return state != CountdownState::Alarm && left.count() > 0; }
    // Whole seconds of the span shown, rounded half to even; 0 when none is.
    std::int32_t seconds() const;
    // The same countdown but for the time a running one counted since.
    bool sameAs(const CountdownTime& other) const;
};

// The command line's span options and the seconds one unit of each stands for.
struct SpanOption {
    const char* option;
    double seconds;
};
inline constexpr SpanOption kSpanOptions[] = {{"-d", 86400}, {"-h", 3600}, {"-m", 60}, {"-s", 1}};

// How long the alarm's message stays up.
inline constexpr std::chrono::milliseconds kAlarmMessageTimeout{3000};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock's own epoch; only differences are used.
    virtual std::chrono::milliseconds now() const = 0;
    // The wall clock in microseconds since the Unix epoch: to tell others when an end falls,
    // and the clock an end at a time of day follows.
    virtual std::chrono::microseconds wallNow() const;
    // Names this boot, so that a moment on now()'s clock written down can be told apart from
    // one of another boot; "" where the system names none.
    virtual std::string bootId() const;
};

// The system's clock since boot: setting the wall clock (by hand, or NTP at boot) neither
// fires the alarm early nor adds to the span, and a suspend counts as time that passed.
class SystemClock final : public Clock {
public:
    std::chrono::milliseconds now() const override;
};

// What the countdown tells; the timer model implements it. Calls come in the order the
// countdown decides, and a call may re-enter the countdown: before the alarm sound the
// model lets pending events run, so that the views show the alarm before the sound holds
// the program up.
class CountdownOutputs {
public:
    virtual ~CountdownOutputs() = default;
    virtual void setCommandsEnabled(bool pause, bool start, bool reset) = 0;
    // A refresh: time() is what it found. While counting, the display's tick brings one
    // five times a second.
    virtual void refreshed() = 0;
    virtual void showAlarmMessage(std::chrono::milliseconds timeout) = 0;
    // Plays the alarm sound to its end.
    virtual void playAlarmSound() = 0;
};

class Countdown {
public:
    Countdown(const Clock& clock, CountdownOutputs& outputs);

    // Start-up: inactive, nothing set, "Timer is stopped!".
    void clear();
    // Start-up's command line: adds -d, -h, -m and -s that are above 0, then counts or
    // stays stopped. An empty command line changes nothing. The span counts from
    // launched, the moment the program began, where given: the alarm of `-s3` comes three
    // seconds after the command, not three seconds after the program has started up.
    void startFromCommandLine(const std::vector<std::string>& arguments,
                              std::optional<std::chrono::milliseconds> launched = {});

    // The Set/add commands: adds to the running span, or to a paused one, or replaces
    // an expired one, and counts.
    void addAndStart(double seconds);
    void start();
    // Counts anew (from any state) until the local wall clock next shows secondOfDay
    // (nextLocalTime). The end follows the wall clock while it counts: a clock set or
    // stepped, or a change to or from summer time, moves the end with it. + and - and
    // Set/add move it by their span; any other verb makes a span of what is left.
    void startAt(std::int32_t secondOfDay);
    void pause();
    void reset();
    // Counts the span last started again, from its full length: the span a start began
    // with and what was added to it while it counted or stood paused. Does nothing when no
    // span was ever started.
    void restart();
    // Picks up a countdown from an earlier run: counting with left to go, or paused with
    // left; started is the span Restart counts again. Nothing left raises the alarm now.
    // wallEnd, where given, is a counting end at a time of day (left is how far off it is).
    void resume(std::chrono::milliseconds left, std::chrono::milliseconds started, bool counting,
                std::optional<std::chrono::milliseconds> wallEnd = {});
    // The + and - buttons: adds (or takes away) and keeps the state.
    void nudge(double seconds);
    // The display's tick: refreshes while counting, raises the alarm at the end.
    void tick();

    // Whether addAndStart(seconds) would keep the span within what the countdown holds
    // (it clamps otherwise).
    bool fits(double seconds) const;

    CountdownState state() const { return state_; }
    // The state and the span at the last refresh. A running span's end moves only with a
    // verb.
    CountdownTime time() const {
        return {state_, end_, remaining_, started_,
                wallEnd_.value_or(std::chrono::milliseconds(0))};
    }
    // The span left at the last refresh; above zero means a span is set.
    std::chrono::milliseconds remaining() const { return remaining_; }

private:
    void add(double seconds);
    void refresh(CountdownState state);
    void beginCount();
    // An end at a time of day: end_ again from the wall clock when that was set.
    void followWallClock();

    const Clock& clock_;
    CountdownOutputs& out_;
    CountdownState state_ = CountdownState::Inactive;
    std::chrono::milliseconds end_{0};
    std::chrono::milliseconds remaining_{0};
    // The span last started, for restart; paused_ while a started span stands paused, so
    // that starting it again resumes rather than begins anew.
    std::chrono::milliseconds started_{0};
    bool paused_ = false;
    // Counting to a time of day: the end on the wall clock.
    std::optional<std::chrono::milliseconds> wallEnd_;
};
