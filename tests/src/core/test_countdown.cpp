/*
 * Drives the countdown engine with a clock that moves only when a test advances it, and checks
 * both the engine's own state and what it tells its outputs. Commands go to the engine, which
 * calls back into the recorder; the recorder copies the engine's time at each refresh, and the
 * helpers judge from that copy whether the countdown is running. So a missing refresh shows up as
 * a wrong display even where the engine itself is right. The recorder has to know the engine
 * before the first command. Parameterized suites at the end of their groups cover rounding,
 * restart and command line options.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/countdown.h"
#include "core/timetext.h"
#include "fake_clock.h"

namespace {

// Keeps the time of the latest refresh and the order of the calls.
class Recorder final : public CountdownOutputs {
public:
    // Set by the fixture after both objects exist, since the engine is built with this recorder;
    // refreshed() dereferences it, so it must be set before the first command.
    const Countdown* engine = nullptr;
    // All on at first, so the start-up test can find them off only if the engine has really
    // reported them.
    bool pause = true, start = true, reset = true;
    // Begins as Active with a negative time, which a cleared engine does not report; ExpectStopped
    // can therefore pass only after a refresh.
    CountdownTime time{CountdownState::Active, {}, std::chrono::milliseconds(-1), {}};
    std::chrono::milliseconds messageTimeout{0};
    int messages = 0;
    int sounds = 0;
    std::vector<std::string> calls;
    // Runs once, at the next alarm sound, to stand for a command that arrives in the middle of the
    // alarm.
    std::function<void()> beforeSound;

    void setCommandsEnabled(bool p, bool s, bool r) override { pause = p, start = s, reset = r; }
    // Takes a copy at the moment of the call, so tests see what a window would have been told then
    // and not what the engine has become since.
    void refreshed() override {
        time = engine->time();
        calls.push_back("refresh");
    }
    void showAlarmMessage(std::chrono::milliseconds timeout) override {
        messageTimeout = timeout;
        ++messages;
        calls.push_back("message");
    }
    // The hook is emptied before it runs, so a sound raised from within it cannot run it again.
    // The sound is counted after the hook, which shows that it still comes when the hook has left
    // the alarm.
    void playAlarmSound() override {
        // The model lets pending events run first; a command among them may re-enter.
        if (beforeSound) std::exchange(beforeSound, nullptr)();
        ++sounds;
        calls.push_back("sound");
    }
};

// What a refresh told: the state and the whole seconds of the span shown.
struct Shown {
    CountdownState state;
    std::int32_t seconds;
    // Lets one EXPECT_EQ compare state and seconds together.
    friend bool operator==(const Shown&, const Shown&) = default;
};
constexpr auto kInactive = CountdownState::Inactive;
constexpr auto kActive = CountdownState::Active;
constexpr auto kAlarm = CountdownState::Alarm;

class EngineTest : public testing::Test {
protected:
    // The order matters: members are built from top to bottom, and the engine is given the clock
    // and the recorder, so it must come last and be destroyed first.
    FakeClock clock;
    Recorder out;
    Countdown engine{clock, out};

    // The link comes first because clear() already reports through refreshed().
    void SetUp() override {
        out.engine = &engine;
        engine.clear();
    }

    // Ticks every 200 ms for the given time, as the window's timer would while enabled.
    void Run(double seconds) {
        // Sums of 0.2 can land a hair below the target, and the slack keeps that from adding one
        // more step. Run(1) makes five steps; a time that is no multiple of 0.2 is overshot, as
        // Run(0.5) makes three.
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            // Ticks stop once a refresh has told of the alarm or a pause, but the clock goes on to
            // the end of the time.
            if (Counting()) engine.tick();
        }
    }
    void Press(double amount) { engine.nudge(amount); }
    void AddCommand(double amount) { engine.addAndStart(amount); }
    // Asks the engine directly and keeps fractions and negative values, whereas Told() gives the
    // rounded seconds of the latest refresh.
    double LeftSeconds() const { return engine.remaining().count() / 1000.0; }
    Shown Told() const { return {out.time.state, out.time.seconds()}; }
    // The model ticks and waits for the end while the countdown runs.
    bool Counting() const { return out.time.state == kActive; }
    // The end comes from the latest refresh and the present from the clock, so the value shrinks
    // as the clock advances even without a tick. Without a running countdown there is no end to
    // wait for.
    std::optional<std::chrono::milliseconds> EndIn() const {
        if (!Counting()) return std::nullopt;
        return out.time.end - clock.now();
    }
    void ExpectAvailability(bool pause, bool start, bool reset) {
        EXPECT_EQ(out.pause, pause);
        EXPECT_EQ(out.start, start);
        EXPECT_EQ(out.reset, reset);
    }
    // Checks the engine and the display alike; the hidden span is what tells a stopped countdown
    // from a paused one, as both are Inactive.
    void ExpectStopped() {
        EXPECT_EQ(engine.state(), CountdownState::Inactive);
        EXPECT_EQ(Told(), (Shown{kInactive, 0}));
        EXPECT_FALSE(out.time.spanShown());
    }
    // Paused with `seconds` left, by adding it while stopped.
    void PausedWith(double seconds) {
        // Gives exactly this span only when nothing was left before, since a plus adds to a paused
        // span. A failed ASSERT here leaves just the helper, and the test goes on.
        Press(seconds);
        ASSERT_EQ(engine.state(), CountdownState::Inactive);
    }
    // Adds to whatever is left, so the span equals `seconds` only from a stopped countdown or an
    // alarm.
    void ActiveWith(double seconds) {
        AddCommand(seconds);
        ASSERT_EQ(engine.state(), CountdownState::Active);
    }
};

TEST_F(EngineTest, StartUpIsStoppedWithNothingAvailable) {
    ExpectStopped();
    ExpectAvailability(false, false, false);
    EXPECT_EQ(out.messages, 0);
}

TEST_F(EngineTest, AddCommandWhileStoppedStartsAMinute) {
    AddCommand(60);
    EXPECT_EQ(engine.state(), CountdownState::Active);
    EXPECT_TRUE(Counting());
    EXPECT_EQ(Told(), (Shown{kActive, 60}));
    // Availability follows the span the command has just set, before the step recomputes it.
    ExpectAvailability(true, false, true);
    EXPECT_EQ(Told(), (Shown{kActive, 60}));
}

TEST_F(EngineTest, AddCommandExtendsActivePausedAndReplacesExpired) {
    ActiveWith(30);
    AddCommand(60);
    EXPECT_NEAR(LeftSeconds(), 90, 1e-6);
    EXPECT_EQ(engine.state(), CountdownState::Active);

    // Adding to a paused span also sets it running: 90 + 60 = 150.
    engine.pause();
    AddCommand(60);
    EXPECT_NEAR(LeftSeconds(), 150, 1e-6);
    EXPECT_EQ(engine.state(), CountdownState::Active);

    Run(151);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    AddCommand(3600);  // an expired span is replaced, not extended
    EXPECT_EQ(engine.state(), CountdownState::Active);
    EXPECT_NEAR(LeftSeconds(), 3600, 1e-6);
}

TEST_F(EngineTest, PlusAndMinusKeepTheStateWhilePaused) {
    PausedWith(30);
    Press(60);
    EXPECT_EQ(engine.state(), CountdownState::Inactive);
    EXPECT_NEAR(LeftSeconds(), 90, 1e-6);
    EXPECT_EQ(Told(), (Shown{kInactive, 90}));
    EXPECT_EQ(out.time.left, std::chrono::seconds(90));
    ExpectAvailability(false, true, true);
    EXPECT_FALSE(Counting());

    // 90 - 60 leaves 30, and the next press goes below nothing. As the countdown is not running,
    // this raises no alarm and the state stays Inactive.
    Press(-60);
    Press(-60);  // 30 - 60 = -30: nothing left
    EXPECT_EQ(Told(), (Shown{kInactive, 0}));
    EXPECT_EQ(Told(), (Shown{kInactive, 0}));
    Press(60);  // replaces -30 rather than adding to it
    EXPECT_NEAR(LeftSeconds(), 60, 1e-6);
    EXPECT_EQ(Told(), (Shown{kInactive, 60}));
}

TEST_F(EngineTest, MinusOnStoppedWithNothingSetChangesNothing) {
    // Copied because the press may overwrite the recorder with a new refresh.
    const Recorder before = out;
    Press(-1);
    ExpectStopped();
    ExpectAvailability(false, false, false);
    EXPECT_EQ(Told(), (Shown{before.time.state, before.time.seconds()}));
    EXPECT_EQ(out.messages, 0);
}

TEST_F(EngineTest, MinusThatEmptiesARunningSpanRaisesTheAlarmAtOnce) {
    ActiveWith(30);
    // 30 - 60 = -30 while counting: the alarm comes from within the command, with no tick and no
    // movement of the clock.
    Press(-60);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    EXPECT_EQ(out.messages, 1);
    EXPECT_EQ(out.sounds, 1);
}

TEST_F(EngineTest, TheAlarmIsRaisedOnceInOrder) {
    ActiveWith(0.3);
    EXPECT_EQ(Told(), (Shown{kActive, 0}));  // 0.3 s rounds to nothing
    out.calls.clear();
    Run(0.2);
    EXPECT_EQ(engine.state(), CountdownState::Active);  // 0.1 s left
    Run(0.2);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    EXPECT_EQ(out.messageTimeout, std::chrono::milliseconds(3000));
    EXPECT_EQ(Told(), (Shown{kAlarm, 0}));
    EXPECT_FALSE(out.time.spanShown());
    EXPECT_FALSE(Counting());
    ExpectAvailability(true, false, true);
    const std::vector<std::string> alarm = {"refresh", "message", "sound"};
    // Keeps the iterator below from starting before the first call. Only the tail is compared,
    // since the ticks before the alarm may add refreshes of their own.
    ASSERT_GE(out.calls.size(), alarm.size());
    EXPECT_EQ(std::vector<std::string>(out.calls.end() - alarm.size(), out.calls.end()), alarm);

    // Later ticks (should one arrive) change nothing.
    out.calls.clear();
    for (int i = 0; i < 10; ++i) engine.tick();
    EXPECT_TRUE(out.calls.empty());
    EXPECT_EQ(out.messages, 1);
    EXPECT_EQ(out.sounds, 1);
}

TEST_F(EngineTest, LeavingTheAlarm) {
    ActiveWith(1);
    Run(1);
    ASSERT_EQ(engine.state(), CountdownState::Alarm);
    // Pause in the alarm has no span to freeze, so it stops the countdown just as Reset does.
    engine.pause();
    ExpectStopped();
    ExpectAvailability(false, false, false);

    ActiveWith(1);
    Run(1);
    engine.reset();
    ExpectStopped();
    ExpectAvailability(false, false, false);
}

TEST_F(EngineTest, PlusOrMinusInTheAlarmRepeatsIt) {
    ActiveWith(1);
    Run(1);
    // The 60 replaces the expired span but does not start it; the alarm is raised again, and Start
    // can then count the new span.
    Press(60);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    EXPECT_EQ(out.messages, 2);
    EXPECT_EQ(out.sounds, 2);
    EXPECT_NEAR(LeftSeconds(), 60, 1e-6);
    Press(0);  // the availability follows the span the previous step left
    ExpectAvailability(true, true, true);
    engine.start();
    EXPECT_EQ(engine.state(), CountdownState::Active);
    EXPECT_EQ(Told(), (Shown{kActive, 60}));

    Run(61);
    // The expired span is replaced here too, so exactly -1 is left, and with nothing left Start
    // stays unavailable.
    Press(-1);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    EXPECT_NEAR(LeftSeconds(), -1, 1e-6);
    Press(0);
    ExpectAvailability(true, false, false);
}

TEST_F(EngineTest, ResetFromAnyState) {
    for (CountdownState from :
         {CountdownState::Inactive, CountdownState::Active, CountdownState::Alarm}) {
        // Each round starts from the same paused 100 s, free of what the round before left.
        engine.clear();
        PausedWith(100);
        if (from != CountdownState::Inactive) engine.start();
        if (from == CountdownState::Alarm) Run(100);
        ASSERT_EQ(engine.state(), from);
        engine.reset();
        ExpectStopped();
        // Adding nothing makes the engine work out the availability again, which would show a span
        // that Reset had left behind.
        Press(0);
        ExpectAvailability(false, false, false);
    }
}

TEST_F(EngineTest, PauseFreezesTheSpanForAnyLength) {
    ActiveWith(300);
    Run(10);
    engine.pause();
    EXPECT_EQ(Told(), (Shown{kInactive, 290}));
    ExpectAvailability(false, true, true);
    clock.Advance(3600);  // an hour later
    engine.start();
    EXPECT_NEAR(LeftSeconds(), 290, 1e-4);
    EXPECT_EQ(Told(), (Shown{kActive, 290}));
}

TEST_F(EngineTest, TheEndIsAFixedMomentOfTheClock) {
    ActiveWith(600);
    clock.Advance(120);  // the user sets the clock two minutes on
    // A tick only compares the clock with the end: 600 - 120 = 480 left, and setting the clock
    // back by 300 makes it 780.
    engine.tick();
    EXPECT_EQ(Told(), (Shown{kActive, 480}));
    clock.Advance(-300);
    engine.tick();
    EXPECT_EQ(Told(), (Shown{kActive, 780}));
    // Late or missing ticks do not drift.
    clock.Advance(780 - 0.4);
    engine.tick();
    EXPECT_EQ(engine.state(), CountdownState::Active);
    clock.Advance(0.4);
    engine.tick();
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
}

struct RoundingCase {
    double seconds;
    std::int32_t shown;
};

class SecondsShownTest : public EngineTest, public testing::WithParamInterface<RoundingCase> {};

// The span is paused, so the clock plays no part: 59.6 goes up to 60, 0.4 down to 0, and 1.5,
// halfway, to the even 2.
TEST_P(SecondsShownTest, AreTheSpanRoundedHalfToEven) {
    PausedWith(GetParam().seconds);
    EXPECT_EQ(Told(), (Shown{kInactive, GetParam().shown}));
}

INSTANTIATE_TEST_SUITE_P(Spans, SecondsShownTest,
                         testing::Values(RoundingCase{59.6, 60}, RoundingCase{93784, 93784},
                                         RoundingCase{100 * 86400.0, 8640000}, RoundingCase{0.4, 0},
                                         RoundingCase{1.5, 2}));

TEST_F(EngineTest, HugeSpansAreClampedToThirtyTwoBitsOfSeconds) {
    AddCommand(1e300);
    EXPECT_EQ(engine.state(), CountdownState::Active);
    EXPECT_EQ(Told(), (Shown{kActive, kMaxWholeSeconds}));
    AddCommand(1e300);  // adding more keeps it at the limit
    EXPECT_EQ(Told(), (Shown{kActive, kMaxWholeSeconds}));
    // Far more than the limit is taken off a running span, so nothing is left and the alarm comes
    // at once.
    Press(-1e300);
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    // Not a number must not turn into time left to count.
    engine.nudge(std::numeric_limits<double>::quiet_NaN());
    EXPECT_LE(engine.remaining().count(), 0);
}

TEST_F(EngineTest, ACommandRunDuringTheAlarmsPendingEventsStillHearsTheSound) {
    // The pause runs inside the alarm's last call. The state must still be Inactive afterwards, so
    // the engine may not set the alarm again once that call returns.
    out.beforeSound = [&] { engine.pause(); };
    ActiveWith(0.1);
    Run(0.2);
    EXPECT_EQ(engine.state(), CountdownState::Inactive);
    EXPECT_EQ(out.sounds, 1);
}

// Restart counts the span last started from its full length, whatever happened since.
class RestartTest;
struct RestartCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(RestartTest&)> steps;
    double expected;  // seconds counted after the restart
};

// The steps are lambdas outside the class, so the protected helpers they call are made public
// here, and Engine() opens the way to the engine itself.
class RestartTest : public EngineTest, public testing::WithParamInterface<RestartCase> {
public:
    using EngineTest::AddCommand;
    using EngineTest::Press;
    using EngineTest::Run;
    Countdown& Engine() { return engine; }
};

TEST_P(RestartTest, CountsTheLastStartedSpanAgain) {
    GetParam().steps(*this);
    engine.restart();
    EXPECT_EQ(engine.state(), CountdownState::Active);
    // Compared in whole milliseconds, so an elapsed part of the span cannot hide in a tolerance.
    EXPECT_EQ(engine.remaining().count(), std::llround(GetParam().expected * 1000));
    EXPECT_EQ(EndIn(), engine.remaining());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RestartTest,
    testing::Values(RestartCase{"AfterTheAlarm",
                                [](RestartTest& t) {
                                    t.AddCommand(300);
                                    t.Run(301);
                                },
                                300},
                    RestartCase{"AddedWhileCounting",
                                [](RestartTest& t) {
                                    // Additions while counting lengthen the started span, and the
                                    // 10 s already counted are not taken off: 60 + 600 + 1 = 661.
                                    t.AddCommand(60);
                                    t.Run(10);
                                    t.AddCommand(600);
                                    t.Press(1);
                                },
                                661},
                    RestartCase{"ResumedAfterAPauseKeepsTheFullLength",
                                [](RestartTest& t) {
                                    // 40 s are left at the pause and 100 at the new start, yet the
                                    // full length is 60 + 60 = 120.
                                    t.AddCommand(60);
                                    t.Run(20);
                                    t.Engine().pause();
                                    t.Press(60);
                                    t.Engine().start();
                                    t.Run(100);
                                },
                                120},
                    RestartCase{"ANewSpanAfterTheAlarmReplacesIt",
                                [](RestartTest& t) {
                                    t.AddCommand(5);
                                    t.Run(6);
                                    t.AddCommand(30);
                                },
                                30},
                    RestartCase{"StartedFromPlusButtonsAfterAReset",
                                [](RestartTest& t) {
                                    // The reset drops the 600, so the 45 started afterwards is the
                                    // whole span.
                                    t.AddCommand(600);
                                    t.Engine().reset();
                                    t.Press(45);
                                    t.Engine().start();
                                },
                                45},
                    RestartCase{"FromTheCommandLine",
                                [](RestartTest& t) {
                                    t.Engine().startFromCommandLine({"-m2", "-s3"});
                                },
                                123}),
    [](const testing::TestParamInfo<RestartCase>& info) { return info.param.name; });

TEST_F(EngineTest, TheCommandLineSpanCountsFromTheLaunch) {
    const auto launched = clock.time;
    clock.Advance(0.25);  // start-up
    engine.startFromCommandLine({"-s3"}, launched);
    // The 250 ms of start-up are taken off the 3000; the 2.75 s left are still shown as 3.
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(2750));
    EXPECT_EQ(Told(), (Shown{kActive, 3}));
    engine.restart();  // the span itself is the full three seconds
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(3000));

    // A start-up longer than the span raises the alarm at once; a clock set back meanwhile
    // takes nothing off.
    for (const double startUp : {5.0, -60.0}) {
        engine.reset();
        const auto since = clock.time;
        // With 5 s gone the span of 3 is already over; with -60 the clock reads earlier than the
        // launch, and the full 3000 ms remain.
        clock.Advance(startUp);
        engine.startFromCommandLine({"-s3"}, since);
        EXPECT_EQ(engine.state(), startUp > 0 ? CountdownState::Alarm : CountdownState::Active);
        if (startUp < 0) {
            EXPECT_EQ(EndIn(), std::chrono::milliseconds(3000));
        }
    }
}

TEST_F(EngineTest, RestartWithNothingEverStartedChangesNothing) {
    // Sets a span without starting it, so Restart has no length to go back to; the unchanged
    // number of calls shows that it does not even refresh.
    PausedWith(30);
    const auto calls = out.calls.size();
    engine.restart();
    EXPECT_EQ(engine.state(), CountdownState::Inactive);
    EXPECT_EQ(out.calls.size(), calls);
}

// The display ticks every 200 ms, but the end is scheduled for its own moment.
TEST_F(EngineTest, TheEndIsScheduledForItsMomentOnlyWhileCounting) {
    EXPECT_EQ(EndIn(), std::nullopt);
    ActiveWith(3);
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(3000));
    clock.Advance(0.2);
    engine.tick();
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(2800));
    // 2800 + 60000 = 62800 ms. The pause below keeps this span, and since the clock stands still
    // the new end is just as far off.
    AddCommand(60);  // the end moves
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(62800));
    engine.pause();
    EXPECT_EQ(EndIn(), std::nullopt);
    engine.start();
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(62800));

    // The end timer fires at the due moment, between two display ticks: the alarm at once.
    clock.Advance(62.8);
    engine.tick();
    EXPECT_EQ(engine.state(), CountdownState::Alarm);
    EXPECT_EQ(out.sounds, 1);
    EXPECT_EQ(EndIn(), std::nullopt);
    EXPECT_FALSE(Counting());

    // A timer that fires a millisecond early only moves the end timer on.
    ActiveWith(1);
    clock.Advance(0.999);
    engine.tick();
    EXPECT_EQ(engine.state(), CountdownState::Active);
    EXPECT_EQ(EndIn(), std::chrono::milliseconds(1));
}

TEST_F(EngineTest, FitsTellsWhetherAnAdditionStaysWithinTheLimit) {
    const double max = kMaxWholeSeconds;
    EXPECT_TRUE(engine.fits(max));
    EXPECT_FALSE(engine.fits(max + 1));
    EXPECT_FALSE(engine.fits(std::numeric_limits<double>::quiet_NaN()));
    ActiveWith(100);
    // What is left counts towards the limit: 100 + (max - 100) just reaches it, one second more
    // does not fit. A paused span counts in the same way.
    EXPECT_TRUE(engine.fits(max - 100));
    EXPECT_FALSE(engine.fits(max - 99));
    engine.pause();
    EXPECT_FALSE(engine.fits(max - 99));
    engine.reset();  // nothing left: an addition replaces
    EXPECT_TRUE(engine.fits(max));
}

struct CommandLineCase {
    std::vector<std::string> params;
    double seconds;  // 0: stays stopped
};

class CommandLineTest : public EngineTest, public testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, PositiveOptionsAddUpAndStart) {
    engine.startFromCommandLine(GetParam().params);
    if (GetParam().seconds > 0) {
        EXPECT_EQ(engine.state(), CountdownState::Active);
        EXPECT_NEAR(LeftSeconds(), GetParam().seconds, 1e-3);
    } else {
        ExpectStopped();
    }
}

// Units add up, as 86400 + 3600 + 60 + 1 = 90061, and fractions are taken. Unknown words, zero and
// negative amounts add nothing, nor does a number given apart from its option. An amount too large
// for a double ends at the limit.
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
