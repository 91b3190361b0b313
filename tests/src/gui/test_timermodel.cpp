#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/spantext.h"
#include "core/wavsound.h"
#include "fake_clock.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"
#include "gui_app.h"
#include "sound_output.h"

namespace {

using std::chrono::milliseconds;

// Every signal of the model in the order it came, as text, with the sound among them.
class Recorder final : public SoundOutput {
public:
    void play(SoundImage&) override { events.push_back("sound"); }
    void watch(TimerModel& model) {
        QObject::connect(&model, &TimerModel::commandsChanged, [this](Commands c) {
            events.push_back(std::string("commands ") + (c.pause ? "P" : "-") +
                             (c.start ? "S" : "-") + (c.reset ? "R" : "-"));
        });
        QObject::connect(&model, &TimerModel::timeChanged, [this](const CountdownTime& time) {
            events.push_back("time " + Describe(time));
        });
        QObject::connect(&model, &TimerModel::timeRefreshed, [this](const CountdownTime& time) {
            events.push_back("refresh " + Describe(time));
        });
        QObject::connect(&model, &TimerModel::deadlineChanged, [this](qint64 deadline) {
            events.push_back("deadline " + std::to_string(deadline));
        });
        QObject::connect(&model, &TimerModel::alarmRaised, [this](milliseconds timeout) {
            events.push_back("alarm " + std::to_string(timeout.count()));
        });
        QObject::connect(&model, &TimerModel::alarmRepeated, [this](milliseconds timeout) {
            events.push_back("repeat " + std::to_string(timeout.count()));
        });
        QObject::connect(&model, &TimerModel::alarmDismissed,
                         [this] { events.push_back("dismissed"); });
    }
    std::vector<std::string> take() { return std::exchange(events, {}); }
    static std::string Describe(const CountdownTime& time) {
        switch (time.state) {
            case CountdownState::Active:
                return "counting " + std::to_string(time.seconds());
            case CountdownState::Alarm:
                return "alarm";
            case CountdownState::Inactive:
                break;
        }
        return time.spanShown() ? "paused " + std::to_string(time.seconds()) : "stopped";
    }
    std::vector<std::string> events;
};

class TimerModelTest : public testing::Test {
protected:
    void SetUp() override {
        settings.setSoundPath(settings.defaultSoundPath());
        model.start({});
        recorder.watch(model);
    }
    // The wall clock's microseconds seconds from now.
    std::string DeadlineIn(double seconds) const {
        return "deadline " +
               std::to_string(clock.time.count() * 1000 + static_cast<long long>(seconds * 1e6));
    }
    void Tick(double seconds) {
        clock.Advance(seconds);
        model.tick();
    }

