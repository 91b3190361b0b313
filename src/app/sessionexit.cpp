/*
 * Runs the exit from two places: run(), after the event loop, stores and then takes the windows
 * down, while the session's end only stores. The flags stored_ and takenDown_ are shared by both,
 * so neither part runs twice. Close and logoff requests from SessionWatch are passed on to the
 * quit functions, which silence the sound and end the loop.
 */
#include "app/sessionexit.h"

#include <cstdint>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include "app/quitsignals.h"
#include "gui/common/errors.h"
#include "session.h"

namespace {

// The session's messages to the toolkit's own windows are answered before it sees them: it
// would end every loop and close its windows one by one, before the exit has stored anything.
class SessionMessages final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr* result) override {
        std::intptr_t answer = 0;
        if (!answerSessionMessage(message, &answer)) return false;
        if (result) *result = static_cast<qintptr>(answer);
        // True keeps Qt from handling the message as well.
        return true;
    }
};

}  // namespace

SessionExit::SessionExit(std::function<void()> store, std::function<void()> takeDown)
    : store_(std::move(store)), takeDown_(std::move(takeDown)) {
    if (QCoreApplication* app = QCoreApplication::instance()) {
        sessionMessages_ = std::make_unique<SessionMessages>();
        app->installNativeEventFilter(sessionMessages_.get());
    }
    SessionWatch::Handlers handlers;
    handlers.close = [] { requestQuit(); };
    handlers.closeWithdrawn = [] { withdrawQuit(); };
    handlers.interrupt = [] { silenceForSessionEnd(); };
    handlers.interruptWithdrawn = [] { withdrawSessionEnd(); };
    // Captures this, so the watch must not outlive the object.
    handlers.sessionEnd = [this] {
        silenceForQuit();  // now for good
        runStore();
    };
    watch_ = std::make_unique<SessionWatch>(std::move(handlers));
}

SessionExit::~SessionExit() {
    // The watch goes first, so no handler can reach a half-destroyed object.
    watch_.reset();
    if (sessionMessages_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(sessionMessages_.get());
}

void SessionExit::run() {
    reportingOnce([this] {
        // The flag is set before the call, so a store that throws or is re-entered is not started
        // again. After a session end has stored, only takeDown_ is left to run here.
        if (!std::exchange(stored_, true)) store_();
        if (!std::exchange(takenDown_, true) && takeDown_) takeDown_();
    });
}

void SessionExit::runStore() {
    reportingOnce([this] {
        if (!std::exchange(stored_, true)) store_();
    });
}

void SessionExit::reportingOnce(const std::function<void()>& part) {
    QList<QString> said;
    // Setting a null reporter is how the current one is fetched, to be wrapped next.
    ErrorReporter report = setErrorReporter(nullptr);
    setErrorReporter([&](const QString& message) {
        if (said.contains(message)) return;
        said.append(message);
        report(message);
    });
    // Puts the old reporter back even when part throws; the wrapper refers to locals of this call
    // and must not stay installed after it.
    struct Restore {
        ErrorReporter& report;
        ~Restore() { setErrorReporter(std::move(report)); }
    } restore{report};
    part();
}
