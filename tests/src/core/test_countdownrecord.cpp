#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/countdownrecord.h"
#include "fake_clock.h"

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// Counts the alarm's message and sound; the rest is not looked at here.
class AlarmCount final : public CountdownOutputs {
public:
    int messages = 0;
    int sounds = 0;
    bool pause = false, start = false, reset = false;
    void setCommandsEnabled(bool p, bool s, bool r) override { pause = p, start = s, reset = r; }
    void refreshed() override {}
    void showAlarmMessage(milliseconds) override { ++messages; }
    void playAlarmSound() override { ++sounds; }
};

// One run of the program: its clock and its countdown.
struct ProgramRun {
    FakeClock clock;
    AlarmCount out;
    Countdown countdown{clock, out};
    ProgramRun() { countdown.clear(); }
    // A run whose clock stands at boot in the boot named bootId, at wall on the wall clock.
    ProgramRun(milliseconds boot, milliseconds wall, std::string bootId) : ProgramRun() {
        clock.time = boot;
        clock.wallOffset = wall - boot;
        clock.boot = std::move(bootId);
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    RecordClocks clocks() const {
        return {clock.now(), std::chrono::duration_cast<milliseconds>(clock.wallNow()),
                clock.bootId()};
    }
    // Picks up the record another run wrote, as a start without a span does.
    Resumption pickUp(const std::string& record) {
        const Resumption r = resumeFrom(record, clocks());
        if (r.kind != Resumption::Kind::Stopped)
            countdown.resume(r.left, r.started, r.kind != Resumption::Kind::Paused,
                             r.wallEnd > 0ms ? std::optional(r.wallEnd) : std::nullopt);
        return r;
    }
};

class RecordRoundTrip : public testing::Test {
protected:
    ProgramRun first;
    // The record the first run leaves at its last change.
    std::string Left() { return encodeRecord(recordOf(first.countdown.time(), first.clock)); }
    milliseconds FirstWall() const {
        return std::chrono::duration_cast<milliseconds>(first.clock.wallNow());
    }
    // The next run in the same boot, `away` later on both clocks.
    std::unique_ptr<ProgramRun> SameBoot(milliseconds away) {
        return std::make_unique<ProgramRun>(first.clock.time + away, FirstWall() + away,
                                            first.clock.boot);
    }
    // The next run after a reboot, `away` later on the wall clock; the boot clock starts anew.
    std::unique_ptr<ProgramRun> OtherBoot(milliseconds away) {
        return std::make_unique<ProgramRun>(90s, FirstWall() + away, "fake-boot-2");
    }
};

TEST_F(RecordRoundTrip, RunningGoesOnByTheBootClockWithinTheBoot) {
    first.countdown.addAndStart(600);
    first.clock.Advance(100);
    const std::string record = Left();
    // Four minutes later the wall clock was set an hour ahead: the end stays where it was.
    auto next = SameBoot(4min);
    next->clock.wallOffset += 1h;
    const Resumption r = next->pickUp(record);
    EXPECT_EQ(r.kind, Resumption::Kind::Running);
    EXPECT_EQ(next->countdown.state(), CountdownState::Active);
    EXPECT_EQ(next->countdown.remaining(), 260s);
    // Restart counts the span the first run started.
    next->countdown.restart();
    EXPECT_EQ(next->countdown.remaining(), 600s);
}

TEST_F(RecordRoundTrip, RunningGoesOnByTheWallClockAfterAReboot) {
    first.countdown.addAndStart(3600);
    first.countdown.nudge(60);
    const std::string record = Left();
    // A new boot, 20 minutes later on the wall clock.
    auto next = OtherBoot(20min);
    const Resumption r = next->pickUp(record);
    EXPECT_EQ(r.kind, Resumption::Kind::Running);
    EXPECT_EQ(next->countdown.remaining(), 41min);
    EXPECT_EQ(next->out.messages, 0);
}

TEST_F(RecordRoundTrip, PausedComesBackPausedWithItsSpan) {
    first.countdown.addAndStart(300);
    first.clock.Advance(60);
    first.countdown.pause();
    auto next = OtherBoot(10h);
    const Resumption r = next->pickUp(Left());
    EXPECT_EQ(r.kind, Resumption::Kind::Paused);
    EXPECT_EQ(next->countdown.state(), CountdownState::Inactive);
    EXPECT_EQ(next->countdown.remaining(), 240s);
    EXPECT_TRUE(next->out.start);
    // Start goes on with the paused span, and Restart still knows the whole one.
    next->countdown.start();
    EXPECT_EQ(next->countdown.remaining(), 240s);
    next->countdown.restart();
    EXPECT_EQ(next->countdown.remaining(), 300s);
}

TEST_F(RecordRoundTrip, AnEndPassedWhileAwayRaisesTheAlarmOnce) {
    first.countdown.addAndStart(60);
    const milliseconds endOnWall = FirstWall() + 60s;
    for (auto& next : {SameBoot(5min), OtherBoot(5min)}) {
        const Resumption r = next->pickUp(Left());
        EXPECT_EQ(r.kind, Resumption::Kind::Ended);
        EXPECT_EQ(r.endedAt, endOnWall);
        EXPECT_EQ(next->countdown.state(), CountdownState::Alarm);
        EXPECT_EQ(next->out.messages, 1);
        EXPECT_EQ(next->out.sounds, 1);
        // As at any alarm: Reset and Pause act, Start has nothing to start.
        EXPECT_TRUE(next->out.reset && next->out.pause && !next->out.start);
        next->countdown.restart();
        EXPECT_EQ(next->countdown.remaining(), 60s);
    }
}

TEST_F(RecordRoundTrip, ATimeOfDayGoesOnByTheWallClockInAnyBoot) {
    first.countdown.startAt(14 * 3600 + 30 * 60);
    const milliseconds wallEnd = first.countdown.time().wallEnd;
    const milliseconds started = first.countdown.remaining();
    ASSERT_GT(wallEnd, FirstWall());
    first.clock.Advance(60);
    const std::string record = Left();
    EXPECT_EQ(record, "until wall=" + std::to_string(wallEnd.count()) +
                          " started=" + std::to_string(started.count()));
    // Within the boot with the wall clock set ahead meanwhile, and after a reboot: either
    // way the end is where the wall clock shows the time of day, and follows it on.
    std::unique_ptr<ProgramRun> runs[] = {SameBoot(4min), OtherBoot(5min)};
    runs[0]->clock.wallOffset += 10min;
    for (const auto& next : runs) {
        const Resumption r = next->pickUp(record);
        const milliseconds wall = std::chrono::duration_cast<milliseconds>(next->clock.wallNow());
        EXPECT_EQ(r.kind, Resumption::Kind::Running);
        EXPECT_EQ(next->countdown.remaining(), wallEnd - wall);
        EXPECT_EQ(next->countdown.time().wallEnd, wallEnd);
        EXPECT_EQ(next->countdown.time().started, started);
        next->clock.wallOffset -= 1h;
        next->countdown.tick();
        EXPECT_EQ(next->countdown.remaining(), wallEnd - wall + 1h);
    }
    // Passed while away: the alarm, once.
    auto late = OtherBoot(2 * 24h);
    EXPECT_EQ(late->pickUp(record).kind, Resumption::Kind::Ended);
    EXPECT_EQ(late->out.messages, 1);
}

TEST_F(RecordRoundTrip, StoppedAndAlarmPickUpNothing) {
    EXPECT_EQ(Left(), "stopped");
    first.countdown.addAndStart(1);
    first.clock.Advance(1);
    first.countdown.tick();
    ASSERT_EQ(first.countdown.state(), CountdownState::Alarm);
    auto next = SameBoot(1min);
    // The alarm was given already; it does not ring a second time.
    EXPECT_EQ(next->pickUp(Left()).kind, Resumption::Kind::Stopped);
    EXPECT_EQ(next->out.messages, 0);
    EXPECT_EQ(next->countdown.state(), CountdownState::Inactive);
}

TEST(CountdownRecordText, AnyRecordReadsBackAsWritten) {
    // Read back in the boot that wrote it, an hour after its wall clock's epoch moment.
    const RecordClocks now{1000s, 1'750'000'000'000ms, "b-1"};
    const struct {
        CountdownRecord record;
        Resumption::Kind kind;
        milliseconds left;
    } cases[] = {
        {{CountdownRecord::Kind::Running, 1'750'000'060'000, 1'030'000, "b-1", 0, 60'000},
         Resumption::Kind::Running,
         30s},
        {{CountdownRecord::Kind::Running, 1'750'000'060'000, 1'030'000, "", 0, 60'000},
         Resumption::Kind::Running,
         60s},
        {{CountdownRecord::Kind::Paused, 0, 0, "", 90'500, 100'000},
         Resumption::Kind::Paused,
         90'500ms},
        {{CountdownRecord::Kind::Until, 1'750'000'060'000, 0, "", 0, 60'000},
         Resumption::Kind::Running,
         60s},
    };
    for (const auto& c : cases) {
        const std::string text = encodeRecord(c.record);
        SCOPED_TRACE(text);
        const Resumption r = resumeFrom(text, now);
        EXPECT_EQ(r.problem, Resumption::Problem::None);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.left, c.left);
        EXPECT_EQ(r.started, milliseconds(c.record.started));
        EXPECT_EQ(
            r.wallEnd,
            milliseconds(c.record.kind == CountdownRecord::Kind::Until ? c.record.wallEnd : 0));
    }
}

TEST(CountdownRecordText, BadRecordsAreRefusedAndPickUpNothing) {
    const RecordClocks now{1000s, 1'750'000'000'000ms, "b-1"};
    using P = Resumption::Problem;
    const struct {
        const char* text;
        P problem;
    } cases[] = {
        {"", P::None},
        {"hello", P::Unreadable},
        {"running", P::Unreadable},
        {"running wall=1750000060000 boot=1030000", P::Unreadable},
        {"running wall=1750000060000 boot=1030000 started=x", P::Unreadable},
        {"running wall=1750000060000 boot=10e3 started=0", P::Unreadable},
        {"running wall=1750000060000 boot=99999999999999999999 started=0", P::Unreadable},
        {"running wall=1 wall=2 boot=3 started=0", P::Unreadable},
        {"running wall=1750000060000 boot=1030000 bootid=a/b started=0", P::Unreadable},
        {"running wall=1750000060000 boot=1030000 bootid= started=0", P::Unreadable},
        {"paused left=5000 started=0 extra=1", P::Unreadable},
        {"paused  left=5000 started=0", P::Unreadable},
        {"stopped now", P::Unreadable},
        {"until wall=1750000060000", P::Unreadable},
        {"until wall=1750000060000 boot=1030000 started=0", P::Unreadable},
        {"until wall=-1 started=0", P::OutOfRange},
        {"until wall=1750000060000 started=-1", P::OutOfRange},
        {"PAUSED left=5000 started=0", P::Unreadable},
        {"paused left=-5000 started=0", P::OutOfRange},
        {"paused left=0 started=0", P::OutOfRange},
        {"paused left=5000 started=-1", P::OutOfRange},
        // 24856 days on: beyond what the countdown holds, on either clock.
        {"paused left=2147483648000 started=0", P::OutOfRange},
        {"running wall=3897582848000 boot=0 started=0", P::OutOfRange},
        {"running wall=0 boot=2147484648001 bootid=b-1 started=0", P::OutOfRange},
        {"running wall=-1 boot=0 started=0", P::OutOfRange},
        {"running wall=9223372036854775807 boot=0 started=0", P::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Resumption r = resumeFrom(c.text, now);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.kind, Resumption::Kind::Stopped);
    }
}

}  // namespace
