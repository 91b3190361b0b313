#include <string>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/wavsound.h"
#include "fake_clock.h"
#include "gui/common/product.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "gui_app.h"
#include "sound_output.h"

namespace {

class Sounds final : public SoundOutput {
public:
    void play(SoundImage&) override { ++plays; }
    int plays = 0;
};

class TimerListTest : public testing::Test {
protected:
    void SetUp() override {
        settings.setSoundPath(settings.defaultSoundPath());
        first.start({});
        // The alarm's message shows for a moment here, not for its three seconds.
        list.setSettleDelay(std::chrono::milliseconds(50));
    }
    // The display's tick, as its timer brings it, for seconds.
    void Tick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            if (TickTimer()->isActive()) first.tickRound();
        }
        // What waits for the event loop: a timer's leaving the list after its alarm.
        QCoreApplication::processEvents();
    }
    QTimer* TickTimer() const { return first.findChild<QTimer*>("tickTimer"); }
    TimerModel& Model(int id) const { return *list.find(id)->model; }
    // "name state seconds" for each timer, soonest first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const TimerList::Timer* timer : list.soonestFirst()) {
            const CountdownTime& time = timer->model->time();
            const char* state = time.state == CountdownState::Alarm    ? "alarm"
                                : time.state == CountdownState::Active ? "counting"
                                : time.spanShown()                     ? "paused"
                                                                       : "stopped";
            shown.push_back(timer->name.toStdString() + " " + state + " " +
                            std::to_string(time.seconds()));
        }
        return shown;
    }

    bool application = (EnsureGuiApplication(), true);
    FakeClock clock;
    Sounds sounds;
    Settings settings{programFilePath()};
    const WavPlayer player{&sounds};
    TimerModel first{settings, player, clock};
    TimerList list{first, settings, player, clock};
};

using Lines = std::vector<std::string>;

TEST_F(TimerListTest, EachTimerCountsPausesAndRingsOnItsOwnWithTheFirstOnesTick) {
    const int tea = list.add("Tea", 180);
    const int laundry = list.add("Laundry", 60);
    ASSERT_NE(tea, 0);
    ASSERT_NE(laundry, 0);
    // The first timer stands stopped; its tick runs for the others.
    EXPECT_EQ(first.state(), CountdownState::Inactive);
    EXPECT_TRUE(TickTimer()->isActive());
    EXPECT_FALSE(Model(tea).findChild<QTimer*>("tickTimer")->isActive());

    Tick(30);
    EXPECT_EQ(Shown(), (Lines{"Laundry counting 30", "Tea counting 150"}));
    Model(tea).pause();
    first.addAndStart(600);
    Tick(20);
    EXPECT_EQ(Shown(), (Lines{"Laundry counting 10", "Tea paused 150"}));

    // Laundry's alarm while the first counts and Tea stands: one sound, the others untouched.
    QSignalSpy removed(&list, &TimerList::removed);
    Tick(10.2);
    EXPECT_EQ(sounds.plays, 1);
    EXPECT_EQ(first.time().seconds(), 570);
    // An alarm neither kept nor repeated is over with its sound and its message, whose Restart
    // and Snooze act on the timer while it shows: then the timer leaves the list.
    EXPECT_EQ(Shown(), (Lines{"Laundry alarm 0", "Tea paused 150"}));
    ASSERT_TRUE(removed.wait(2000));
    EXPECT_EQ(removed.first().first().toInt(), laundry);
    EXPECT_EQ(Shown(), (Lines{"Tea paused 150"}));

    // Reset stands a timer at its full span again, ready to start.
    list.reset(tea);
    EXPECT_EQ(Shown(), (Lines{"Tea paused 180"}));
    Model(tea).startCount();
    Tick(1);
    EXPECT_EQ(Shown(), (Lines{"Tea counting 179"}));
    EXPECT_TRUE(list.remove(tea));
    EXPECT_FALSE(list.remove(tea));
    EXPECT_TRUE(list.empty());
    first.pause();
    EXPECT_FALSE(TickTimer()->isActive());  // nothing counts: no tick
}

