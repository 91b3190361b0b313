// The language chosen from the user's list, the built-in catalogues (plural forms of the
// hint), and the core's English errors translated where shown.

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/numbers.h"
#include "core/timetext.h"
#include "core/wavsound.h"
#include "gui/common/errortext.h"
#include "gui/common/hinttext.h"
#include "gui/common/spanreader.h"
#include "gui/common/translations.h"

namespace {

// Each list stands in order of preference, and the first entry that settles the matter wins.
// English settles it with the empty answer, while a language without a catalogue is passed over.
// In zh-HK, zh-Hant, en-US, zh-CN the two Traditional tags are passed over and en-US then decides,
// so the Simplified catalogue behind it is not reached.
TEST(ChooseLanguage, FirstTranslatedLanguageUnlessEnglishComesFirst) {
    const struct {
        QStringList ui;
        // Empty means no catalogue, which leaves the source texts. It is expected both when
        // English comes first and when nothing in the list fits.
        const char* chosen;
    } cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"fr-CA", "fr"}, "fr"},
        {{"de_AT.UTF-8"}, "de"},
        {{"ko-KR", "fr-FR"}, "fr"},  // the first one the program has
        {{"en-GB", "de-DE"}, ""},    // English first: the source texts
        {{"ko-KR", "ko"}, ""},
        {{"es-MX"}, "es"},
        {{"ja-JP"}, "ja"},
        {{"ru_RU.UTF-8"}, "ru"},
        // Portuguese and Chinese by region and script: Brazilian for any Portuguese, the
        // Simplified catalogue unless the tag says Traditional, which falls through.
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt"}, "pt_BR"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh_CN.UTF-8"}, "zh_CN"},
        {{"zh-Hans"}, "zh_CN"},
        {{"zh-Hans-HK"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-TW", "zh-Hant-TW", "ja-JP"}, "ja"},
        {{"zh-HK", "zh-Hant", "en-US", "zh-CN"}, ""},
        {{"C"}, ""},
        {{"", "-", "_", ".."}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseLanguage(c.ui).toStdString(), c.chosen) << c.ui.join(',').toStdString();
    }
}

// As Qt lists a system locale's languages (with their likely scripts and shorter forms).
TEST(ChooseLanguage, FromQtsListOfTheLocalesLanguages) {
    // One locale brings no second language to fall back on, so zh_TW ends without a catalogue
    // here, while the list above with ja-JP behind zh-TW gave ja.
    const struct {
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"de_AT", "de"},    {"es_ES", "es"}, {"fr_CA", "fr"},    {"it_IT", "it"},
        {"ja_JP", "ja"},    {"nl_BE", "nl"}, {"pl_PL", "pl"},    {"pt_BR", "pt_BR"},
        {"pt_PT", "pt_BR"}, {"ru_RU", "ru"}, {"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"},
        {"zh_TW", ""},      {"zh_HK", ""},   {"ko_KR", ""},      {"en_US", ""},
    };
    for (const auto& c : cases) {
        const QStringList ui = QLocale(QString::fromLatin1(c.locale)).uiLanguages();
        // The list comes from Qt and not from this table, so the message prints it: a mismatch can
        // then be traced either to what Qt listed or to the choice made from it.
        EXPECT_EQ(chooseLanguage(ui).toStdString(), c.chosen)
            << c.locale << ": " << ui.join(',').toStdString();
    }
}

// The text shown for what a call raises.
template <typename Call>
std::string shown(Call&& call) {
    // The exception is caught by reference to its base, which keeps its real type, so errorText
    // can still tell an Error from any other exception. Something thrown that is not a
    // std::exception would pass through and fail the test.
    try {
        call();
    } catch (const std::exception& e) {
        return errorText(e).toStdString();
    }
    // A call that should throw but returns gives this text, which matches no expected message, so
    // the comparison fails instead of passing unnoticed.
    return "nothing raised";
}

