#include "gui/common/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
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

Loaded& loaded() {
    static Loaded l;
    return l;
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        // "de-DE", "de_AT.UTF-8": only the language counts, both translations are neutral.
        const QString language = tag.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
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
    if (l.qtLoaded) QCoreApplication::installTranslator(&l.qt);
    if (l.programLoaded) QCoreApplication::installTranslator(&l.program);
}

QString translate(const char* context, const char* sourceText) {
    if (QCoreApplication::instance()) return QCoreApplication::translate(context, sourceText);
    const QString text =
        loaded().programLoaded ? loaded().program.translate(context, sourceText) : QString();
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

QString helpPageName() {
    const QString& language = loaded().language;
    return language.isEmpty() ? QStringLiteral("welcome.html")
                              : QStringLiteral("welcome_%1.html").arg(language);
}
