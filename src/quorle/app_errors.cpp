#include "app_errors.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void showMessageBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
}

ErrorReporter& reporter() {
    static ErrorReporter r = showMessageBox;
    return r;
}

}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter r) {
    ErrorReporter previous = std::move(reporter());
    reporter() = r ? std::move(r) : ErrorReporter(showMessageBox);
    return previous;
}

void ReportError(const std::string& message) {
    // Reporting must never throw out of a handler's boundary.
    try {
        reporter()(message);
    } catch (...) {
    }
}
