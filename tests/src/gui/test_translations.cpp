// The language chosen from the user's list, the built-in German and French catalogues
// (plural forms of the hint), and the core's English errors translated where shown.

#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/wavsound.h"
#include "gui/errortext.h"
#include "gui/hinttext.h"
#include "gui/translations.h"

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

// The message the core raises for a call, as it raises it.
template <typename Call>
std::string raised(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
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

TEST_F(Translated, CoreErrorsAreTranslatedWithTheirArguments) {
    use("de");
    const struct {
        std::string english;
        const char* german;
    } cases[] = {
        // As the core raises them: the table must keep up with the core's wording.
        {raised([] { toInt32("abc"); }), "„abc“ ist keine gültige ganze Zahl"},
        {raised([] { WavPlayer().play("/nonexistent/a %1 b.wav"); }),
         "Die Datei „/nonexistent/a %1 b.wav“ kann nicht geöffnet werden"},
        {"Failed to set data for value \"soundfilename\"",
         "Der Wert „soundfilename“ konnte nicht gespeichert werden"},
        {"Range check error: the WAV sound's playing time does not fit 32 bits "
         "(9000000000 bytes at 1 bytes per second)",
         "Bereichsfehler: Die Spieldauer des WAV-Klangs passt nicht in 32 Bit (9000000000 Bytes "
         "bei 1 Bytes pro Sekunde)"},
        {"Stream read error", "Fehler beim Lesen des Datenstroms"},
        {"Unknown error", "Unbekannter Fehler"},
        // No known pattern (the GUI's own, already translated, messages): as they are.
        {"Unable to open file", "Unable to open file"},
        {"Die Datei „x“ kann nicht geöffnet werden", "Die Datei „x“ kann nicht geöffnet werden"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(errorText(c.english).toStdString(), c.german);
}

TEST_F(Translated, ErrorsStayEnglishWithoutATranslation) {
    const std::string message = raised([] { toInt32("12x"); });
    EXPECT_EQ(message, "\"12x\" is an invalid integer");
    EXPECT_EQ(errorText(message).toStdString(), message);
}

}  // namespace
