#include <QProcess>
#include <QStringList>

#include "url_opener.h"

// xdg-open is run here rather than through QDesktopServices, which takes a started
// xdg-open as success even when it then finds no browser.
bool openUrlInBrowser(const QUrl& url, std::chrono::milliseconds bound) {
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start();
    const int ms = static_cast<int>(bound.count());
    if (!opener->waitForStarted(ms)) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(ms)) {
        const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    // Deleting it would kill the browser; it goes once it ends, or stays with the program.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}
