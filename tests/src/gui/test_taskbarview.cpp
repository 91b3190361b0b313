#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/wavsound.h"
#include "fake_clock.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"
#include "gui/taskbar/taskbarview.h"
#include "gui_app.h"

namespace {

using Kind = TaskbarProgressState::Kind;

// What the dock or the task bar button was told, in order.
class RecordingProgress final : public TaskbarProgress {
public:
    explicit RecordingProgress(std::vector<TaskbarProgressState>& told) : told_(told) {}
    void show(const TaskbarProgressState& state, QWindow*) override { told_.push_back(state); }

private:
    std::vector<TaskbarProgressState>& told_;
};

class TaskbarViewTest : public testing::Test {
protected:
    void SetUp() override {
        settings.setSoundPath(settings.defaultSoundPath());  // played nowhere
        model.start({});
        told.clear();
    }
    // Ticks every 200 ms for the given time, as the model's timer would while counting.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            model.tick();
        }
    }
    std::vector<TaskbarProgressState> Take() { return std::exchange(told, {}); }

    bool application = (EnsureGuiApplication(), true);
    FakeClock clock;
    Settings settings{programFilePath()};
    const WavPlayer player;
    TimerModel model{settings, player, clock};
    std::vector<TaskbarProgressState> told;
    TaskbarView view{model, std::make_unique<RecordingProgress>(told), clock,
                     [] { return nullptr; }};
};

TEST_F(TaskbarViewTest, CountingRisesInStepsAtMostOnceASecond) {
    model.addAndStart(100);
    EXPECT_EQ(Take(), (std::vector<TaskbarProgressState>{{Kind::Normal, 0, false, 0}}));
    Run(10.4);
    const auto rising = Take();
    // A step of the share every 5 s of the 100.
    ASSERT_EQ(rising.size(), 2u);
    double before = 0;
    for (const auto& state : rising) {
        EXPECT_EQ(state.kind, Kind::Normal);
        EXPECT_GE(state.progress - before, TaskbarView::kStep);
        before = state.progress;
    }
    EXPECT_NEAR(before, 0.1, 0.005);

    // Paused, the share stands and is told once; a nudge that moves it enough is told.
    model.pause();
    EXPECT_EQ(Take().back().kind, Kind::Paused);
    Run(5);
    EXPECT_TRUE(Take().empty());
    model.nudge(-40);  // 49.6 s left of the 60 s Restart counts
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NEAR(Take()[0].progress, 1 - 49.6 / 60, 1e-9);
    model.nudge(2);  // too little to show
    EXPECT_TRUE(Take().empty());

    model.reset();
    EXPECT_EQ(Take(), (std::vector<TaskbarProgressState>{{Kind::None, 0, false, 0}}));
    // Idle: nothing at all.
    Run(5);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TaskbarViewTest, TheAlarmIsUrgentUntilItIsSeen) {
    settings.setAlarm({true, 0});  // kept until dismissed
    model.addAndStart(1);
    Take();
    Run(1);
    ASSERT_EQ(model.state(), CountdownState::Alarm);
    auto alarm = Take();
    ASSERT_FALSE(alarm.empty());
    EXPECT_EQ(alarm.back(), (TaskbarProgressState{Kind::Error, 1, true, 0}));
    model.dismissAlarm();
    EXPECT_EQ(Take(), (std::vector<TaskbarProgressState>{{Kind::Error, 1, false, 0}}));

    // A command in an alarm not kept clears it as well.
    settings.setAlarm({});
    model.addAndStart(1);
    Run(1);
    EXPECT_TRUE(Take().back().urgent);
    model.reset();
    EXPECT_EQ(Take().back(), (TaskbarProgressState{Kind::None, 0, false, 0}));
}

TEST_F(TaskbarViewTest, TurnedOffItClearsWhatShowsAndTellsNothing) {
    model.addAndStart(100);
    Take();
    view.setEnabled(false);
    EXPECT_EQ(Take(), (std::vector<TaskbarProgressState>{{Kind::None, 0, false, 0}}));
    Run(10);
    model.pause();
    EXPECT_TRUE(Take().empty());
    view.setEnabled(true);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, Kind::Paused);
    EXPECT_NEAR(told[0].progress, 0.1, 1e-9);
}

}  // namespace
