/*
 * Picks the catalogue for the system's language, loads and installs it with Qt's own, and numbers
 * the catalogue changes so that kept texts can be renewed. loadTranslations() works without an
 * application, while installTranslations() needs one and comes after it; in between, translate()
 * asks the loaded catalogue directly. All of them share the one Loaded, whose language also picks
 * the help page. When no catalogue is chosen, the English source texts are shown.
 */
#include "gui/common/translations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

const QString kProgramCatalogue = QStringLiteral(":/i18n/quorle_%1.qm");

struct Loaded {
    QTranslator program;
    QTranslator qt;
    bool programLoaded = false;
    bool qtLoaded = false;
    QString language;  // of the program's catalogue, once loaded
};

// Qt keeps only pointers to installed translators, so they are in a static that outlives the
// application's use of them.
Loaded& loaded() {
    static Loaded l;
    return l;
}

// The catalogue a language tag asks for: "de-DE", "de_AT.UTF-8" -> "de", the language
// alone as most catalogues are neutral. Portuguese is the Brazilian one; Chinese is the
// Simplified one unless the tag says Traditional (zh-Hant, zh-TW, zh-HK, zh-MO), which has none.
QString catalogueFor(const QString& tag) {
    const QStringList parts = tag.section(QLatin1Char('.'), 0, 0)
                                  .section(QLatin1Char('@'), 0, 0)
                                  .toLower()
                                  .replace(QLatin1Char('_'), QLatin1Char('-'))
                                  .split(QLatin1Char('-'));
    const QString& language = parts.first();
    if (language == QLatin1String("pt")) return QStringLiteral("pt_BR");
    if (language != QLatin1String("zh")) return language;
    const auto has = [&parts](const char* part) { return parts.contains(QLatin1String(part)); };
    // A script in the tag outweighs the region: "zh-Hans-HK" is Simplified, while "zh-HK" alone is
    // Traditional. The empty name for Traditional makes chooseLanguage() go on to the user's next
    // language.
    const bool traditional = has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
    return traditional ? QString() : QStringLiteral("zh_CN");
}

}  // namespace

namespace {

// Counts the catalogue changes the application is told of (QEvent::LanguageChange).
class CatalogueWatch final : public QObject {
public:
    quint64 generation() {
        QCoreApplication* app = QCoreApplication::instance();
        // Starts watching on the first call with an application, and again for each new one. The
        // new number makes callers drop what they kept before the watch began.
        if (app != app_) {
            app_ = app;
            ++generation_;
            if (app) app->installEventFilter(this);
        }
        return generation_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only counted: the base class's answer lets the event go on to the application.
        if (event->type() == QEvent::LanguageChange) ++generation_;
        return QObject::eventFilter(watched, event);
    }

private:
    // Becomes null when the application is destroyed, so a new one is noticed even at the same
    // address.
    QPointer<QCoreApplication> app_;
    quint64 generation_ = 0;
};

}  // namespace

quint64 catalogueGeneration() {
    static CatalogueWatch watch;
    return watch.generation();
}

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        const QString language = catalogueFor(tag);
        // English needs no catalogue and ends the search: "en-GB, de" stays English, though a
        // German catalogue may exist.
        if (language == QLatin1String("en")) return {};
        if (!language.isEmpty() && QFile::exists(kProgramCatalogue.arg(language))) return language;
    }
    return {};
}

void loadTranslations() {
    Loaded& l = loaded();
    if (l.programLoaded) return;
    const QString language = chooseLanguage(QLocale::system().uiLanguages());
    if (language.isEmpty()) return;
    l.programLoaded = l.program.load(kProgramCatalogue.arg(language));
    if (l.programLoaded) l.language = language;
    l.qtLoaded = l.qt.load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installTranslations() {
    Loaded& l = loaded();
    // Qt asks the translator installed last first, so the program's own texts win over Qt's.
    if (l.qtLoaded) QCoreApplication::installTranslator(&l.qt);
    if (l.programLoaded) QCoreApplication::installTranslator(&l.program);
}

QString translate(const char* context, const char* sourceText) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, sourceText);
    // A text the catalogue lacks comes back empty and falls back to the source text.
    const QString text =
        loaded().programLoaded ? loaded().program.translate(context, sourceText) : QString();
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

QString helpPageName() {
    const QString& language = loaded().language;
    return language.isEmpty() ? QStringLiteral("welcome.html")
                              : QStringLiteral("welcome_%1.html").arg(language);
}
