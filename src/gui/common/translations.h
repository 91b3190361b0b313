#pragma once

// The user's language for the program's texts and Qt's own (OK, the file dialog). The
// program's translations are built in; Qt's come from the system where it has them.

#include <QString>
#include <QStringList>

// The first of the user's languages (QLocale::uiLanguages() order) the program has a
// translation for, as "de" or "pt_BR" (the region counts only for Portuguese and Chinese);
// empty for English, which the program's source texts are, when English comes first or
// nothing matches.
QString chooseLanguage(const QStringList& uiLanguages);

// Loads the translations for the user's locale. Called before the application exists, so
// that --help is translated too; the application then installs them.
void loadTranslations();
void installTranslations();

// QCoreApplication::translate, also before the application exists.
QString translate(const char* context, const char* sourceText);

// A number that changes whenever a catalogue is installed or removed, or the application is
// made anew: what is kept of the catalogues' texts is kept under it.
quint64 catalogueGeneration();

// The help page's file name in the language of the loaded translation: "welcome_de.html",
// or "welcome.html" for English.
QString helpPageName();
