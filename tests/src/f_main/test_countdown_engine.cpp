/*
 * Drives TCountdownEngine with a fake clock and a Recorder in place of the window, so that time
 * passes only when a test advances it. The engine pushes its results to the Recorder, and tests
 * compare those values, the engine's State and its Time_Remaining. A span is first changed with
 * Timer_Add and then acted on by Step; Press and AddCommand wrap these two calls in that order.
 * Stopped and paused share STATE_INACTIVE and differ only in whether a span is left. STATE_FIRE is
 * the alarm.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "countdown_engine.h"
#include "fake_clock.h"

namespace {


// Keeps the last value of every output and the order of the alarm's calls.
class Recorder final : public CountdownOutputs {
public:
    bool tick = false;
    // These start as the opposite of what the stopped state shows, and the colours and iconSec
    // start at values the tests do not expect, so a call that Clear leaves out is noticed.
    bool pause = true, start = true, reset = true;
    TColor colour = 0xFFFFFFFF;
    std::vector<std::string> digits;
    std::string hint;
    double iconSec = -1;
    TColor iconColour = 0xFFFFFFFF;
    std::string balloonText;
    int balloonTimeout = 0;
    int balloons = 0;
    int sounds = 0;
    int draws = 0;
    std::vector<std::string> calls;
    // Lets a test run a command at the moment the engine handles pending events, in the middle of
    // the alarm.
    std::function<void()> onProcessMessages;

    // This call and SetCommandsEnabled are not logged, so they do not appear in the expected order
    // of the alarm's calls.
    void SetTickEnabled(bool enabled) override { tick = enabled; }
    void SetCommandsEnabled(bool p, bool s, bool r) override { pause = p, start = s, reset = r; }
    void SetDigitColour(TColor c) override {
        colour = c;
        calls.push_back("colour");
    }
    void SetDigits(const std::string& d, const std::string& h, const std::string& m,
                   const std::string& s) override {
        digits = {d, h, m, s};
        calls.push_back("digits");
    }
    void SetHint(const std::string& h) override {
        hint = h;
        calls.push_back("hint");
    }
    void DrawIcon(double aSec, TColor aColor) override {
        iconSec = aSec, iconColour = aColor, ++draws;
        calls.push_back("draw");
    }
    void SetBalloonHint(const std::string& t) override {
        balloonText = t;
        calls.push_back("balloonText");
    }
    void SetBalloonTimeout(int ms) override {
        balloonTimeout = ms;
        calls.push_back("balloonTimeout");
    }
    void ShowBalloonHint() override {
        ++balloons;
        calls.push_back("balloon");
    }
    void ProcessMessages() override {
        calls.push_back("process");
        if (onProcessMessages) onProcessMessages();
    }
    void PlayAlarmSound() override {
        ++sounds;
        calls.push_back("sound");
    }
};

using Digits = std::vector<std::string>;
const Digits kZero{"0", "00", "00", "00"};

class EngineTest : public testing::Test {
protected:
    FakeClock clock;
    Recorder out;
    // Declared after clock and out because it is built from them.
    TCountdownEngine engine{clock, out};

    void SetUp() override { engine.Clear(); }

    // Ticks every 200 ms for the given time, as the window's timer would while enabled.
    void Run(double seconds) {
        // The small margin keeps rounding in the repeated sum from adding a tick: Run(1) makes
        // five. The clock moves on even while ticks are off.
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            if (out.tick) engine.Timer_mainTimer();
        }
    }
    // Steps to the state the engine is already in, so a paused span stays paused and an alarm
    // stays an alarm.
    void Press(double amount) {
        engine.Timer_Add(amount);
        engine.Step(-engine.State);
    }
    // Steps to active from whatever state the engine is in, so this also starts or resumes the
    // countdown.
    void AddCommand(double amount) {
        engine.Timer_Add(amount);
        engine.Step(-STATE_ACTIVE);
    }
    // Time_Remaining is in days, so one minute is 60 / 86400 of it.
    double LeftSeconds() const { return engine.Time_Remaining * 86400; }
    void ExpectAvailability(bool pause, bool start, bool reset) {
        EXPECT_EQ(out.pause, pause);
        EXPECT_EQ(out.start, start);
        EXPECT_EQ(out.reset, reset);
    }
    // Leaves out the availability of the commands, which can lag one step behind the span; tests
    // check it separately.
    void ExpectStopped() {
        EXPECT_EQ(engine.State, STATE_INACTIVE);
        EXPECT_EQ(out.hint, "Timer is stopped!");
        EXPECT_EQ(out.digits, kZero);
        EXPECT_EQ(out.colour, clBlack);
        EXPECT_FALSE(out.tick);
    }
    // Paused with `seconds` left, by adding it while stopped.
    void PausedWith(double seconds) {
        // Gives a paused span only from the stopped state, since Press keeps the state it finds.
        Press(seconds);
        ASSERT_EQ(engine.State, STATE_INACTIVE);
    }
    void ActiveWith(double seconds) {
        // The amount is added to any time still left, so the countdown has exactly this length
        // only when nothing was left before.
        AddCommand(seconds);
        ASSERT_EQ(engine.State, STATE_ACTIVE);
    }
};

TEST_F(EngineTest, StartUpIsStoppedWithNothingAvailable) {
    ExpectStopped();
    ExpectAvailability(false, false, false);
    EXPECT_EQ(out.iconSec, 0);
    EXPECT_EQ(out.iconColour, clBlack);
    EXPECT_EQ(out.balloons, 0);
}

TEST_F(EngineTest, AddCommandWhileStoppedStartsAMinute) {
    AddCommand(60);
    EXPECT_EQ(engine.State, STATE_ACTIVE);
    EXPECT_TRUE(out.tick);
    EXPECT_EQ(out.colour, clGreen);
    EXPECT_EQ(out.digits, (Digits{"0", "00", "01", "00"}));
    EXPECT_EQ(out.hint, "1 min, 0 sec");
    // Availability follows the span the command has just set, before the step recomputes it.
    ExpectAvailability(true, false, true);
    EXPECT_EQ(out.digits, (Digits{"0", "00", "01", "00"}));  // 59.8 s rounds to a minute
    EXPECT_EQ(out.hint, "1 min, 0 sec");
}

TEST_F(EngineTest, AddCommandExtendsActivePausedAndReplacesExpired) {
    ActiveWith(30);
    AddCommand(60);
    EXPECT_NEAR(LeftSeconds(), 90, 1e-6);
    EXPECT_EQ(engine.State, STATE_ACTIVE);

    engine.Timer_Pause();
    // Adding to a paused span both extends it, 90 + 60 = 150, and resumes it.
    AddCommand(60);
    EXPECT_NEAR(LeftSeconds(), 150, 1e-6);
    EXPECT_EQ(engine.State, STATE_ACTIVE);

    Run(151);
    EXPECT_EQ(engine.State, STATE_FIRE);
    AddCommand(3600);  // an expired span is replaced, not extended
    EXPECT_EQ(engine.State, STATE_ACTIVE);
    EXPECT_NEAR(LeftSeconds(), 3600, 1e-6);
}

TEST_F(EngineTest, PlusAndMinusKeepTheStateWhilePaused) {
    PausedWith(30);
    Press(60);
    EXPECT_EQ(engine.State, STATE_INACTIVE);
    EXPECT_NEAR(LeftSeconds(), 90, 1e-6);
    EXPECT_EQ(out.hint, "1 min, 30 sec (paused)");
    EXPECT_EQ(out.digits, (Digits{"0", "00", "01", "30"}));
    EXPECT_EQ(out.colour, clBlack);
    EXPECT_NEAR(out.iconSec, 90, 1e-6);
    ExpectAvailability(false, true, true);
    EXPECT_FALSE(out.tick);

    Press(-60);
    Press(-60);  // 30 - 60 = -30: nothing left
    EXPECT_EQ(out.hint, "Timer is stopped!");
    EXPECT_EQ(out.digits, kZero);
    Press(60);  // replaces -30 rather than adding to it
    EXPECT_NEAR(LeftSeconds(), 60, 1e-6);
    EXPECT_EQ(out.hint, "1 min, 0 sec (paused)");
}

// Taking time away while stopped raises no alarm, although the same on a running span does.
TEST_F(EngineTest, MinusOnStoppedWithNothingSetChangesNothing) {
    const Recorder before = out;
    Press(-1);
    ExpectStopped();
    ExpectAvailability(false, false, false);
    EXPECT_EQ(out.hint, before.hint);
    EXPECT_EQ(out.balloons, 0);
}

TEST_F(EngineTest, MinusThatEmptiesARunningSpanRaisesTheAlarmAtOnce) {
    ActiveWith(30);
    // 30 - 60 leaves nothing, and the alarm comes from this step itself, without waiting for a
    // tick.
    Press(-60);
    EXPECT_EQ(engine.State, STATE_FIRE);
    EXPECT_EQ(out.balloons, 1);
    EXPECT_EQ(out.sounds, 1);
}

TEST_F(EngineTest, TheAlarmIsRaisedOnceInOrder) {
    // 0.3 seconds round to 0, so the digits show zero while the countdown is still active and
    // green.
    ActiveWith(0.3);
    EXPECT_EQ(out.digits, kZero);
    EXPECT_EQ(out.colour, clGreen);
    out.calls.clear();
    Run(0.2);
    EXPECT_EQ(engine.State, STATE_ACTIVE);  // 0.1 s left
    // The second tick comes 0.4 seconds after the start, past the end at 0.3.
    Run(0.2);
    EXPECT_EQ(engine.State, STATE_FIRE);
    EXPECT_EQ(out.balloonText, "Time is up!");
    EXPECT_EQ(out.balloonTimeout, 3000);
    EXPECT_EQ(out.hint, "ALARM! Time is up!");
    EXPECT_EQ(out.colour, clRed);
    EXPECT_EQ(out.digits, kZero);
    EXPECT_EQ(out.iconSec, 0);
    EXPECT_EQ(out.iconColour, clRed);
    EXPECT_FALSE(out.tick);
    ExpectAvailability(true, false, true);
    // The message, hint and timeout are set before the balloon is shown. The sound comes last,
    // after pending events are handled, so the window can show the alarm first.
    const std::vector<std::string> alarm = {"colour", "draw",           "balloonText",
                                            "hint",   "balloonTimeout", "balloon",
                                            "digits", "process",        "sound"};
    ASSERT_GE(out.calls.size(), alarm.size());
    // Only the tail is compared because the ticks before the alarm log calls too; the assertion
    // above keeps the iterator inside the vector.
    EXPECT_EQ(std::vector<std::string>(out.calls.end() - alarm.size(), out.calls.end()), alarm);

    // Later ticks (should one arrive) change nothing.
    out.calls.clear();
    // Called directly, since Run would hold the ticks back once they are disabled.
    for (int i = 0; i < 10; ++i) engine.Timer_mainTimer();
    EXPECT_TRUE(out.calls.empty());
    EXPECT_EQ(out.balloons, 1);
    EXPECT_EQ(out.sounds, 1);
}

TEST_F(EngineTest, LeavingTheAlarm) {
    ActiveWith(1);
    Run(1);
    ASSERT_EQ(engine.State, STATE_FIRE);
    // With the span used up there is nothing to pause, so this ends in the stopped state.
    engine.Timer_Pause();
    ExpectStopped();
    ExpectAvailability(false, false, false);

    ActiveWith(1);
    Run(1);
    engine.Timer_Reset();
    ExpectStopped();
    ExpectAvailability(false, false, false);
}

TEST_F(EngineTest, PlusOrMinusInTheAlarmRepeatsIt) {
    ActiveWith(1);
    Run(1);
    // The new minute replaces the expired span but does not start it: the engine stays in the
    // alarm and raises it again.
    Press(60);
    EXPECT_EQ(engine.State, STATE_FIRE);
    EXPECT_EQ(out.balloons, 2);
    EXPECT_EQ(out.sounds, 2);
    EXPECT_NEAR(LeftSeconds(), 60, 1e-6);
    Press(0);  // the availability follows the span the previous step left
    ExpectAvailability(true, true, true);
    engine.Timer_Start();
    EXPECT_EQ(engine.State, STATE_ACTIVE);
    EXPECT_EQ(out.digits, (Digits{"0", "00", "01", "00"}));

    Run(61);
    // The -1 also replaces the expired span, so exactly -1 second is left. The step after it then
    // offers only Pause, as there is nothing to start or reset.
    Press(-1);
    EXPECT_EQ(engine.State, STATE_FIRE);
    EXPECT_NEAR(LeftSeconds(), -1, 1e-6);
    Press(0);
    ExpectAvailability(true, false, false);
}

TEST_F(EngineTest, ResetFromAnyState) {
    for (int from : {STATE_INACTIVE, STATE_ACTIVE, STATE_FIRE}) {
        engine.Clear();
        PausedWith(100);
        if (from != STATE_INACTIVE) engine.Timer_Start();
        if (from == STATE_FIRE) Run(100);
        ASSERT_EQ(engine.State, from);
        engine.Timer_Reset();
        ExpectStopped();
        // Repeats a step without changing the span, because the availability shown after the reset
        // may still reflect the span from before it.
        Press(0);
        ExpectAvailability(false, false, false);
    }
}

TEST_F(EngineTest, PauseFreezesTheSpanForAnyLength) {
    ActiveWith(300);
    Run(10);
    engine.Timer_Pause();
    EXPECT_EQ(out.hint, "4 min, 50 sec (paused)");
    ExpectAvailability(false, true, true);
    clock.Advance(3600);  // an hour later
    engine.Timer_Start();
    // 300 - 10 seconds: the hour spent paused does not count, as the end is set anew from the
    // remaining span.
    EXPECT_NEAR(LeftSeconds(), 290, 1e-4);
    EXPECT_EQ(out.hint, "4 min, 50 sec");
}

TEST_F(EngineTest, TheEndIsAFixedMomentOfTheClock) {
    ActiveWith(600);
    clock.Advance(120);  // the user sets the clock two minutes on
    engine.Timer_mainTimer();
    EXPECT_EQ(out.hint, "8 min, 0 sec");
    // Setting the clock back lengthens what is left: 480 + 300 = 780 seconds, or 13 minutes.
    clock.Advance(-300);
    engine.Timer_mainTimer();
    EXPECT_EQ(out.hint, "13 min, 0 sec");
    // Late or missing ticks do not drift.
    clock.Advance(780 - 0.4);
    engine.Timer_mainTimer();
    EXPECT_EQ(engine.State, STATE_ACTIVE);
    clock.Advance(0.4);
    engine.Timer_mainTimer();
    EXPECT_EQ(engine.State, STATE_FIRE);
}

struct SplitCase {
    double seconds;
    Digits digits;
};

class DigitSplitTest : public EngineTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(DigitSplitTest, ShowsDaysPlainAndTheRestWithTwoDigits) {
    PausedWith(GetParam().seconds);
    EXPECT_EQ(out.digits, GetParam().digits);
}

// 59.6 rounds to 60 before it is split, so it shows as 1 minute and not as 60 seconds. 93784 is
// 86400 + 2 * 3600 + 3 * 60 + 4.
INSTANTIATE_TEST_SUITE_P(Spans, DigitSplitTest,
                         testing::Values(SplitCase{59.6, {"0", "00", "01", "00"}},
                                         SplitCase{93784, {"1", "02", "03", "04"}},
                                         SplitCase{100 * 86400.0, {"100", "00", "00", "00"}},
                                         SplitCase{0.4, {"0", "00", "00", "00"}}));

TEST_F(EngineTest, HugeSpansAreClampedToThirtyTwoBitsOfSeconds) {
    AddCommand(1e300);
    EXPECT_EQ(engine.State, STATE_ACTIVE);
    // The limit of 2147483647 seconds, split into days, hours, minutes and seconds.
    EXPECT_EQ(out.digits, (Digits{"24855", "03", "14", "07"}));
    AddCommand(1e300);  // adding more keeps it at the limit
    EXPECT_EQ(out.digits, (Digits{"24855", "03", "14", "07"}));
    Press(-1e300);
    EXPECT_EQ(engine.State, STATE_FIRE);
    engine.Timer_Add(std::numeric_limits<double>::quiet_NaN());
    // Also proves that no NaN was stored, since a comparison with NaN is false.
    EXPECT_LE(engine.Time_Remaining, 0);
}

TEST_F(EngineTest, ACommandRunDuringTheAlarmsPendingEventsStillHearsTheSound) {
    out.onProcessMessages = [&] {
        out.onProcessMessages = nullptr;
        engine.Timer_Pause();
    };
    ActiveWith(0.1);
    // The single tick is past the end at 0.1 seconds. Pause then runs from inside the alarm,
    // between the digits and the sound, and the alarm still carries on to its last call.
    Run(0.2);
    EXPECT_EQ(engine.State, STATE_INACTIVE);
    EXPECT_EQ(out.sounds, 1);
}

struct CommandLineCase {
    std::vector<std::string> params;
    double seconds;  // 0: stays stopped
};

class CommandLineTest : public EngineTest, public testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, PositiveOptionsAddUpAndStart) {
    engine.ApplyCommandLine(GetParam().params);
    // Without a positive total the engine must stay as Clear left it, so the whole stopped display
    // is checked.
    if (GetParam().seconds > 0) {
        EXPECT_EQ(engine.State, STATE_ACTIVE);
        EXPECT_NEAR(LeftSeconds(), GetParam().seconds, 1e-3);
    } else {
        ExpectStopped();
    }
}

// Different units add up, as 3600 + 1800 = 5400 for one hour and 30 minutes. Unknown words, zero
// and negative amounts add nothing, and an infinite amount is cut to the 32-bit limit.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(CommandLineCase{{}, 0}, CommandLineCase{{"-m5"}, 300},
                    CommandLineCase{{"-h1", "-m30"}, 5400}, CommandLineCase{{"-h1.5"}, 5400},
                    CommandLineCase{{"-d1"}, 86400}, CommandLineCase{{"-s0.3"}, 0.3},
                    CommandLineCase{{"-d1", "-h1", "-m1", "-s1"}, 90061},
                    CommandLineCase{{"junk", "-x5", "--help"}, 0},
                    CommandLineCase{{"-m0", "-s-5"}, 0}, CommandLineCase{{"-m", "5"}, 0},
                    CommandLineCase{{"-m1e999"}, 2147483647.0}));

}  // namespace