// The tests share one application object but get a fixture, and with it a translator, of their
// own. Each therefore starts in English whatever language the test before it ended in.
class Translated : public testing::Test {
protected:
    // Qt allows one application object at a time, and installing a translator needs it. As a
    // function static it is built once and outlives the tests, even if the suite is set up again
    // in the same process.
    static void SetUpTestSuite() {
        // QCoreApplication keeps a reference to argc and the argv pointer, so these have to live
        // as long as the application does; plain locals would dangle after this function returns.
        static int argc = 1;
        static char name[] = "test_translations";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    // Switches the language in force from here on. An empty name goes back to the source texts.
    // The single translator drops its old catalogue when it loads a new one, so languages replace
    // each other and do not pile up.
    void use(const char* language) {
        if (!*language) {
            QCoreApplication::removeTranslator(&translator_);
            return;
        }
        // The path lies in the resources built into the program. A failed assertion leaves only
        // this function: the test is marked as failed, but its caller carries on with the checks
        // that follow.
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/quorle_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator_);
    }
    // Its destructor takes it out of the application, so a test need not call use("") before it
    // ends.
    QTranslator translator_;
};

TEST_F(Translated, HintsUseEachLanguagesPluralForms) {
    // Units that are zero are left out, except the seconds, which stay even at 0. So 7325 = 2 *
    // 3600 + 2 * 60 + 5 gives three parts, and 86400 gives one day and 0 seconds. The counts are
    // picked for their plural forms: in Russian 21 takes the form of one, while 11 takes that of
    // many.
    const struct {
        const char* language;
        int seconds;
        const char* text;
    } cases[] = {
        {"de", 1, "1 Sek."},
        {"de", 3600, "1 Stunde, 0 Sek."},
        {"de", 7325, "2 Stunden, 2 Min., 5 Sek."},
        {"de", 86400, "1 Tag, 0 Sek."},
        {"de", 172800 + 3600, "2 Tage, 1 Stunde, 0 Sek."},
        {"fr", 0, "0 s"},
        {"fr", 3600, "1 heure, 0 s"},
        {"fr", 7325, "2 heures, 2 min, 5 s"},
        {"fr", 86400 + 7200, "1 jour, 2 heures, 0 s"},
        {"fr", 172800, "2 jours, 0 s"},
        // Three forms: one, few (2-4 but 12-14), many.
        {"pl", 3600, "1 godzina, 0 s"},
        {"pl", 3 * 3600 + 60, "3 godziny, 1 min, 0 s"},
        {"pl", 5 * 3600, "5 godzin, 0 s"},
        {"pl", 12 * 3600, "12 godzin, 0 s"},
        {"pl", 22 * 3600, "22 godziny, 0 s"},
        {"pl", 86400, "1 dzień, 0 s"},
        {"pl", 2 * 86400, "2 dni, 0 s"},
        {"ru", 3600, "1 час, 0 с"},
        {"ru", 2 * 3600, "2 часа, 0 с"},
        {"ru", 11 * 3600, "11 часов, 0 с"},
        {"ru", 21 * 3600, "21 час, 0 с"},
        {"ru", 86400, "1 день, 0 с"},
        {"ru", 4 * 86400, "4 дня, 0 с"},
        {"ru", 11 * 86400, "11 дней, 0 с"},
        {"ru", 21 * 86400 + 5, "21 день, 5 с"},
        // One form, and a space between the units.
        {"ja", 3725, "1 時間 2 分 5 秒"},
        {"zh_CN", 86400 + 3661, "1 天 1 小时 1 分钟 1 秒"},
        {"es", 2 * 86400 + 3600, "2 días, 1 hora, 0 s"},
        {"it", 86400 + 7200, "1 giorno, 2 ore, 0 s"},
        {"nl", 2 * 86400 + 3600, "2 dagen, 1 uur, 0 s"},
        {"pt_BR", 86400 + 7200, "1 dia, 2 horas, 0 s"},
    };
    for (const auto& c : cases) {
        use(c.language);
        EXPECT_EQ(spanText(c.seconds).toStdString(), c.text) << c.language << ' ' << c.seconds;
    }
    // The loop leaves its last language installed, so German has to be set again before these two
    // hints.
    use("de");
    EXPECT_EQ(hintText({Hint::Paused, 61}).toStdString(), "1 Min., 1 Sek. (angehalten)");
    EXPECT_EQ(hintText({Hint::Alarm, 0}).toStdString(), "ALARM! Die Zeit ist um!");
}

