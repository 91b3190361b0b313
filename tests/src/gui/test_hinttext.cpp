// The hint's texts in English, as the tray's tooltip shows them with no translation loaded.

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "core/timetext.h"
#include "gui/common/hinttext.h"

namespace {

// Checks the wording of time spans, of the tray's hint and of a timer's line by comparing whole
// strings. A span case starts as fractional seconds, becomes milliseconds, is brought to whole
// seconds by wholeSeconds and is worded by spanText. The other tests hand whole seconds and a hint
// kind straight to hintText and timerLine.
struct SpanCase {
    double seconds;
    const char* text;
};

class SpanTextTest : public testing::TestWithParam<SpanCase> {};

TEST_P(SpanTextTest, NamesEachNonZeroUnit) {
    const SpanCase& c = GetParam();
    // Rounded, not cut, so a product that fell a hair short of 299600 in binary would still give
    // 299600 ms.
    const std::chrono::milliseconds span(std::llround(c.seconds * 1000));
    EXPECT_EQ(spanText(wholeSeconds(span)).toStdString(), c.text);
}

// Halves go to the even second: 0.5 gives 0, 2.5 gives 2, 59.5 gives 60. Zero units are left out
// except the seconds, so 86700 = 86400 + 300 shows no hours but ends in "0 sec".
INSTANTIATE_TEST_SUITE_P(
    Spans, SpanTextTest,
    testing::Values(SpanCase{0, "0 sec"}, SpanCase{0.5, "0 sec"}, SpanCase{0.4, "0 sec"},
                    SpanCase{2.5, "2 sec"}, SpanCase{42, "42 sec"}, SpanCase{59.5, "1 min, 0 sec"},
                    SpanCase{60, "1 min, 0 sec"}, SpanCase{60.5, "1 min, 0 sec"},
                    SpanCase{299.6, "5 min, 0 sec"}, SpanCase{3600, "1 hours, 0 sec"},
                    SpanCase{3725, "1 hours, 2 min, 5 sec"}, SpanCase{86400, "1 days, 0 sec"},
                    SpanCase{86700, "1 days, 5 min, 0 sec"},
                    SpanCase{90061, "1 days, 1 hours, 1 min, 1 sec"},
                    SpanCase{172807, "2 days, 7 sec"}, SpanCase{31536000, "365 days, 0 sec"},
                    // Beyond 32 bits of whole seconds the span is shown at the limit.
                    SpanCase{1e12, "24855 days, 3 hours, 14 min, 7 sec"}));

TEST(HintText, EachKindOfHint) {
    EXPECT_EQ(hintText({Hint::Counting, 299}).toStdString(), "4 min, 59 sec");
    EXPECT_EQ(hintText({Hint::Paused, 90}).toStdString(), "1 min, 30 sec (paused)");
    EXPECT_EQ(hintText({Hint::Stopped, 0}).toStdString(), "Timer is stopped!");
    EXPECT_EQ(hintText({Hint::Alarm, 0}).toStdString(), "ALARM! Time is up!");
}

// An added timer's line: its name as given, whatever it holds, then its hint's words.
TEST(HintText, EachKindOfTimerLine) {
    EXPECT_EQ(timerLine("Tea", {Hint::Counting, 130}).toStdString(), "Tea: 2 min, 10 sec");
    EXPECT_EQ(timerLine("Laundry", {Hint::Paused, 1864}).toStdString(),
              "Laundry: paused, 31 min, 4 sec");
    EXPECT_EQ(timerLine("Eggs", {Hint::Alarm, 0}).toStdString(), "Eggs: Time is up!");
    EXPECT_EQ(timerLine("Eggs", {Hint::Stopped, 0}).toStdString(), "Eggs: stopped");
    // %1 and %2 are QString::arg's place markers; a name holding them must not be filled in by a
    // later substitution.
    EXPECT_EQ(timerLine("50% %2 & %1", {Hint::Counting, 5}).toStdString(), "50% %2 & %1: 5 sec");
    EXPECT_EQ(timerLine("", {Hint::Counting, 5}).toStdString(), ": 5 sec");
}

}  // namespace
