#include "gui/common/errors.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

#include "gui/common/errortext.h"

namespace {

ErrorReporter& reporter() {
    static ErrorReporter r = showErrorBox;
    return r;
}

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

void reportError(const std::exception& error) {
    // Reporting must never throw out of a handler's boundary.
    try {
        reporter()(errorText(error));
    } catch (...) {
    }
}