TEST_F(Translated, CoreErrorsAreTranslatedByKindWithTheirArguments) {
    // This has to come before the table: shown() runs while the table is being filled, and the
    // text is translated at that moment. Set later, the language would have no effect on the
    // strings already stored.
    use("de");
    // The file name holds a %1 of its own. It has to come out unchanged, which shows that a place
    // marker inside an argument is not filled in.
    const struct {
        std::string shown;
        const char* german;
    } cases[] = {
        // As the core raises them.
        {shown([] { toInt32("abc"); }), "„abc“ ist keine gültige ganze Zahl"},
        {shown([] { WavPlayer().play("/nonexistent/a %1 b.wav"); }),
         "Die Datei „/nonexistent/a %1 b.wav“ kann nicht geöffnet werden"},
        {shown([] { throw Error(ErrorKind::SetValue, {"soundfilename"}); }),
         "Der Wert „soundfilename“ konnte nicht gespeichert werden"},
        {shown([] {
             // 9000000000 bytes at 1 byte per second last 9000000000 seconds, more than the
             // 4294967295 that 32 bits can hold.
             throw Error(ErrorKind::PlayingTimeRange, {"9000000000", "1"});
         }),
         "Bereichsfehler: Die Spieldauer des WAV-Klangs passt nicht in 32 Bit (9000000000 Bytes "
         "bei 1 Bytes pro Sekunde)"},
        {shown([] { throw Error(ErrorKind::StreamRead); }), "Fehler beim Lesen des Datenstroms"},
        {shown([] { throw Error(ErrorKind::Unknown); }), "Unbekannter Fehler"},
        // Any other exception (the GUI's own, already translated, messages): as it is, even
        // when it reads like a core error.
        {shown([] { throw std::runtime_error("Unable to open file \"x\""); }),
         "Unable to open file \"x\""},
        {shown([] { throw std::runtime_error("Die Datei „x“ kann nicht geöffnet werden"); }),
         "Die Datei „x“ kann nicht geöffnet werden"},
        {shown([] { throw std::runtime_error(""); }), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.german);
}

// Without a catalogue every kind reads as the core's own English text: the GUI's source
// texts keep up with the core's wording.
TEST_F(Translated, ErrorsStayEnglishWithoutATranslation) {
    // Counting up from 0 covers every kind only while the enumerators have no gaps and Unknown
    // stays the last; a kind added after it would go untested.
    for (int k = 0; k <= static_cast<int>(ErrorKind::Unknown); ++k) {
        // The first argument contains %2 and the second is 7. If the arguments were filled in one
        // after another, the 7 could land inside the first one and the text would differ from
        // what().
        const Error error(static_cast<ErrorKind>(k), {"a \"%2\" b", "7"});
        EXPECT_EQ(errorText(error).toStdString(), error.what()) << k;
    }
}

// The names are passed to use(), the empty one giving the source texts. A new catalogue has to be
// added here for its spans to be read back.
const char* const kLanguages[] = {"",   "de", "es",    "fr", "it",   "ja",
                                  "nl", "pl", "pt_BR", "ru", "zh_CN"};

// Spans of every shape: each second of the first two hours, every mix of units with counts
// that reach each plural form, the longest, and a fixed sample of the rest.
std::vector<std::int32_t> spansShown() {
    // Zero is left out on purpose by both the count from 1 and the total > 0 below. Some short
    // spans occur twice, which costs only time.
    std::vector<std::int32_t> spans;
    for (std::int32_t s = 1; s <= 7200; ++s) spans.push_back(s);
    // The largest mix, 24854 days 23:59:59, is 2147471999 seconds and still fits 32 signed bits.
    // With 24855 days the same time of day would not, so a larger day count here would break the
    // cast below.
    for (const std::int64_t d : {0, 1, 2, 4, 5, 11, 21, 22, 25, 101, 24854})
        for (const std::int64_t h : {0, 1, 2, 5, 12, 21, 22, 23})
            for (const std::int64_t m : {0, 1, 3, 11, 22, 59})
                for (const std::int64_t s : {0, 1, 4, 12, 25, 59})
                    if (const std::int64_t total = d * 86400 + h * 3600 + m * 60 + s; total > 0)
                        spans.push_back(static_cast<std::int32_t>(total));
    spans.push_back(kMaxWholeSeconds);
    // The constant seed gives the same sample on every run, so a failure can be repeated. Another
    // standard library may draw other values, as the standard leaves the distribution's method
    // open.
    std::mt19937 random(38);
    std::uniform_int_distribution<std::int32_t> any(1, kMaxWholeSeconds);
    for (int i = 0; i < 2000; ++i) spans.push_back(any(random));
    return spans;
}

// What the program writes, in lists and menus and in the hint, it reads back as the span.
TEST_F(Translated, EverySpanShownReadsBackInEveryLanguage) {
    const std::vector<std::int32_t> spans = spansShown();
    for (const char* language : kLanguages) {
        use(language);
        int wrong = 0;
        for (const std::int32_t seconds : spans) {
            // Both the short and the full form have to read back to the exact second, under the
            // same language that wrote them.
            for (const QString& shown : {shortSpanText(seconds), spanText(seconds)}) {
                const SpanText read = readSpan(shown);
                if (read.error == SpanTextError::None && read.seconds == seconds) continue;
                ADD_FAILURE() << language << ": \"" << shown.toStdString() << "\" read as "
                              << read.seconds << " (error " << static_cast<int>(read.error)
                              << "), not " << seconds;
                // Five failures are enough to show a broken catalogue without flooding the log
                // with thousands. This break leaves only the loop over the two forms; the check
                // after it ends the spans, and the next language starts again from zero.
                if (++wrong == 5) break;
            }
            if (wrong >= 5) break;
        }
    }
}

// Texts as people of each language type them: read, or refused with the reason.
TEST_F(Translated, TypedSpansReadInTheirLanguageOrSayWhyNot) {
    using E = SpanTextError;
    // A bare number counts as minutes, so 25 is 1500 seconds, and two clock fields are minutes and
    // seconds, so 4:30 is 270. A number left over after hours is minutes too: "1 h 30" is 3600 +
    // 1800 = 5400.
    const struct {
        const char* language;
        const char* text;
        // 0 wherever the text is refused, so no half-read value comes back with an error.
        std::int32_t seconds;
        SpanTextError error;
    } cases[] = {
        {"", "4 min, 29 sec", 269, E::None},
        {"", "1 hours, 30 min, 0 sec", 5400, E::None},
        {"", "4:30", 270, E::None},
        {"", "25", 1500, E::None},
        {"", "1 HOUR 30 MINUTES", 5400, E::None},
        {"", "", 0, E::Empty},
        {"", "  ", 0, E::Empty},
        {"", "-5", 0, E::Negative},
        {"", "1e9", 0, E::UnknownUnit},
        {"", "4:60", 0, E::FieldTooBig},
        {"", "25:00:00:00", 0, E::ClockFields},
        {"", "24856 d", 0, E::TooLong},
        {"", "5 Std.", 0, E::UnknownUnit},  // German units only in German
        {"de", "1Std.30Min.", 5400, E::None},
        {"de", "1Std.45Min.", 6300, E::None},
        {"de", "2Std.", 7200, E::None},
        {"de", "1 Stunde", 3600, E::None},
        {"de", "1 STUNDE 5 MINUTEN", 3900, E::None},
        {"de", "4 Minuten 30 Sekunden", 270, E::None},
        {"de", "2 Tage, 1 Stunde, 0 Sek.", 176400, E::None},
        {"de", "1 h 30 min", 5400, E::None},  // the English units too
        {"de", "1,5 Std.", 0, E::Fraction},
        {"de", "1 Stnd", 0, E::UnknownUnit},
        {"fr", "3 min 30 s", 210, E::None},
        {"fr", "1 h 30", 5400, E::None},
        {"fr", "2 jours 3 heures", 183600, E::None},
        {"fr", "1 j 2 h", 93600, E::None},
        {"fr", "10 mn", 600, E::None},
        {"fr", "1 semaine", 0, E::UnknownUnit},
        {"es", "2 días, 1 hora", 176400, E::None},
        {"es", "1 hora 30 minutos", 5400, E::None},
        {"es", "45 seg", 45, E::None},
        {"it", "1 g 2 h", 93600, E::None},
        {"it", "2 ore 30 minuti", 9000, E::None},
        {"it", "1 giorno", 86400, E::None},
        {"nl", "1 u 30 min", 5400, E::None},
        {"nl", "2 dagen 1 uur", 176400, E::None},
        {"pl", "1 godz. 30 min", 5400, E::None},
        {"pl", "5 godzin", 18000, E::None},
        {"pl", "3 godziny 2 minuty", 10920, E::None},
        {"pl", "2 dni", 172800, E::None},
        {"pt_BR", "1 hora e 30 minutos", 0, E::Unreadable},
        {"pt_BR", "2 dias 1 hora", 176400, E::None},
        {"ru", "1 ч 30 мин", 5400, E::None},
        {"ru", "2 часа", 7200, E::None},
        {"ru", "11 дней", 950400, E::None},
        {"ru", "5 МИН", 300, E::None},
        {"ru", "5 мin", 0, E::UnknownUnit},  // Cyrillic and Latin in one word
        {"ja", "4分30秒", 270, E::None},
        {"ja", "1時間30分", 5400, E::None},
        {"ja", "１時間", 3600, E::None},  // full-width digits
        {"ja", "４：３０", 270, E::None},
        {"ja", "２日", 172800, E::None},
        {"zh_CN", "1小时30分钟", 5400, E::None},
        {"zh_CN", "4分30秒", 270, E::None},
        {"zh_CN", "2天", 172800, E::None},
    };
    for (const auto& c : cases) {
        use(c.language);
        const SpanText read = readSpan(QString::fromUtf8(c.text));
        EXPECT_EQ(read.error, c.error) << c.language << " \"" << c.text << '"';
        EXPECT_EQ(read.seconds, c.seconds) << c.language << " \"" << c.text << '"';
        // There is a reason to show exactly when there is an error.
        EXPECT_EQ(spanProblem(read).isEmpty(), c.error == E::None) << c.text;
    }
    // The reason quotes the piece at fault, in the language's quotes, and its example
    // is in the language's own units.
    use("de");
    EXPECT_EQ(spanProblem(readSpan(QStringLiteral("1 Stnd"))).toStdString(),
              "„Stnd“ ist keine Zeiteinheit; schreiben Sie etwa 1 Std. 30 Min.");
    use("");
    // The faulty piece is 500 characters long, so a reason under 120 can quote only part of it.
    const QString longPart = spanProblem(readSpan(QStringLiteral("5 ") + QString(500, u'x')));
    EXPECT_LT(longPart.size(), 120) << longPart.toStdString();
}

// Where the timer is started, a time of day in the words of each language (and in English
// in all of them); where a span is kept, it is refused for what it is.
TEST_F(Translated, TimesOfDayReadInTheirLanguageOrSayWhyNot) {
    using E = SpanTextError;
    // 14:30 is 14 * 3600 + 30 * 60 = 52200 seconds after midnight, and 2:30 pm has to give the
    // same number.
    const struct {
        const char* language;
        const char* text;
        // 0 would be midnight, a valid time, so a refusal needs a value outside the day.
        std::int32_t secondOfDay;  // -1 where refused
        SpanTextError error;
    } cases[] = {
        {"", "at 14:30", 52200, E::None},         {"", "At 2:30 PM", 52200, E::None},
        {"", "at 14:30:15", 52215, E::None},      {"", "at 25:00", -1, E::HourTooBig},
        {"", "at 14:30:99", -1, E::FieldTooBig},  {"", "at 14:60", -1, E::FieldTooBig},
        {"", "at", -1, E::NoTimeOfDay},           {"", "at 2:30 pn", -1, E::TimeOfDay},
        {"", "at 2:30 pm pm", -1, E::TimeOfDay},  {"", "at 14:30 pm", -1, E::TwelveHour},
        {"", "um 14:30", -1, E::ClockField},  // German words only in German
        {"de", "um 14:30", 52200, E::None},       {"de", "Um 14:30 Uhr", 52200, E::None},
        {"de", "um 8 Uhr", 28800, E::None},       {"de", "at 2:30 pm", 52200, E::None},
        {"de", "um 25:00", -1, E::HourTooBig},    {"de", "um", -1, E::NoTimeOfDay},
        {"fr", "à 14:30", 52200, E::None},        {"fr", "À 9:05", 32700, E::None},
        {"fr", "à 14:3", -1, E::TimeOfDay},       {"es", "a las 14:30", 52200, E::None},
        {"es", "a la 1:15", 4500, E::None},       {"it", "alle 14:30", 52200, E::None},
        {"it", "alle ore 14:30", 52200, E::None}, {"pt_BR", "às 14:30", 52200, E::None},
        {"pt_BR", "às 14:30h", 52200, E::None},   {"pl", "o 14:30", 52200, E::None},
        {"pl", "o godz. 14:30", 52200, E::None},  {"nl", "om 14:30", 52200, E::None},
        {"nl", "om 8 uur", 28800, E::None},       {"ru", "в 14:30", 52200, E::None},
        {"ru", "В 14:30", 52200, E::None},        {"ru", "в 14:60", -1, E::FieldTooBig},
        {"ja", "14:30に", 52200, E::None},        {"ja", "午後2:30", 52200, E::None},
        {"ja", "午前１０：１５", 36900, E::None},  // full-width digits and colon
        {"ja", "午後13:00", -1, E::TwelveHour},   {"zh_CN", "在14:30", 52200, E::None},
        {"zh_CN", "下午2:30", 52200, E::None},    {"zh_CN", "在 25:00", -1, E::HourTooBig},
    };
    for (const auto& c : cases) {
        use(c.language);
        SCOPED_TRACE(std::string(c.language) + " \"" + c.text + '"');
        const SpanText read = readStartTime(QString::fromUtf8(c.text));
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.secondOfDay, c.secondOfDay);
        EXPECT_EQ(spanProblem(read).isEmpty(), c.error == E::None);
        const SpanText span = readSpan(QString::fromUtf8(c.text));
        // Even a faulty time of day, such as "at 25:00", is recognised as one and refused as no
        // span. "um 14:30" in English is the exception: its first word is unknown there, so it
        // need only be refused with some reason.
        if (c.error != E::ClockField) {
            EXPECT_EQ(span.error, E::NotASpan);
        }
        EXPECT_FALSE(spanProblem(span).isEmpty());
    }
    // The reasons give the language's own way of writing a time of day.
    const struct {
        const char* language;
        const char* text;
        const char* reason;
    } reasons[] = {
        {"", "at", "Write a time of day, such as at 14:30."},
        {"", "at 2:30 pn",
         "\"2:30 pn\" does not read as a time of day; write for example at 14:30."},
        {"", "at 14:30",
         "\"at 14:30\" is a time of day, not a span; write a span such as 1 h 30 min."},
        {"de", "um", "Schreiben Sie eine Uhrzeit, etwa um 14:30 Uhr."},
        {"fr", "à 25:00", "L’heure va de 0 à 23."},
    };
    for (const auto& r : reasons) {
        // The language must be set before reading as well as before wording the reason, as both
        // depend on it.
        use(r.language);
        const QString text = QString::fromUtf8(r.text);
        const SpanText read = readStartTime(text);
        // A text that reads well as a start time has no reason of its own, so it is read as a span
        // to get one. Here that happens for "at 14:30"; the others are refused by the first
        // reading.
        const QString reason =
            spanProblem(read.error == SpanTextError::None ? readSpan(text) : read);
        EXPECT_EQ(reason.toStdString(), r.reason);
    }
}

}  // namespace
