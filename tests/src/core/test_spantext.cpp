/*
 * Tables of typed texts with what the readers of spans and start times must make of them. Each row
 * gives the text, the value expected, the error and the piece of text the error names. Spans go
 * through expectReads(); texts written as times of day go through both readers, since what
 * readStartText() takes for a time of day, readably or not, readSpanText() must refuse as
 * NotASpan. SpanWords adds the words of another language, while the English ones keep working.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/spantext.h"

namespace {

using E = SpanTextError;

// A refused text has 0 seconds. The part is the piece of text to blame; it stays empty where the
// error concerns the whole text, and also where the faulty clock field is itself empty, as in
// ":30".
struct Case {
    std::string text;
    std::int32_t seconds;
    SpanTextError error;
    const char* part = "";
};

// Without words given, the default SpanWords leaves just English. The text is printed on failure
// because all rows of a table share one test.
void expectReads(const Case& c, const SpanWords& words = {}) {
    const SpanText read = readSpanText(c.text, words);
    EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
    EXPECT_EQ(read.seconds, c.seconds) << '"' << c.text << '"';
    EXPECT_EQ(read.part, c.part) << '"' << c.text << '"';
}

// A number without a unit takes its meaning from what precedes it. Alone it is minutes, so 25
// gives 1500 seconds; after a unit it is the next smaller one, so 2d 5 is two days and five hours.
// Nothing is smaller than seconds, so 30s 5 is refused.
TEST(ReadSpanText, ReadsUnitsClocksAndMinutesAndSaysWhyTheRestDoNot) {
    // The limit is the largest 32-bit value: 24855 days are 2147472000 seconds, and 3h14m7s adds
    // 11647, which makes 2147483647. One second more is TooLong, and so are 10240 digits, which
    // must not overflow on the way.
    const Case cases[] = {
        {"3m", 180, E::None},
        {"1h30m", 5400, E::None},
        {" 1h 30m ", 5400, E::None},
        {"90s", 90, E::None},
        {"2D 1S", 172801, E::None},
        {"1 m", 60, E::None},
        {"4 min 30 s", 270, E::None},
        {"4 min, 29 sec", 269, E::None},
        {"1 hours, 0 min, 5 sec", 3605, E::None},
        {"2 days, 1 hours, 0 sec", 176400, E::None},
        {"2min 10s", 130, E::None},
        {"4min45s", 285, E::None},
        {"1 Hour 30 Minutes", 5400, E::None},
        {"3 min,", 180, E::None},
        {"1h30", 5400, E::None},  // the next smaller unit
        {"4 min 30", 270, E::None},
        {"2d 5", 2 * 86400 + 5 * 3600, E::None},
        {"25", 1500, E::None},  // a bare number is minutes
        {"007", 420, E::None},
        {"25:00", 1500, E::None},
        {"4:30", 270, E::None},
        {"1:30:00", 5400, E::None},
        {"90:00", 5400, E::None},  // the leading field is not bounded
        {"0:05", 5, E::None},
        {"\u00a04\u202fmin\u3000", 240, E::None},
        {"24855d3h14m7s", 2147483647, E::None},
        {"596523:14:07", 2147483647, E::None},
        {"35791394", 2147483640, E::None},
        // Refused, each with its reason.
        {"", 0, E::Empty},
        {"   ", 0, E::Empty},
        {" , ", 0, E::Empty},
        {"24855d3h14m8s", 0, E::TooLong},
        {"596523:14:08", 0, E::TooLong},
        {"24856d", 0, E::TooLong},
        {"99999999999999999999h", 0, E::TooLong},
        {std::string(10240, '9'), 0, E::TooLong},
        {std::string(10240, '9') + ":00", 0, E::TooLong},
        {"-5", 0, E::Negative},
        {"-3m", 0, E::Negative},
        {"\u22125 min", 0, E::Negative},
        {"-5:00", 0, E::Negative},
        {"1e9", 0, E::UnknownUnit, "e"},
        {"3x", 0, E::UnknownUnit, "x"},
        {"5 m\u0438n", 0, E::UnknownUnit, "m\u0438n"},  // a Cyrillic i among Latin letters
        {"1 2h", 0, E::NoUnit, "1"},
        {"30s 5", 0, E::NoUnit, "5"},
        {"1.5h", 0, E::Fraction, "1.5"},
        {"1,5 h", 0, E::Fraction, "1,5"},
        {"30m1h", 0, E::UnitOrder, "h"},  // units from the largest down
        {"1m1m", 0, E::UnitOrder, "m"},
        {"1 min 2 minutes", 0, E::UnitOrder, "minutes"},
        {"h", 0, E::Unreadable, "h"},
        {"5 min and 3 s", 0, E::Unreadable, "and"},
        {"(3 min)", 0, E::Unreadable, "(3"},
        {"0m", 0, E::Zero},
        {"0", 0, E::Zero},
        {"0:00", 0, E::Zero},
        {"4:60", 0, E::FieldTooBig, "60"},
        {"1:75:00", 0, E::FieldTooBig, "75"},
        {"25:00:00:00", 0, E::ClockFields, "25:00:00:00"},
        {"25:0", 0, E::ClockField, "0"},
        {"1:2:3:4", 0, E::ClockField, "2"},
        {":30", 0, E::ClockField, ""},
        {"25:", 0, E::ClockField, ""},
        {"1:30m", 0, E::ClockField, "30m"},
        {"4 : 30", 0, E::ClockField, "4 "},
    };
    // Where several things are wrong, the rows fix which one is named. 1:2:3:4 fails on the single
    // digit 2 before its number of fields matters; in 25:00:00:00 each later field has two digits,
    // so the number of fields is the reason.
    for (const Case& c : cases) expectReads(c);
}

// The words of another language, as the window hands them over; English stays readable.
TEST(ReadSpanText, ReadsTheWordsOfTheLanguageGiven) {
    SpanWords german;
    // The place in the array decides the unit: days, hours, minutes, seconds. Case and the final
    // dot do not matter, as "2 std" reads by "Std.". Std. and the English h are the same unit, so
    // using both in one text breaks the order from large to small.
    german.units = {{{"T", "Tag", "Tage"},
                     {"Std.", "Stunde", "Stunden"},
                     {"Min.", "Minute", "Minuten"},
                     {"Sek.", "Sekunde", "Sekunden", "s"}}};
    const Case cases[] = {
        {"1 Std. 30 Min.", 5400, E::None},
        {"1Std.30Min.", 5400, E::None},
        {"1Std.45Min.", 6300, E::None},
        {"2Std.", 7200, E::None},
        {"2 std", 7200, E::None},
        {"1 Stunde", 3600, E::None},
        {"2 Tage, 1 Stunde, 0 Sek.", 176400, E::None},
        {"1 h 30 Min.", 5400, E::None},
        {"1 Std. 1 h", 0, E::UnitOrder, "h"},
        {"1 Stunden30", 5400, E::None},
        {"1 Std.. 30", 5400, E::None},
        {"1 Stnd", 0, E::UnknownUnit, "Stnd"},
    };
    for (const Case& c : cases) expectReads(c, german);

    SpanWords japanese;
    japanese.units = {{{"日"}, {"時間"}, {"分"}, {"秒"}}};
    // These words need no blanks around them, yet a unit is compared as a whole: 分钟 begins with
    // the word for minutes but is refused as unknown.
    const Case japaneseCases[] = {
        {"4分30秒", 270, E::None},
        {"1 時間 2 分 5 秒", 3725, E::None},
        {"1時間、30分", 5400, E::None},
        {"4分30", 270, E::None},
        {"4 分钟", 0, E::UnknownUnit, "分钟"},
    };
    for (const Case& c : japaneseCases) expectReads(c, japanese);
}

// Where a time to start is read, a time of day too: its seconds since midnight. Where a
// span is kept, anything written as a time of day is refused for what it is.
TEST(ReadStartText, ReadsATimeOfDayAfterItsWordAndSaysWhyNot) {
    SpanWords german;
    // Each pair holds the word before the clock and the word after it; an empty string means that
    // none is needed on that side. So "um 8 Uhr" and "um 14:30" both read, and the Japanese pair
    // below needs only its ending.
    german.timeOfDay = {{"um", "uhr"}, {"um", ""}};
    SpanWords japanese;
    japanese.timeOfDay = {{"", "に"}};
    // These stand before the clock, unlike the English am and pm: 午後2:30 is 14:30, or 52200
    // seconds.
    japanese.beforeNoon = {"午前"};
    japanese.afterNoon = {"午後"};
    const SpanWords english;
    const struct {
        // A reference, so the word sets must outlive the table; they are declared above it for
        // that reason.
        const SpanWords& words;
        std::string text;
        std::int32_t secondOfDay;  // -1 where refused
        SpanTextError error;
        const char* part = "";
    } cases[] = {
        {english, "at 14:30", 52200, E::None},
        {english, " AT 9:05 ", 32700, E::None},
        {english, "at 0:00", 0, E::None},
        {english, "at 23:59:59", 86399, E::None},
        {english, "at 14:30:15", 52215, E::None},
        {english, "at 9", 32400, E::None},  // on the hour
        {english, "at14:30", 52200, E::None},
        {english, "at 2:30 pm", 52200, E::None},
        {english, "at 2:30pm", 52200, E::None},
        {english, "at 2:30 P.M.", 52200, E::None},
        {english, "2:30 pm", 52200, E::None},
        {english, "at 12:15 am", 900, E::None},
        {english, "at 12:15 pm", 44100, E::None},
        {english, "at 11 am", 39600, E::None},
        {english, "7pm", 68400, E::None},
        {german, "um 14:30", 52200, E::None},
        {german, "um 14:30 Uhr", 52200, E::None},
        {german, "um 8 Uhr", 28800, E::None},
        {german, "at 14:30", 52200, E::None},  // English always
        {japanese, "14:30に", 52200, E::None},
        {japanese, "午後2:30", 52200, E::None},
        {japanese, "午前 9:00 に", 32400, E::None},
        // Refused, each with its reason.
        {english, "at 25:00", -1, E::HourTooBig, "25"},
        {english, "at 24:00", -1, E::HourTooBig, "24"},
        {english, "at 14:60", -1, E::FieldTooBig, "60"},
        {english, "at 14:30:99", -1, E::FieldTooBig, "99"},
        {english, "at", -1, E::NoTimeOfDay, "at"},
        {english, "at pm", -1, E::NoTimeOfDay, "at pm"},
        {english, "pm", -1, E::NoTimeOfDay, "pm"},
        {german, "um Uhr", -1, E::NoTimeOfDay, "um Uhr"},
        {english, "at 14:3", -1, E::TimeOfDay, "14:3"},
        {english, "at 14:", -1, E::TimeOfDay, "14:"},
        {english, "at 014:30", -1, E::TimeOfDay, "014:30"},
        {english, "at 1:00:00:00", -1, E::TimeOfDay, "1:00:00:00"},
        {english, "at -5:00", -1, E::TimeOfDay, "-5:00"},
        {english, "at 4 min", -1, E::TimeOfDay, "4 min"},
        {english, "at 14 : 30", -1, E::TimeOfDay, "14 : 30"},
        {english, "at 2:30 pn", -1, E::TimeOfDay, "2:30 pn"},
        {english, "at 2:30 pm pm", -1, E::TimeOfDay, "2:30 pm"},
        {english, "at 2:30 pmx", -1, E::TimeOfDay, "2:30 pmx"},
        {english, "at 2:30 p", -1, E::TimeOfDay, "2:30 p"},
        {english, "at 2:30 am pm", -1, E::TimeOfDay, "2:30 am"},
        {english, "at 14:30 pm", -1, E::TwelveHour, "14"},
        {english, "at 0:30 am", -1, E::TwelveHour, "0"},
        {english, "at 13 pm", -1, E::TwelveHour, "13"},
    };
    // With a half of the day the hour must be 1 to 12, and 12 counts as 0: 12:15 am is 900, 12:15
    // pm is 43200 + 900 = 44100. Just one such word is taken off the end, so "2:30 pm pm" leaves
    // "2:30 pm", which is no clock and becomes the part named.
    for (const auto& c : cases) {
        const SpanText read = readStartText(c.text, c.words);
        EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
        EXPECT_EQ(read.part, c.part) << '"' << c.text << '"';
        EXPECT_EQ(read.secondOfDay, c.secondOfDay) << '"' << c.text << '"';
        // Midnight is second 0 and a valid time, so -1 and not 0 marks a refusal.
        EXPECT_EQ(read.isTimeOfDay(), c.secondOfDay >= 0) << '"' << c.text << '"';
        EXPECT_EQ(read.seconds, 0) << '"' << c.text << '"';
        const SpanText span = readSpanText(c.text, c.words);
        // Holds for the refused rows too: once a text is written as a time of day, a span reader
        // gives this one reason, whatever else is wrong with it.
        EXPECT_EQ(span.error, E::NotASpan) << '"' << c.text << '"';
        EXPECT_FALSE(span.isTimeOfDay()) << '"' << c.text << '"';
    }

    // Without the words of a time of day, a text reads as a span there too.
    const Case spans[] = {
        {"14:30", 870, E::None},
        {"5 min", 300, E::None},
        {"", 0, E::Empty},
        {"atlas 14:30", 0, E::ClockField, "atlas 14"},
        {"a 5", 0, E::Unreadable, "a"},
    };
    // Without its word 14:30 is 14 minutes 30 seconds, so 870. "atlas" merely begins with "at" and
    // must not count as that word, although "at14:30" does read.
    for (const Case& c : spans) {
        // The cast gives both list elements one type; german is not const, so its plain address
        // would not match that of english.
        for (const SpanWords* words : {&english, static_cast<const SpanWords*>(&german)}) {
            const SpanText read = readStartText(c.text, *words);
            EXPECT_EQ(read.error, c.error) << '"' << c.text << '"';
            EXPECT_EQ(read.seconds, c.seconds) << '"' << c.text << '"';
            EXPECT_EQ(read.part, c.part) << '"' << c.text << '"';
            EXPECT_FALSE(read.isTimeOfDay()) << '"' << c.text << '"';
            expectReads(c, *words);
        }
    }
    // "Uhr" belongs after the clock. In front it marks no time of day, so the text is read as a
    // span and its first clock field, "Uhr 14", is blamed.
    expectReads({"Uhr 14:30", 0, E::ClockField, "Uhr 14"}, german);
}

}  // namespace
