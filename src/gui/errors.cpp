/*
 * Passes an exception's translated text to one replaceable reporter, at first a message box that
 * blocks until it is closed.
 */
#include "gui/errors.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/errortext.h"

namespace {

ErrorReporter& reporter() {
    static ErrorReporter r = showErrorBox;
    return r;
}

}  // namespace

void showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
    box.exec();
}

ErrorReporter setErrorReporter(ErrorReporter r) {
    ErrorReporter previous = std::move(reporter());
    // An empty reporter brings the box back, so there is one to call at any time.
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