TEST_F(TimerListTest, AKeptAlarmStaysUntilDismissedThenTheTimerGoes) {
    settings.setAlarm({.untilDismissed = true, .repeatSeconds = 5});
    const int tea = list.add("Tea", 2);
    QSignalSpy raised(&list, &TimerList::alarmRaised);
    Tick(2);
    ASSERT_EQ(raised.size(), 1);
    EXPECT_EQ(raised.first().at(1).value<std::chrono::milliseconds>().count(), 0);  // kept
    Tick(6);
    Model(tea).repeatAlarm();
    EXPECT_EQ(sounds.plays, 2);
    EXPECT_EQ(Shown(), (Lines{"Tea alarm 0"}));
    // Snooze counts it again: it stays.
    Model(tea).snooze();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(), (Lines{"Tea counting 300"}));
    Tick(300);
    Model(tea).dismissAlarm();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list.empty());
}

TEST_F(TimerListTest, TheSoonestComesFirstAndATimerThatHasNothingToShowCostsNoRefresh) {
    const int a = list.add("A", 600);
    const int b = list.add("B", 120);
    const int c = list.add("C", 300);
    Model(c).pause();
    list.add("D", 90);
    Model(list.add("E", 30)).pause();
    EXPECT_EQ(Shown(), (Lines{"D counting 90", "B counting 120", "A counting 600", "E paused 30",
                              "C paused 300"}));

    // Counting timers refresh once a new whole second shows, not five times a second; paused
    // ones never.
    QSignalSpy countingRefreshes(&Model(a), &TimerModel::timeRefreshed);
    QSignalSpy pausedRefreshes(&Model(c), &TimerModel::timeRefreshed);
    QSignalSpy listRefreshes(&list, &TimerList::refreshed);
    Tick(10);
    EXPECT_EQ(countingRefreshes.size(), 10);
    EXPECT_EQ(pausedRefreshes.size(), 0);
    EXPECT_EQ(listRefreshes.size(), 10);  // once a round, for all three counting
    EXPECT_EQ(Model(b).time().seconds(), 110);
}

TEST_F(TimerListTest, TwentyTimersInAllAndNamesAsTheyAreKept) {
    EXPECT_EQ(list.add("Tea", 0), 0);  // no span, no timer
    for (int n = 2; n <= TimerList::kMaxTimers; ++n) EXPECT_NE(list.add("", 60), 0) << n;
    EXPECT_TRUE(list.full());
    EXPECT_EQ(list.add("One too many", 60), 0);
    EXPECT_EQ(list.timers().front().name, "Timer 2");
    EXPECT_EQ(list.timers().back().name, "Timer 20");
    // A freed number is the next default name.
    list.remove(list.timers()[3].id);
    EXPECT_EQ(list.defaultName(), "Timer 5");

    struct Case {
        QString typed;
        QString kept;
    };
    const std::vector<Case> cases = {
        {"  Tea  ", "Tea"},
        {"   ", ""},  // the default name then
        {"Fish & Chips", "Fish & Chips"},
        {"<b>Tea</b>", "<b>Tea</b>"},
        {"Te\ta\n\u0007", "Tea"},
        {"Cafe\u0301", "Caf\u00e9"},  // compared and shown composed
        {QString(50, 'x'), QString(40, 'x')},
        {QString(39, 'x') + "\U0001F375\U0001F375", QString(39, 'x') + "\U0001F375"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerList::cleanName(c.typed), c.kept) << c.typed.toStdString();
}

TEST_F(TimerListTest, TheTimersComeBackWithTheirNamesAndStatesAndABrokenLineIsNamed) {
    list.add("Tea", 180);
    Model(list.add("Laundry", 1864)).pause();
    list.add("Eggs", 5);
    Tick(10);  // Eggs rang: a timer in its alarm is never written down
    const std::string record = list.record();
    EXPECT_EQ(record.find("Eggs"), std::string::npos) << record;

    // The next run, a minute later, with a line that does not read between them.
    clock.Advance(60);
    const std::string broken = record.substr(0, record.find('\n') + 1) + "running wall=x\tBad\n" +
                               record.substr(record.find('\n') + 1);
    TimerModel next{settings, player, clock};
    TimerList resumed{next, settings, player, clock};
    testing::internal::CaptureStderr();
    resumed.resume(broken);
    const std::string said = testing::internal::GetCapturedStderr();
    std::vector<std::string> shown;
    for (const TimerList::Timer& timer : resumed.timers())
        shown.push_back(timer.name.toStdString() + " " +
                        std::to_string(timer.model->time().seconds()) +
                        (timer.model->state() == CountdownState::Active ? " counting" : " paused"));
    EXPECT_EQ(shown, (Lines{"Tea 110 counting", "Laundry 1864 paused"}));
    EXPECT_NE(said.find("1 of the timers"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

}  // namespace
