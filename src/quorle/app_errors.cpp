#include "app_errors.h"

#include <cstdio>

#include <QApplication>
#include <QMessageBox>

#include "quorle/quit_signals.h"

namespace {

void showMessageBox(const std::string& message) {
    // On the way out after a quit signal nobody is there to close a box: it would only
    // hold up the end until the session kills the program.
    if (QuitRequested()) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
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
