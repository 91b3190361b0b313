// The language chosen from the user's list, the built-in catalogues (plural forms of the
// hint), and the core's English errors translated where shown.

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

#include "core/error.h"
#include "core/numbers.h"
#include "core/wavsound.h"
#include "gui/common/errortext.h"
#include "gui/common/hinttext.h"
#include "gui/common/translations.h"

namespace {

TEST(ChooseLanguage, FirstTranslatedLanguageUnlessEnglishComesFirst) {
    const struct {
        QStringList ui;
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
        EXPECT_EQ(chooseLanguage(ui).toStdString(), c.chosen)
            << c.locale << ": " << ui.join(',').toStdString();
    }
}

// The text shown for what a call raises.
template <typename Call>
std::string shown(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return errorText(e).toStdString();
    }
    return "nothing raised";
}

class Translated : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_translations";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    void use(const char* language) {
        ASSERT_TRUE(translator_.load(QStringLiteral(":/i18n/quorle_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator_);
    }
    QTranslator translator_;
};

TEST_F(Translated, HintsUseEachLanguagesPluralForms) {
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
    use("de");
    EXPECT_EQ(hintText({Hint::Paused, 61}).toStdString(), "1 Min., 1 Sek. (angehalten)");
    EXPECT_EQ(hintText({Hint::Alarm, 0}).toStdString(), "ALARM! Die Zeit ist um!");
}

TEST_F(Translated, CoreErrorsAreTranslatedByKindWithTheirArguments) {
    use("de");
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
    for (int k = 0; k <= static_cast<int>(ErrorKind::Unknown); ++k) {
        const Error error(static_cast<ErrorKind>(k), {"a \"%2\" b", "7"});
        EXPECT_EQ(errorText(error).toStdString(), error.what()) << k;
    }
}

}  // namespace
