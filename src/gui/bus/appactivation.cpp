#include "gui/bus/appactivation.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include <QAction>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "gui/bus/busnames.h"
#include "gui/bus/timerdbus.h"
#include "gui/common/actions.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"

namespace {

// The tray's commands by the names ActivateAction takes (README, "Scripts and shortcuts").
// The timer's commands dismiss the alarm, as the Timer interface's do.
struct NamedAction {
    const char* name;
    QAction* Actions::*action;
    bool timerCommand = false;
};
constexpr NamedAction kActions[] = {
    {"setup", &Actions::setup},
    {"add-1-minute", &Actions::add1Minute, true},
    {"add-10-minutes", &Actions::add10Minutes, true},
    {"add-1-hour", &Actions::add1Hour, true},
    {"pause", &Actions::pause, true},
    {"start", &Actions::start, true},
    {"reset", &Actions::reset, true},
    {"about", &Actions::about},
    {"help", &Actions::contents},
    {"quit", &Actions::quit},
};

QString actionNames() {
    QStringList names;
    for (const NamedAction& named : kActions) names << QLatin1String(named.name);
    return names.join(QStringLiteral(", "));
}

}  // namespace

// Calls may arrive on another thread than the window's: each one is answered at once and
// carried out later by the program's own thread, in one bounded queue with the timer's
// commands, so that a launcher never waits for a dialog the command opens.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_APPLICATION_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection", QUORLE_APPLICATION_INTROSPECTION)
public:
    ApplicationAdaptor(QObject* host, const Actions* actions, QObject* owner,
                       std::function<void()> activate)
        : QDBusAbstractAdaptor(host),
          actions_(actions),
          owner_(owner),
          activate_(std::move(activate)) {}

public slots:
    void Activate(const QVariantMap&, const QDBusMessage& message) {
        later(message, [activate = activate_] { activate(); });
    }

    // The program opens no files; the launcher entry names no file types.
    void Open(const QStringList&, const QVariantMap&, const QDBusMessage& message) {
        reject(message, QDBusError::NotSupported, tr("%1 opens no files").arg(productName()));
    }

    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap&,
                        const QDBusMessage& message) {
        const auto found = std::find_if(
            std::begin(kActions), std::end(kActions),
            [&](const NamedAction& named) { return name == QLatin1String(named.name); });
        if (found == std::end(kActions)) {
            reject(message, QDBusError::InvalidArgs,
                   tr("No action named \"%1\"; the actions are %2")
                       .arg(TimerDBus::quoted(name), actionNames()));
        } else if (!parameter.isEmpty()) {
            reject(message, QDBusError::InvalidArgs,
                   tr("The action \"%1\" takes no parameter").arg(TimerDBus::quoted(name)));
        } else {
            // As the menu's entry: an unavailable command does nothing (but dismiss the alarm).
            later(
                message,
                [actions = actions_, named = *found] { (actions->*named.action)->trigger(); },
                found->timerCommand);
        }
    }

private:
    // On the owner's thread, while it lives.
    template <typename Command>
    void later(const QDBusMessage& message, Command command, bool dismisses = false) {
        TimerDBus::post(parent(), message, [owner = owner_, command, dismisses](TimerDBus& timer) {
            if (!owner) return;
            if (dismisses) timer.dismissAlarm();
            guarded(command);
        });
    }

    static void reject(const QDBusMessage& message, QDBusError::ErrorType type,
                       const QString& text) {
        message.setDelayedReply(true);
        TimerDBus::connection().send(message.createErrorReply(type, text));
    }

    const Actions* actions_;
    QPointer<QObject> owner_;
    std::function<void()> activate_;
};

void offerActivation(const Actions& actions, std::function<void()> activate, QObject* owner) {
    QObject* host = TimerDBus::connection().objectRegisteredAt(busnames::objectPath());
    if (!host) return;  // no bus, which the timer has said already
    // Made in the host's thread, where its calls arrive.
    QMetaObject::invokeMethod(
        host, [host, &actions, owner = QPointer<QObject>(owner), activate = std::move(activate)] {
            new ApplicationAdaptor(host, &actions, owner.data(), activate);
        });
}

#include "appactivation.moc"
