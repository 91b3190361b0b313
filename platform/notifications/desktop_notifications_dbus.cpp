// The notification service on the session bus, spoken to with QtDBus. Every call is
// asynchronous or bounded: a service that hangs never holds up the program. A busy shell
// may answer Notify late; its id is still wanted for the message's actions, so that
// answer is awaited far longer than the other calls.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

#include "desktop_notifications.h"

namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kInterface = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 1000;
constexpr int kNotifyTimeoutMs = 60000;

class DBusNotifications final : public DesktopNotifications {
    Q_OBJECT
public:
    explicit DBusNotifications(QObject* parent) : DesktopNotifications(parent) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                    QString::fromLatin1(kInterface), QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                    QString::fromLatin1(kInterface), QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
        // A service that ends, or one that another takes the place of, knows no message of
        // the one before.
        auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(kService), bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString& oldOwner, const QString&) {
                    if (!oldOwner.isEmpty()) emit vanished();
                });
    }

    bool available() const override {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()) return false;
        // A service that is only activatable would be started by the first call; one that
        // runs already is what a desktop with notifications has.
        // Asked with the same bound as every other call (QtDBus waits 25 s by default).
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        call << QString::fromLatin1(kService);
        const QDBusReply<bool> registered = bus.call(call, QDBus::Block, kCallTimeoutMs);
        return registered.isValid() && registered.value();
    }

    quint64 notify(const Message& message) override {
        const quint64 number = ++sentCount_;
        if (message.actions.isEmpty()) {
            send(number, message, {});
            return number;
        }
        // The capabilities are asked without waiting too, so that a hung service never
        // holds up the alarm.
        auto* watcher = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(method(QStringLiteral("GetCapabilities")),
                                                    kCallTimeoutMs),
            this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, number, message](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<QStringList> reply = *w;
                    w->deleteLater();
                    send(number, message, reply.isValid() ? reply.value() : QStringList());
                });
        return number;
    }

    void close(uint id) override {
        QDBusMessage call = method(QStringLiteral("CloseNotification"));
        call << id;
        QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs);
    }

private:
    static QDBusMessage method(const QString& name) {
        return QDBusMessage::createMethodCall(QString::fromLatin1(kService),
                                              QString::fromLatin1(kPath),
                                              QString::fromLatin1(kInterface), name);
    }

    void send(quint64 number, const Message& message, const QStringList& capabilities) {
        QStringList actions;
        if (capabilities.contains(QStringLiteral("actions"))) {
            for (const Action& a : message.actions) actions << a.key << a.label;
        }
        // The body is plain text (a preset's name may hold "&" or "<"); a service that reads
        // markup there is given it escaped.
        const QString body = capabilities.contains(QStringLiteral("body-markup"))
                                 ? message.body.toHtmlEscaped()
                                 : message.body;
        QVariantMap hints;
        if (!message.desktopEntry.isEmpty())
            hints.insert(QStringLiteral("desktop-entry"), message.desktopEntry);
        if (message.kept) {
            hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
            hints.insert(QStringLiteral("resident"), true);
        }
        QDBusMessage call = method(QStringLiteral("Notify"));
        call << message.appName << message.replacesId << message.iconName << message.summary << body
             << actions << hints << message.timeoutMs;
        auto* watcher = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(call, kNotifyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, number](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<uint> reply = *w;
                    w->deleteLater();
                    if (reply.isValid() && reply.value() != 0) {
                        emit sent(number, reply.value());
                    } else {
                        emit failed(number);
                    }
                });
    }

    quint64 sentCount_ = 0;

private slots:
    void onActionInvoked(uint id, const QString& key) { emit actionInvoked(id, key); }
    void onClosed(uint id, uint reason) { emit closed(id, reason); }
};

}  // namespace

std::unique_ptr<DesktopNotifications> DesktopNotifications::create(QObject* parent) {
    return std::make_unique<DBusNotifications>(parent);
}

#include "desktop_notifications_dbus.moc"
