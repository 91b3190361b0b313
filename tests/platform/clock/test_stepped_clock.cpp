// The countdown on the system's clock while the wall clock is stepped an hour forward and
// then two hours back. CTest runs this under libfaketime, which reads the step from the
// file named by FAKETIME_TIMESTAMP_FILE at every clock call and leaves the monotonic
// clocks alone; the test first checks that the step really reached the wall clock.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/countdown.h"
#include "null_outputs.h"

namespace {

using namespace std::chrono;

void StepWallClock(const char* offset) {
    const char* file = std::getenv("FAKETIME_TIMESTAMP_FILE");
    ASSERT_NE(file, nullptr) << "not run under libfaketime";
    std::ofstream(file, std::ios::trunc) << offset << "\n";
}

seconds WallClock() { return duration_cast<seconds>(system_clock::now().time_since_epoch()); }

TEST(SteppedWallClock, LeavesTheTimeLeftAlone) {
    StepWallClock("+0");
    SystemClock clock;
    NullOutputs outputs;
    Countdown countdown(clock, outputs);
    countdown.clear();
    countdown.addAndStart(300);
    const seconds before = WallClock();

    struct Step {
        const char* offset;
        seconds wallMoved;
    };
    for (const Step& step : {Step{"+1h", hours(1)}, Step{"-1h", -hours(1)}}) {
        SCOPED_TRACE(step.offset);
        StepWallClock(step.offset);
        // A few seconds of slack for a slow machine, far from the hour stepped.
        EXPECT_NEAR((WallClock() - before - step.wallMoved).count(), 0, 30)
            << "the wall clock did not move: libfaketime is not at work";
        countdown.tick();
        EXPECT_EQ(countdown.state(), CountdownState::Active) << "the alarm fired";
        EXPECT_GT(countdown.remaining(), seconds(270));
        EXPECT_LE(countdown.remaining(), seconds(300));
    }
    StepWallClock("+0");
}

}  // namespace
