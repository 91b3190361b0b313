// The language chosen from the user's list, the built-in German and French catalogues
// (plural forms of the hint), and the core's English errors translated where shown.

#include <stdexcept>
#include <string>

#include <QCoreApplication>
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
        {{"ja-JP", "fr-FR"}, "fr"},  // the first one the program has
        {{"en-GB", "de-DE"}, ""},    // English first: the source texts
        {{"ja-JP", "ja"}, ""},
        {{"C"}, ""},
        {{"", "-", "_", ".."}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseLanguage(c.ui).toStdString(), c.chosen) << c.ui.join(',').toStdString();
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
