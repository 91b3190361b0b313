#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include "url_opener.h"

// xdg-open is run here rather than through QDesktopServices, which takes a started
// xdg-open as success even when it then finds no browser.
bool openUrlInBrowser(const QUrl& url, std::chrono::milliseconds bound) {
    // Asked again while an opener is being waited for: that one answers for both.
    static bool waiting = false;
    if (waiting) return true;
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    // The program's events go on while the opener is waited for (the bus, the tray, the
    // window): an opener that hangs holds up this command only.
    QEventLoop wait;
    QObject::connect(opener, &QProcess::finished, &wait, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::errorOccurred, &wait, &QEventLoop::quit);
    QTimer::singleShot(bound, &wait, &QEventLoop::quit);
    opener->start();
    waiting = true;
    if (opener->state() != QProcess::NotRunning) wait.exec();
    waiting = false;
    if (opener->state() == QProcess::NotRunning) {
        const bool opened = opener->error() == QProcess::UnknownError &&
                            opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return opened;
    }
    // Deleting it would kill the browser; it is reaped and goes once it ends.
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}
