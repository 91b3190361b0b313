#include "gui/common/errors.h"

#include <cstdio>
#include <utility>

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

#include "gui/common/errortext.h"

namespace {

ErrorReporter& reporter() {
    static ErrorReporter r = showErrorBox;
    return r;
}

ErrorReporter& noticeReporter() {
    static ErrorReporter r = showNoticeBox;
    return r;
}

bool settingsFailing = false;  // the last write to the settings failed, and was said

}  // namespace

void showErrorBox(const QString& message) {
    // The box runs its own event loop, in which the same fault (a further alarm with the
    // same missing sound) would open box inside box. One open box is enough; the others'
    // words go to stderr.
    static bool open = false;
    if (open) {
        qWarning().noquote() << message;
        return;
    }
    open = true;
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
    box.exec();
    open = false;
}

ErrorReporter setErrorReporter(ErrorReporter r) {
    ErrorReporter previous = std::move(reporter());
    reporter() = r ? std::move(r) : ErrorReporter(showErrorBox);
    return previous;
}

void showNoticeBox(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, QApplication::applicationName(), message,
                                QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // Nobody waits for it: one still open at the end goes with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, box, [box] { delete box; });
    box->show();
}

ErrorReporter setNoticeReporter(ErrorReporter r) {
    ErrorReporter previous = std::move(noticeReporter());
    noticeReporter() = r ? std::move(r) : ErrorReporter(showNoticeBox);
    settingsFailing = false;  // the new one hears the next failure
    return previous;
}

void settingsWritten() { settingsFailing = false; }

void settingsNotWritten(const std::exception& error) {
    try {
        const QString message = errorText(error);
        if (std::exchange(settingsFailing, true)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                         message.toLocal8Bit().constData());
        } else {
            noticeReporter()(message);
        }
    } catch (...) {
    }
}

void reportError(const std::exception& error) {
    // Reporting must never throw out of a handler's boundary.
    try {
        reporter()(errorText(error));
    } catch (...) {
    }
}