    bool application = (EnsureGuiApplication(), true);  // first: the program's path comes from it
    FakeClock clock;
    Recorder recorder;
    Settings settings{programFilePath()};
    const WavPlayer player{&recorder};
    TimerModel model{settings, player, clock};
};

using Events = std::vector<std::string>;

TEST_F(TimerModelTest, EachVerbTellsWhatItChangedWithItsData) {
    EXPECT_EQ(model.state(), CountdownState::Inactive);
    EXPECT_EQ(model.deadline(), 0);
    EXPECT_EQ(Recorder::Describe(model.time()), "stopped");

    struct Step {
        const char* what;
        std::function<void()> act;
        Events told;
    };
    const std::string in300 = DeadlineIn(300);
    const std::vector<Step> steps = {
        {"add 5 min",
         [&] { model.addAndStart(300); },
         {"commands P-R", in300, "time counting 300", "refresh counting 300"}},
        // A whole second later: the views are told the time counted, the end does not move.
        {"a second", [&] { Tick(1); }, {"refresh counting 299"}},
        {"a fifth", [&] { Tick(0.2); }, {"refresh counting 299"}},
        {"pause",
         [&] { model.pause(); },
         {"commands -SR", "deadline 0", "time paused 299", "refresh paused 299"}},
        {"start",
         [&] {
             clock.Advance(10);  // paused time does not count
             model.startCount();
         },
         {"commands P-R", "deadline", "time counting 299", "refresh counting 299"}},
        {"add while counting",
         [&] { model.addAndStart(60); },
         {"deadline", "time counting 359", "refresh counting 359"}},
        {"reset",
         [&] { model.reset(); },
         {"commands ---", "deadline 0", "time stopped", "refresh stopped"}},
        // The alarm: state and deadline before the message, the sound last.
        {"alarm",
         [&] {
             model.addAndStart(1);
             recorder.take();
             Tick(1);
         },
         {"deadline 0", "time alarm", "refresh alarm", "alarm 3000", "sound"}},
        {"snooze",
         [&] { model.snooze(); },
         {"deadline", "time counting 300", "refresh counting 300"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        Events told = recorder.take();
        // A deadline named without its value is checked below against the model.
        for (std::string& e : told) {
            if (e.rfind("deadline ", 0) == 0 && e != "deadline 0" &&
                std::find(step.told.begin(), step.told.end(), e) == step.told.end()) {
                EXPECT_EQ(e, "deadline " + std::to_string(model.deadline()));
                e = "deadline";
            }
        }
        EXPECT_EQ(told, step.told);
    }
    // Snoozed: five minutes from now on the wall clock.
    EXPECT_EQ("deadline " + std::to_string(model.deadline()), DeadlineIn(300));
}

TEST_F(TimerModelTest, TheDeadlineFollowsTheEndAndNotTheTicks) {
    model.addAndStart(90);
    const qint64 deadline = model.deadline();
    EXPECT_EQ("deadline " + std::to_string(deadline), DeadlineIn(90));
    for (int i = 0; i < 50; ++i) Tick(0.2);
    EXPECT_EQ(model.deadline(), deadline);
    EXPECT_EQ(model.remainingSeconds(), 80u);
    model.nudge(-60);  // the - button moves the end
    EXPECT_EQ(model.deadline(), deadline - 60'000'000);
    model.pause();
    clock.Advance(100);
    model.startCount();
    EXPECT_EQ(model.deadline(), deadline - 60'000'000 + 100'000'000);
}

TEST_F(TimerModelTest, TheDeadlineFollowsASteppedWallClockOnTheNextTick) {
    model.addAndStart(90);
    const qint64 deadline = model.deadline();
    recorder.take();
    // Steps of the wall clock (set by hand, NTP, a resume from suspend), the countdown
    // running on: what the next tick announces.
    struct Step {
        std::int64_t wallMilliseconds;
        bool announced;
    } steps[] = {{3'600'000, true}, {-7'200'000, true}, {900, false},
                 {-900, false},     {1'001, true},      {0, false}};
    std::int64_t offset = 0;
    qint64 told = deadline;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.wallMilliseconds);
        clock.wallOffset += milliseconds(step.wallMilliseconds);
        offset += step.wallMilliseconds;
        Tick(0.2);
        std::vector<std::string> deadlines;
        for (const std::string& e : recorder.take())
            if (e.rfind("deadline", 0) == 0) deadlines.push_back(e);
        if (step.announced) {
            told = deadline + offset * 1000;
            EXPECT_EQ(deadlines, std::vector<std::string>{"deadline " + std::to_string(told)});
        } else {
            EXPECT_TRUE(deadlines.empty());
        }
        EXPECT_EQ(model.deadline(), told);
    }
    EXPECT_EQ(model.remainingSeconds(), 89u);
    // Paused or stopped, nothing ticks and the deadline is 0 whatever the wall clock does.
    model.pause();
    clock.wallOffset += std::chrono::hours(1);
    model.tick();
    EXPECT_EQ(model.deadline(), 0);
}

// A time typed: a span as a preset's, or a time of day whose end is a moment on the wall
// clock, announced as such and moved only when the wall clock is set.
TEST_F(TimerModelTest, ATimeOfDayEndsAtItsMomentOnTheWallClock) {
    model.startPreset(60, QStringLiteral("Tea"));
    model.startTyped(readStartText("4:30"));
    EXPECT_EQ(model.remainingSeconds(), 270u);
    EXPECT_TRUE(model.presetName().isEmpty());
    model.startTyped(readStartText("at 25:00"));  // one that did not read changes nothing
    EXPECT_EQ(model.remainingSeconds(), 270u);

    recorder.take();
    model.startTyped(readStartText("at 14:30"));
    const milliseconds wallEnd = model.time().wallEnd;
    ASSERT_GT(wallEnd.count(), 0);
    const std::string deadline = "deadline " + std::to_string(wallEnd.count() * 1000);
    const std::string left = "counting " + std::to_string(model.remainingSeconds());
    EXPECT_EQ(recorder.take(), (Events{deadline, "time " + left, "refresh " + left}));
    // Ticks tell nothing new; a wall clock set back an hour moves the end, not the deadline.
    Tick(0.2);
    Tick(0.2);
    clock.wallOffset -= std::chrono::hours(1);
    Tick(0.2);
    std::vector<std::string> changes;
    for (const std::string& e : recorder.take())
        if (e.rfind("refresh", 0) != 0) changes.push_back(e);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(model.deadline(), wallEnd.count() * 1000);
    EXPECT_EQ(model.time().end - clock.now(),
              wallEnd - std::chrono::duration_cast<milliseconds>(clock.wallNow()));
    auto* end = model.findChild<QTimer*>("endTimer");
    ASSERT_TRUE(end);
    EXPECT_NEAR(
        end->remainingTime(),
        std::min<std::int64_t>((model.time().left).count(), std::numeric_limits<int>::max()), 1000);
}

TEST_F(TimerModelTest, TheEndTimerIsDueAtTheEndAndTheTickRunsOnlyWhileCounting) {
    auto* tick = model.findChild<QTimer*>("tickTimer");
    auto* end = model.findChild<QTimer*>("endTimer");
    ASSERT_TRUE(tick && end);
    EXPECT_FALSE(tick->isActive());
    model.addAndStart(2.5);
    EXPECT_TRUE(tick->isActive());
    EXPECT_EQ(tick->interval(), 200);
    EXPECT_TRUE(end->isActive());
    EXPECT_EQ(end->interval(), 2500);
    Tick(0.2);
    EXPECT_EQ(end->interval(), 2500);  // set once for the end, not again on each tick
    model.pause();
    EXPECT_FALSE(tick->isActive());
    EXPECT_FALSE(end->isActive());
    model.startCount();
    Tick(2.3);
    EXPECT_EQ(model.state(), CountdownState::Alarm);
    EXPECT_FALSE(tick->isActive());  // no periodic work in the alarm
    EXPECT_FALSE(end->isActive());
    EXPECT_EQ(model.remainingSeconds(), 0u);
}

// --- The alarm kept until dismissed and repeated ------------------------------------------

class AlarmRepeatTest : public TimerModelTest {
protected:
    QTimer* RepeatTimer() const { return model.findChild<QTimer*>("repeatTimer"); }
    // A one-second count to its alarm, with what it told from the alarm's message on.
    Events ToAlarm(AlarmChoices choices) {
        settings.setAlarm(choices);
        model.addAndStart(1);
        recorder.take();
        Tick(1);
        Events told = recorder.take();
        told.erase(told.begin(), std::find_if(told.begin(), told.end(), [](const auto& e) {
                       return e.rfind("alarm", 0) == 0;
                   }));
        std::erase_if(told, [](const auto& e) { return e.rfind("refresh", 0) == 0; });
        return told;
    }
    // The repeat timer runs out after seconds.
    Events Repeat(double seconds) {
        clock.Advance(seconds);
        model.repeatAlarm();
        return recorder.take();
    }
};

TEST_F(AlarmRepeatTest, TheChoicesSetTheMessagesTimeoutAndTheRepeats) {
    struct Case {
        const char* name;
        AlarmChoices choices;
        Events alarm;   // what the alarm tells
        int repeatMs;   // the repeat timer's interval, 0: not running
        Events repeat;  // what the timer tells when it runs out
        bool waiting;   // whether the alarm then waits to be dismissed
    };
    const Case cases[] = {
        {"default", {false, 0}, {"alarm 3000", "sound"}, 0, {}, false},
        {"kept", {true, 0}, {"alarm 0", "sound"}, 0, {}, true},
        {"repeated", {false, 5}, {"alarm 3000", "sound"}, 5000, {"repeat 3000", "sound"}, true},
        {"both", {true, 90}, {"alarm 0", "sound"}, 90000, {"repeat 0", "sound"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToAlarm(c.choices), c.alarm);
        EXPECT_EQ(RepeatTimer()->isActive(), c.repeatMs != 0);
        if (c.repeatMs) {
            EXPECT_EQ(RepeatTimer()->interval(), c.repeatMs);
        }
        EXPECT_EQ(Repeat(c.repeatMs / 1000.0), c.repeat);
        EXPECT_EQ(model.alarmWaiting(), c.waiting);
        // Reset dismisses what waits; the next case starts afresh.
        model.reset();
        EXPECT_EQ(recorder.take().front() == "dismissed", c.waiting);
    }
}

TEST_F(AlarmRepeatTest, EveryCommandDismissesTheAlarm) {
    // Start and a nudge in the alarm raise it anew: a new alarm that waits in its turn.
    const struct {
        const char* name;
        std::function<void()> dismiss;
        bool newAlarm;
    } ways[] = {
        {"dismiss", [&] { model.dismissAlarm(); }, false},
        {"add", [&] { model.addAndStart(60); }, false},
        {"start", [&] { model.startCount(); }, true},
        {"pause", [&] { model.pause(); }, false},
        {"reset", [&] { model.reset(); }, false},
        {"restart", [&] { model.restart(); }, false},
        {"snooze", [&] { model.snooze(); }, false},
        {"preset", [&] { model.startPreset(180); }, false},
        {"nudge", [&] { model.nudge(60); }, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ToAlarm({true, 5});
        way.dismiss();
        Events told = recorder.take();
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), "dismissed");
        EXPECT_EQ(std::count(told.begin(), told.end(), "dismissed"), 1);
        EXPECT_EQ(std::count(told.begin(), told.end(), "alarm 0"), way.newAlarm ? 1 : 0);
        EXPECT_EQ(model.alarmWaiting(), way.newAlarm);
        EXPECT_EQ(RepeatTimer()->isActive(), way.newAlarm);
        if (!way.newAlarm) {
            // A repeat already under way when the command came plays nothing.
            EXPECT_EQ(Repeat(5), Events{});
            model.dismissAlarm();  // once is enough
            EXPECT_EQ(recorder.take(), Events{});
        }
        model.reset();
    }
}

TEST_F(AlarmRepeatTest, TheRepeatsEndAfterTenMinutes) {
    ToAlarm({false, 5});
    int plays = 1;
    while (RepeatTimer()->isActive()) {
        ASSERT_EQ(Repeat(5), (Events{"repeat 3000", "sound"}));
        ++plays;
    }
    // At 0 s and every 5 s until 600 s.
    EXPECT_EQ(plays, 121);
    EXPECT_FALSE(model.alarmWaiting());
    EXPECT_EQ(Repeat(5), Events{});
    EXPECT_EQ(model.state(), CountdownState::Alarm);  // the alarm itself stays
    model.reset();
    recorder.take();

    // A kept message still waits once the sound has stopped.
    ToAlarm({true, 300});
    EXPECT_EQ(Repeat(300), (Events{"repeat 0", "sound"}));
    EXPECT_EQ(Repeat(300), (Events{"repeat 0", "sound"}));
    EXPECT_FALSE(RepeatTimer()->isActive());
    EXPECT_TRUE(model.alarmWaiting());
    model.reset();
    recorder.take();

    // A timer that comes late (the machine slept) plays no more; a span beyond the bound
    // never repeats.
    ToAlarm({false, 60});
    EXPECT_EQ(Repeat(601), Events{});
    EXPECT_FALSE(RepeatTimer()->isActive());
    model.reset();
    ToAlarm({false, 3600});
    EXPECT_FALSE(RepeatTimer()->isActive());
}

TEST_F(AlarmRepeatTest, TheRepeatFollowsTheChoicesAsTheyAreNow) {
    ToAlarm({false, 5});
    settings.setAlarm({false, 0});  // unticked during the alarm
    EXPECT_EQ(Repeat(5), (Events{"repeat 3000", "sound"}));
    EXPECT_FALSE(RepeatTimer()->isActive());
    EXPECT_FALSE(model.alarmWaiting());
}

}  // namespace
