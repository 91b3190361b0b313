#include "app/sessionexit.h"

#include <utility>

#include <QList>
#include <QString>

#include "app/quitsignals.h"
#include "gui/common/errors.h"
#include "session.h"

SessionExit::SessionExit(std::function<void()> exit) : exit_(std::move(exit)) {
    SessionWatch::Handlers handlers;
    handlers.close = [] { requestQuit(); };
    handlers.closeWithdrawn = [] { withdrawQuit(); };
    handlers.interrupt = [] { silenceForSessionEnd(); };
    handlers.interruptWithdrawn = [] { withdrawSessionEnd(); };
    handlers.sessionEnd = [this] {
        silenceForQuit();  // now for good
        run();
    };
    watch_ = std::make_unique<SessionWatch>(std::move(handlers));
}

SessionExit::~SessionExit() = default;

void SessionExit::run() {
    if (done_) return;
    done_ = true;
    QList<QString> said;
    ErrorReporter report = setErrorReporter(nullptr);
    setErrorReporter([&](const QString& message) {
        if (said.contains(message)) return;
        said.append(message);
        report(message);
    });
    struct Restore {
        ErrorReporter& report;
        ~Restore() { setErrorReporter(std::move(report)); }
    } restore{report};
    exit_();
}
