#include "gui/common/help.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/filenames.h"
#include "gui/common/translations.h"

void Help::show() const {
    // The page lies relative to the working directory at the moment of the command, or else
    // where the program is installed (started from a launcher, the working directory is home).
    QString base = baseUrl;
    if (base.startsWith(QStringLiteral("file://"))) base.remove(0, 7);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString usual = QDir::cleanPath(QDir::current().absoluteFilePath(base + helpPageName()));
    const QString page = QDir::cleanPath(QString::fromStdString(
        findDataFile(usual.toStdString(), programFile, ("html/" + helpPageName()).toStdString())));
    // Messages show the path in the platform's own form ("\" on Windows).
    const QString shown = QDir::toNativeSeparators(page);
    if (!QFileInfo(page).isFile()) {
        throw std::runtime_error(
            QCoreApplication::translate("MainWindow",
                                        "Help database \"HTMLHelpDatabase_main\" cannot find the "
                                        "file \"%1\"")
                .arg(shown)
                .toStdString());
    }
    if (!openUrl || !openUrl(QUrl::fromLocalFile(page))) {
        throw std::runtime_error(
            QCoreApplication::translate("MainWindow", "No web browser could be started for \"%1\"")
                .arg(shown)
                .toStdString());
    }
}
