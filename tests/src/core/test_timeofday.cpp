// Times of day on the local clock and countdowns to them, on the fake clock, in a zone with
// summer time: Berlin's rules, written as a POSIX TZ rule so that no time zone data is
// needed (2025: summer time from 30 March 02:00 to 26 October 03:00).

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/countdown.h"
#include "core/timeofday.h"
#include "fake_clock.h"

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

constexpr int kAt(int hour, int minute, int second = 0) {
    return hour * 3600 + minute * 60 + second;
}

// A moment given in UTC.
milliseconds utc(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return milliseconds(static_cast<std::int64_t>(timegm(&t)) * 1000);
}

// What the local clock shows at a moment, "2025-03-30 08:00:00".
std::string localText(milliseconds wall) {
    const std::time_t seconds = static_cast<std::time_t>(wall.count() / 1000);
    std::tm t{};
    localtime_r(&seconds, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

class BerlinTime : public testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(BerlinTime, TheNextShowingOfATimeOfDayOnTheLocalClock) {
    const struct {
        const char* why;
        milliseconds now;
        int at;
        milliseconds expected;
    } cases[] = {
        {"later today", utc(2025, 6, 15, 12, 0), kAt(14, 30), utc(2025, 6, 15, 12, 30)},
        {"a millisecond before", utc(2025, 6, 15, 12, 30) - 1ms, kAt(14, 30),
         utc(2025, 6, 15, 12, 30)},
        // The minute named has begun: tomorrow's, never at once.
        {"this very second", utc(2025, 6, 15, 12, 30), kAt(14, 30), utc(2025, 6, 16, 12, 30)},
        {"within its minute", utc(2025, 6, 15, 12, 30, 20), kAt(14, 30), utc(2025, 6, 16, 12, 30)},
        {"with seconds", utc(2025, 6, 15, 12, 30, 20), kAt(14, 30, 45),
         utc(2025, 6, 15, 12, 30, 45)},
        {"midnight", utc(2025, 6, 15, 12, 0), kAt(0, 0), utc(2025, 6, 15, 22, 0)},
        {"over the year's end", utc(2025, 12, 31, 22, 50), kAt(0, 10), utc(2025, 12, 31, 23, 10)},
        // To summer time: the clock skips 02:00 to 03:00.
        {"across the change", utc(2025, 3, 30, 0, 0), kAt(4, 0), utc(2025, 3, 30, 2, 0)},
        {"the evening before", utc(2025, 3, 29, 19, 0), kAt(8, 0), utc(2025, 3, 30, 6, 0)},
        {"a skipped time comes with the jump", utc(2025, 3, 30, 0, 30), kAt(2, 30),
         utc(2025, 3, 30, 1, 0)},
        // Back from summer time: 02:00 to 03:00 comes twice.
        {"the first of two", utc(2025, 10, 26, 0, 0), kAt(2, 30), utc(2025, 10, 26, 0, 30)},
        {"the second of two", utc(2025, 10, 26, 1, 15), kAt(2, 30), utc(2025, 10, 26, 1, 30)},
        {"both passed", utc(2025, 10, 26, 1, 45), kAt(2, 30), utc(2025, 10, 27, 1, 30)},
        {"the evening before the change back", utc(2025, 10, 25, 18, 0), kAt(8, 0),
         utc(2025, 10, 26, 7, 0)},
    };
    for (const auto& c : cases) {
        const milliseconds next = nextLocalTime(c.now, c.at);
        EXPECT_EQ(next, c.expected) << c.why << ": " << localText(next);
    }
}

// Keeps the latest refresh's time and counts the alarms.
class Outputs final : public CountdownOutputs {
public:
    const Countdown* countdown = nullptr;
    CountdownTime time;
    int refreshes = 0;
    int alarms = 0;
    void setCommandsEnabled(bool, bool, bool) override {}
    void refreshed() override {
        time = countdown->time();
        ++refreshes;
    }
    void showAlarmMessage(milliseconds) override { ++alarms; }
    void playAlarmSound() override {}
};

class CountdownToATimeOfDay : public BerlinTime {
protected:
    FakeClock clock;
    Outputs out;
    Countdown countdown{clock, out};

    void SetUp() override {
        BerlinTime::SetUp();
        out.countdown = &countdown;
        countdown.clear();
    }
    milliseconds Wall() const { return std::chrono::duration_cast<milliseconds>(clock.wallNow()); }
    // Sets the wall clock to a moment; the boot clock goes on as it was.
    void SetWall(milliseconds wall) { clock.wallOffset = wall - clock.time; }
    // Time passes on both clocks, with the display's ticks, until the alarm or `span` is over.
    void Run(milliseconds span, milliseconds step = 200ms) {
        for (milliseconds passed{0}; passed < span && countdown.state() == CountdownState::Active;
             passed += step) {
            clock.time += step;
            countdown.tick();
        }
    }
    milliseconds Left() const { return countdown.remaining(); }
};

TEST_F(CountdownToATimeOfDay, TheEndFollowsTheWallClockWhenItIsSet) {
    SetWall(utc(2025, 6, 15, 12, 0));  // 14:00 in Berlin
    countdown.startAt(kAt(14, 30));
    EXPECT_EQ(countdown.state(), CountdownState::Active);
    EXPECT_EQ(Left(), 30min);
    EXPECT_EQ(out.time.wallEnd, utc(2025, 6, 15, 12, 30));
    EXPECT_EQ(out.time.started, 30min);

    // The clock set ahead ten minutes, by hand or NTP: the next tick counts ten fewer.
    Run(1min);
    clock.wallOffset += 10min;
    countdown.tick();
    EXPECT_EQ(Left(), 19min);
    // Set back an hour and a half.
    clock.wallOffset -= 90min;
    countdown.tick();
    EXPECT_EQ(Left(), 109min);
    EXPECT_EQ(out.time.end, clock.now() + 109min);

    // The two clocks drifting apart by less than a step leave the end where it is: nothing
    // to tell or write down on the tick.
    const milliseconds end = out.time.end;
    clock.wallOffset += 200ms;
    countdown.tick();
    EXPECT_EQ(out.time.end, end);

    // The alarm comes when the wall clock shows 14:30.
    clock.wallOffset -= 200ms;
    Run(3h);
    EXPECT_EQ(countdown.state(), CountdownState::Alarm);
    EXPECT_EQ(out.alarms, 1);
    EXPECT_EQ(localText(Wall()), "2025-06-15 14:30:00");
    EXPECT_EQ(out.time.wallEnd, 0ms);

    // Stepped past the end, the alarm comes on the next tick.
    countdown.startAt(kAt(15, 0));
    EXPECT_EQ(Left(), 30min);
    clock.wallOffset += 2h;
    countdown.tick();
    EXPECT_EQ(countdown.state(), CountdownState::Alarm);
    EXPECT_EQ(out.alarms, 2);
}

TEST_F(CountdownToATimeOfDay, ATimePassedTodayEndsTomorrowAcrossMidnight) {
    SetWall(utc(2025, 6, 15, 21, 50));  // 23:50
    countdown.startAt(kAt(0, 10));
    EXPECT_EQ(Left(), 20min);
    Run(21min);
    EXPECT_EQ(out.alarms, 1);
    EXPECT_EQ(localText(Wall()), "2025-06-16 00:10:00");

    // The minute that has begun is tomorrow's.
    SetWall(utc(2025, 6, 16, 12, 0, 30));  // 14:00:30
    countdown.startAt(kAt(14, 0));
    EXPECT_EQ(Left(), 24h - 30s);
}

TEST_F(CountdownToATimeOfDay, AChangeOfSummerTimeMovesTheEndWithTheClock) {
    // Saturday evening at 20:00, the alarm for Sunday 08:00: the clock goes forward an hour
    // in the night, so eleven hours pass, not twelve.
    SetWall(utc(2025, 3, 29, 19, 0));
    countdown.startAt(kAt(8, 0));
    EXPECT_EQ(Left(), 11h);
    Run(12h, 1s);
    EXPECT_EQ(out.alarms, 1);
    EXPECT_EQ(localText(Wall()), "2025-03-30 08:00:00");

    // Back in October the night has an hour more.
    SetWall(utc(2025, 10, 25, 18, 0));  // 20:00
    countdown.startAt(kAt(8, 0));
    EXPECT_EQ(Left(), 13h);
    Run(14h, 1s);
    EXPECT_EQ(out.alarms, 2);
    EXPECT_EQ(localText(Wall()), "2025-10-26 08:00:00");
}

TEST_F(CountdownToATimeOfDay, PlusAndMinusMoveTheEndAndOtherVerbsMakeItASpan) {
    SetWall(utc(2025, 6, 15, 12, 0));
    countdown.startAt(kAt(14, 30));
    countdown.nudge(-60);
    countdown.addAndStart(300);
    EXPECT_EQ(Left(), 34min);
    EXPECT_EQ(out.time.wallEnd, utc(2025, 6, 15, 12, 34));
    clock.wallOffset += 4min;
    countdown.tick();
    EXPECT_EQ(Left(), 30min);

    // Paused, what is left is a span: the wall clock no longer moves it, and Start counts
    // it on the boot clock.
    countdown.pause();
    EXPECT_EQ(out.time.wallEnd, 0ms);
    clock.wallOffset += 10min;
    countdown.start();
    countdown.tick();
    EXPECT_EQ(Left(), 30min);

    // Restart counts the span the time of day began with.
    countdown.startAt(kAt(15, 0));
    const milliseconds started = Left();
    Run(1min);
    countdown.restart();
    EXPECT_EQ(out.time.wallEnd, 0ms);
    clock.wallOffset += 1h;
    countdown.tick();
    EXPECT_EQ(Left(), started);

    countdown.startAt(kAt(15, 0));
    countdown.reset();
    EXPECT_EQ(countdown.state(), CountdownState::Inactive);
    EXPECT_EQ(out.time.wallEnd, 0ms);
}

}  // namespace
