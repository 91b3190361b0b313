#pragma once

// The countdown: a three-state machine over a span of time. It never counts ticks; every
// refresh recomputes the time left from a stored end moment and rewrites every output.
// Plain C++: the clock and the outputs are injected.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An opaque colour as 0xAARRGGBB, the layout of QRgb.
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0xFF000000;
inline constexpr Rgb kGreen = 0xFF008000;
inline constexpr Rgb kRed = 0xFFFF0000;
inline constexpr Rgb kWhite = 0xFFFFFFFF;
inline constexpr Rgb kYellow = 0xFFFFFF00;

enum class CountdownState { Inactive, Active, Alarm };

// What the tray's hint says: the time left, paused or counting, or why there is none.
struct Hint {
    enum Kind { Stopped, Counting, Paused, Alarm };
    Kind kind = Stopped;
    std::int32_t seconds = 0;  // whole seconds left, when counting or paused
    friend bool operator==(const Hint&, const Hint&) = default;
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
    // The wall clock in microseconds since the Unix epoch, only to tell others when an end
    // falls; the countdown itself never reads it.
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

// What the countdown writes; the window implements it. Calls come in the order the
// countdown decides, and a call may re-enter the countdown: before the alarm sound the
// window lets pending events run, so that it shows the alarm before the sound holds it up.
class CountdownOutputs {
public:
    virtual ~CountdownOutputs() = default;
    virtual void setTickEnabled(bool enabled) = 0;
    // The moment the span runs out, as a delay from now, while counting; nothing
    // otherwise. The tick only refreshes the display; the end is not left to wait for it.
    virtual void scheduleEnd(std::optional<std::chrono::milliseconds> in) = 0;
    virtual void setCommandsEnabled(bool pause, bool start, bool reset) = 0;
    virtual void setDigitColour(Rgb colour) = 0;
    virtual void setDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) = 0;
    virtual void setHint(const Hint& hint) = 0;
    // The tray's stopwatch: the hand for secondsLeft, the dial in the given colour.
    virtual void drawStopwatch(double secondsLeft, Rgb dial) = 0;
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
    void pause();
    void reset();
    // Counts the span last started again, from its full length: the span a start began
    // with and what was added to it while it counted or stood paused. Does nothing when no
    // span was ever started.
    void restart();
    // Picks up a countdown from an earlier run: counting with left to go, or paused with
    // left; started is the span Restart counts again. Nothing left raises the alarm now.
    void resume(std::chrono::milliseconds left, std::chrono::milliseconds started, bool counting);
    // The + and - buttons: adds (or takes away) and keeps the state.
    void nudge(double seconds);
    // The display's tick: refreshes while counting, raises the alarm at the end.
    void tick();

    // Whether addAndStart(seconds) would keep the span within what the countdown holds
    // (it clamps otherwise).
    bool fits(double seconds) const;

    CountdownState state() const { return state_; }
    // The span left at the last refresh; above zero means a span is set.
    std::chrono::milliseconds remaining() const { return remaining_; }
    // The moment on the clock when the running span ends; it moves only with a verb.
    std::chrono::milliseconds end() const { return end_; }
    // The span Restart counts again.
    std::chrono::milliseconds started() const { return started_; }

private:
    void add(double seconds);
    void refresh(CountdownState state);
    void beginCount();

    const Clock& clock_;
    CountdownOutputs& out_;
    CountdownState state_ = CountdownState::Inactive;
    std::chrono::milliseconds end_{0};
    std::chrono::milliseconds remaining_{0};
    // The span last started, for restart; paused_ while a started span stands paused, so
    // that starting it again resumes rather than begins anew.
    std::chrono::milliseconds started_{0};
    bool paused_ = false;
};
