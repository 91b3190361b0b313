/*
 * Checks the helpers that turn seconds, typed numbers and command-line options into values and
 * text, plus the splitting of file names. Most checks are tables: a case struct holds input and
 * expected result, and one parameterised test runs over the rows. Bad number text and options
 * without a usable value read as 0, so ignoredArguments is tested separately for naming the
 * arguments that gave nothing. toInt32 is the strict counterpart and raises an error instead.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/filenames.h"
#include "core/numbers.h"
#include "core/timetext.h"

namespace {

TEST(RoundToInt32, TiesGoToEvenAndTheRangeIsClamped) {
    EXPECT_EQ(roundToInt32(0.5), 0);
    EXPECT_EQ(roundToInt32(1.5), 2);
    EXPECT_EQ(roundToInt32(2.5), 2);
    EXPECT_EQ(roundToInt32(-2.5), -2);
    EXPECT_EQ(roundToInt32(1e300), 2147483647);
    // The lower limit mirrors the upper one, so the result is -2147483647 and not the type's
    // minimum.
    EXPECT_EQ(roundToInt32(-1e300), -2147483647);
    EXPECT_EQ(roundToInt32(std::numeric_limits<double>::infinity()), 2147483647);
    EXPECT_EQ(roundToInt32(std::nan("")), 0);
}

TEST(WholeSeconds, HalvesGoToTheEvenSecond) {
    using std::chrono::milliseconds;
    EXPECT_EQ(wholeSeconds(milliseconds(499)), 0);
    EXPECT_EQ(wholeSeconds(milliseconds(500)), 0);
    EXPECT_EQ(wholeSeconds(milliseconds(1500)), 2);
    // 59.5 lies halfway between 59 and 60, and 60 is the even one.
    EXPECT_EQ(wholeSeconds(milliseconds(59500)), 60);
    EXPECT_EQ(wholeSeconds(milliseconds(-2500)), -2);
    EXPECT_EQ(wholeSeconds(milliseconds(1'000'000'000'000'000)), 2147483647);
}

TEST(SplitSeconds, FillsEachUnitFromTheSeconds) {
    EXPECT_EQ(splitSeconds(90061), (SpanParts{1, 1, 1, 1}));
    EXPECT_EQ(splitSeconds(59), (SpanParts{0, 0, 0, 59}));
    // 24855 days are 2147472000 seconds; the 11647 left over are 3 hours, 14 minutes and 7
    // seconds.
    EXPECT_EQ(splitSeconds(2147483647), (SpanParts{24855, 3, 14, 7}));
    EXPECT_EQ(splitSeconds(-61), (SpanParts{0, 0, 0, -61}));  // below 60 stays whole
}

TEST(TwoDigits, PadsToTwoAndKeepsTheSign) {
    EXPECT_EQ(twoDigits(5), "05");
    EXPECT_EQ(twoDigits(0), "00");
    EXPECT_EQ(twoDigits(123), "123");
    EXPECT_EQ(twoDigits(-7), "-07");
    // The minimum has no positive counterpart in 32 bits, so negating it to get its digits would
    // overflow. It is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(twoDigits(-2147483647 - 1), "-2147483648");
}

struct NumberCase {
    const char* text;
    double value;
};

class ReadNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, FollowsTheDecimalSyntax) {
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Leading blanks and tabs are skipped, but a trailing blank spoils the number. Text that does not
// parse gives 0, the same as a real zero, so callers cannot tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(NumberCase{"5", 5}, NumberCase{"+5", 5}, NumberCase{"5.", 5},
                    NumberCase{".5", 0.5}, NumberCase{"  7", 7}, NumberCase{"\t7", 7},
                    NumberCase{"1e3", 1000}, NumberCase{"2.5E-1", 0.25}, NumberCase{"-5", -5},
                    NumberCase{"1E+2", 100}, NumberCase{"", 0}, NumberCase{".", 0},
                    NumberCase{"-", 0}, NumberCase{"+", 0}, NumberCase{"1,5", 0},
                    NumberCase{"5 ", 0}, NumberCase{"1e", 0}, NumberCase{"1e+", 0},
                    NumberCase{"x5", 0}, NumberCase{"0x10", 0}, NumberCase{"inf", 0},
                    NumberCase{"nan", 0}, NumberCase{"1e-999", 0}, NumberCase{"--5", 0}));

TEST(ReadNumber, HugeExponentsAreInfiniteAndOverlongTextIsZero) {
    EXPECT_TRUE(std::isinf(readNumber("1e999")));
    EXPECT_LT(readNumber("-1e999"), 0);
    EXPECT_EQ(readNumber(std::string(255, '1')), readNumber(std::string(255, '1')));
    EXPECT_GT(readNumber(std::string(255, '1')), 0);
    // The limit is on the length of the text, not on its value: 256 ones would still fit a double.
    EXPECT_EQ(readNumber(std::string(256, '1')), 0);
}

struct ParamCase {
    std::vector<std::string> params;
    double value;
};

class OptionValueTest : public testing::TestWithParam<ParamCase> {};

TEST_P(OptionValueTest, TheLastParameterHoldingTheOptionDecides) {
    EXPECT_DOUBLE_EQ(optionValue("-m", GetParam().params), GetParam().value);
}

// The results are as if the option were cut out of the parameter and the rest read as a number:
// "--m5" leaves "-5", and "x-m5" leaves "x5", which reads as 0. A later "-mx" overrides an earlier
// "-m5" even though it is unreadable.
INSTANTIATE_TEST_SUITE_P(CommandLines, OptionValueTest,
                         testing::Values(ParamCase{{}, 0}, ParamCase{{"-m5"}, 5},
                                         ParamCase{{"-m1.5"}, 1.5}, ParamCase{{"-m1e1"}, 10},
                                         ParamCase{{"-m1,5"}, 0}, ParamCase{{"-m", "5"}, 0},
                                         ParamCase{{"-m 5"}, 5}, ParamCase{{"-m5", "-m7"}, 7},
                                         ParamCase{{"-m5", "-mx"}, 0}, ParamCase{{"-M5"}, 0},
                                         ParamCase{{"-m-5"}, -5}, ParamCase{{"--m5"}, -5},
                                         ParamCase{{"x-m5"}, 0}, ParamCase{{"-h1", "-m30"}, 30}));

// Cutting out "-d" leaves "1-h2" and cutting out "-h" leaves "-d12"; neither is a number.
TEST(OptionValue, TwoOptionsInOneParameterReadAsZero) {
    EXPECT_EQ(optionValue("-d", {"-d1-h2"}), 0);
    EXPECT_EQ(optionValue("-h", {"-d1-h2"}), 0);
}

struct IgnoredCase {
    std::vector<std::string> arguments;
    std::vector<std::string> ignored;
};

class IgnoredArgumentsTest : public testing::TestWithParam<IgnoredCase> {};

TEST_P(IgnoredArgumentsTest, ArgumentsGivingNoSpanAreNamed) {
    EXPECT_EQ(ignoredArguments({"-d", "-h", "-m", "-s"}, GetParam().arguments), GetParam().ignored);
}

using Args = std::vector<std::string>;
// Zero and negative amounts are named although they are readable, because they give no span. Of
// "-m5" and "-m3" neither is named, even though optionValue takes only the last.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, IgnoredArgumentsTest,
    testing::Values(IgnoredCase{{}, {}}, IgnoredCase{{"-m5", "-h1.5", "-d2", "-s1e1"}, {}},
                    IgnoredCase{{"-m 5"}, {}}, IgnoredCase{{"-m5", "-m3"}, {}},
                    IgnoredCase{{"-m", "5"}, Args{"-m", "5"}}, IgnoredCase{{"5m"}, Args{"5m"}},
                    IgnoredCase{{"-x", "-m5"}, Args{"-x"}}, IgnoredCase{{"-m0"}, Args{"-m0"}},
                    IgnoredCase{{"-m-5"}, Args{"-m-5"}}, IgnoredCase{{"--m5"}, Args{"--m5"}},
                    IgnoredCase{{"-M5"}, Args{"-M5"}}, IgnoredCase{{"-m1,5"}, Args{"-m1,5"}},
                    IgnoredCase{{"-d1-h2"}, Args{"-d1-h2"}}, IgnoredCase{{""}, Args{""}},
                    IgnoredCase{{"--help5"}, Args{"--help5"}}));

TEST(FileNames, BareNamePathAndDir) {
    EXPECT_EQ(fileBaseName("C:\\tools\\timer.exe"), "timer");
    EXPECT_EQ(fileBaseName("timer.old.exe"), "timer.old");
    // The leading dot already counts as the start of the extension, so nothing remains.
    EXPECT_EQ(fileBaseName(".profile"), "");
    EXPECT_EQ(fileBaseName("/usr/local/bin/quorle"), "quorle");
    // A dot in a folder name must not be taken for the extension.
    EXPECT_EQ(fileBaseName("/opt/v1.2/quorle"), "quorle");

    EXPECT_EQ(filePath("C:\\Tools\\bin\\app.exe"), "C:\\Tools\\bin\\");
    EXPECT_EQ(filePath("/opt/p/bin/quorle"), "/opt/p/bin/");
    EXPECT_EQ(filePath("quorle"), "");

    EXPECT_EQ(fileDir("C:\\a\\x.wav"), "C:\\a");
    // The separator is dropped except directly below the root, where "C:" alone would mean
    // something else.
    EXPECT_EQ(fileDir("C:\\x.wav"), "C:\\");
    EXPECT_EQ(fileDir("/x.wav"), "/");
    EXPECT_EQ(fileDir("/opt/bin/../sounds/beep.wav"), "/opt/bin/../sounds");
    EXPECT_EQ(fileDir("beep.wav"), "");
}

TEST(ToInt32, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(toInt32("48"), 48);
    EXPECT_EQ(toInt32("-7"), -7);
    EXPECT_EQ(toInt32("+7"), 7);
    EXPECT_EQ(toInt32("2147483647"), 2147483647);
    for (const char* bad : {"abc", "", "4 8", "48 ", "2147483648", "1.5", "+-1", "0x10"}) {
        // Caught by hand instead of with EXPECT_THROW because the message, which quotes the text,
        // is checked too.
        try {
            toInt32(bad);
            ADD_FAILURE() << "accepted \"" << bad << '"';
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "\"" + std::string(bad) + "\" is an invalid integer");
        }
    }
}

}  // namespace
