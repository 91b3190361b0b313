/*
 * These tests pin down the exact results of the helpers in u_utils: time spans and rounding,
 * number and option parsing, file name splitting, text comparison and integer conversion. Broad
 * input sets run as parameterized suites, where a case struct pairs an input with its expected
 * result and one test body checks each pair. The rest are plain tests with literal expectations.
 * The cases are independent, except that the process parameters set through SetProcessParams are
 * global and outlast the call.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "u_utils.h"

namespace {

// Times are counted in days, so one second is 1/86400 of a unit.
constexpr double kSecond = 1.0 / 86400.0;

struct SpanCase {
    double seconds;
    const char* text;
};

class TimeDiffStringTest : public testing::TestWithParam<SpanCase> {};

TEST_P(TimeDiffStringTest, NamesEachNonZeroUnit) {
    const SpanCase& c = GetParam();
    // With the start at 0, the end time is the span itself, converted from seconds to days.
    EXPECT_EQ(TimeDiff_String(0, c.seconds * kSecond), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, TimeDiffStringTest,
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

TEST(TimeDiffSec, IsTheSignedDifferenceInSeconds) {
    // The result is second argument minus first: half a day is 0.5 * 86400 = 43200 seconds.
    EXPECT_DOUBLE_EQ(TimeDiff_Sec(1.0, 1.5), 43200.0);
    EXPECT_DOUBLE_EQ(TimeDiff_Sec(1.5, 1.0), -43200.0);
    // A typical clock value keeps millisecond precision.
    EXPECT_NEAR(TimeDiff_Sec(46000.0, 46000.0 + 0.001 * kSecond), 0.001, 1e-6);
}

TEST(RoundToInt32, TiesGoToEvenAndTheRangeIsClamped) {
    EXPECT_EQ(RoundToInt32(0.5), 0);
    EXPECT_EQ(RoundToInt32(1.5), 2);
    EXPECT_EQ(RoundToInt32(2.5), 2);
    EXPECT_EQ(RoundToInt32(-2.5), -2);
    EXPECT_EQ(RoundToInt32(1e300), 2147483647);
    // The lower limit mirrors the upper one, so the result is -2147483647 and not the smallest
    // 32-bit value.
    EXPECT_EQ(RoundToInt32(-1e300), -2147483647);
    EXPECT_EQ(RoundToInt32(std::numeric_limits<double>::infinity()), 2147483647);
    EXPECT_EQ(RoundToInt32(std::nan("")), 0);
}

struct NumberCase {
    const char* text;
    double value;
};

class ReadNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, FollowsTheDecimalSyntax) {
    EXPECT_DOUBLE_EQ(ReadNumber(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

// Text that isn't a number as a whole gives 0, so a caller can't tell a bad text from a real zero.
// Leading blanks and tabs are accepted but a trailing blank isn't, and a comma is no decimal
// separator. Hexadecimal, "inf" and "nan", which strtod would take, also read as 0.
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
    EXPECT_TRUE(std::isinf(ReadNumber("1e999")));
    EXPECT_LT(ReadNumber("-1e999"), 0);
    EXPECT_EQ(ReadNumber(std::string(255, '1')), ReadNumber(std::string(255, '1')));
    // 255 characters is the longest text still read; one more digit makes the result 0.
    EXPECT_GT(ReadNumber(std::string(255, '1')), 0);
    EXPECT_EQ(ReadNumber(std::string(256, '1')), 0);
}

struct ParamCase {
    std::vector<std::string> params;
    double value;
};

class GetParamDTest : public testing::TestWithParam<ParamCase> {};

TEST_P(GetParamDTest, TheLastParameterHoldingTheOptionDecides) {
    EXPECT_DOUBLE_EQ(Get_ParamD("-m", GetParam().params), GetParam().value);
}

// The results fit reading what remains of a parameter once the option is cut out: "--m5" leaves
// "-5", and "x-m5" leaves "x5", which is no number. A later match wins even when unreadable, so
// "-m5" followed by "-mx" gives 0. The option's case matters, and its value must be in the same
// parameter.
INSTANTIATE_TEST_SUITE_P(CommandLines, GetParamDTest,
                         testing::Values(ParamCase{{}, 0}, ParamCase{{"-m5"}, 5},
                                         ParamCase{{"-m1.5"}, 1.5}, ParamCase{{"-m1e1"}, 10},
                                         ParamCase{{"-m1,5"}, 0}, ParamCase{{"-m", "5"}, 0},
                                         ParamCase{{"-m 5"}, 5}, ParamCase{{"-m5", "-m7"}, 7},
                                         ParamCase{{"-m5", "-mx"}, 0}, ParamCase{{"-M5"}, 0},
                                         ParamCase{{"-m-5"}, -5}, ParamCase{{"--m5"}, -5},
                                         ParamCase{{"x-m5"}, 0}, ParamCase{{"-h1", "-m30"}, 30}));

TEST(GetParamD, TwoOptionsInOneParameterReadAsZero) {
    // Without "-d" the text is "1-h2", and without "-h" it is "-d12"; neither is a number.
    EXPECT_EQ(Get_ParamD("-d", {"-d1-h2"}), 0);
    EXPECT_EQ(Get_ParamD("-h", {"-d1-h2"}), 0);
}

TEST(GetParamD, ReadsTheProcessParametersWithoutTheProgram) {
    const char* argv[] = {"/usr/bin/-m9", "-m3"};
    SetProcessParams(2, argv);
    EXPECT_EQ(Get_ParamD("-m"), 3);
    // A count of 1 covers the program name alone, and the new call replaces the earlier
    // parameters, so the 3 is gone.
    SetProcessParams(1, argv);
    EXPECT_EQ(Get_ParamD("-m"), 0);
}

TEST(FileNames, BareNamePathAndDir) {
    EXPECT_EQ(ExtractFileBareName("C:\\tools\\timer.exe"), "timer");
    EXPECT_EQ(ExtractFileBareName("timer.old.exe"), "timer.old");
    EXPECT_EQ(ExtractFileBareName(".profile"), "");
    EXPECT_EQ(ExtractFileBareName("/usr/local/bin/quorle"), "quorle");
    // Only a dot after the last separator starts an extension; the one in "v1.2" belongs to a
    // directory.
    EXPECT_EQ(ExtractFileBareName("/opt/v1.2/quorle"), "quorle");

    EXPECT_EQ(ExtractFilePath("C:\\Tools\\bin\\app.exe"), "C:\\Tools\\bin\\");
    EXPECT_EQ(ExtractFilePath("/opt/p/bin/quorle"), "/opt/p/bin/");
    EXPECT_EQ(ExtractFilePath("quorle"), "");

    EXPECT_EQ(ExtractFileDir("C:\\a\\x.wav"), "C:\\a");
    // The separator is dropped from a directory but kept for a root, since "C:" without it would
    // mean the current directory of that drive.
    EXPECT_EQ(ExtractFileDir("C:\\x.wav"), "C:\\");
    EXPECT_EQ(ExtractFileDir("/x.wav"), "/");
    EXPECT_EQ(ExtractFileDir("/opt/bin/../sounds/beep.wav"), "/opt/bin/../sounds");
    EXPECT_EQ(ExtractFileDir("beep.wav"), "");
}

TEST(SameText, IgnoresTheCaseOfLettersOnly) {
    EXPECT_TRUE(SameText("LegalCopyRight", "legalcopyright"));
    EXPECT_TRUE(SameText("", ""));
    EXPECT_FALSE(SameText("software", "softwar"));
    // The two differ only in bit 0x20, just as 'A' and 'a' do, so a comparison that merely ignores
    // that bit would match them.
    EXPECT_FALSE(SameText("a@", "A`"));  // '@' and '`' are no case pair
}

TEST(StrToInt, AcceptsWholeNumbersOnly) {
    EXPECT_EQ(StrToInt("48"), 48);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    for (const char* bad : {"abc", "", "4 8", "48 ", "2147483648", "1.5", "+-1", "0x10"}) {
        try {
            StrToInt(bad);
            // This records the failure and lets the loop go on, so one accepted text doesn't hide
            // the others.
            ADD_FAILURE() << "accepted \"" << bad << '"';
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "\"" + std::string(bad) + "\" is an invalid integer");
        }
    }
}

}  // namespace
