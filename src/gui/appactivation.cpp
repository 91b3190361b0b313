#include "gui/appactivation.h"

#include <algorithm>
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

#include "gui/actions.h"
#include "gui/caption.h"
#include "gui/errors.h"
#include "gui/timerapp.h"
#include "gui/timerdbus.h"

namespace {

// The tray's commands by the names ActivateAction takes (README, "Scripts and shortcuts").
struct NamedAction {
    const char* name;
    QAction* Actions::*action;
};
constexpr NamedAction kActions[] = {
    {"setup", &Actions::setup},
    {"add-1-minute", &Actions::add1Minute},
    {"add-10-minutes", &Actions::add10Minutes},
    {"add-1-hour", &Actions::add1Hour},
    {"pause", &Actions::pause},
    {"start", &Actions::start},
    {"reset", &Actions::reset},
    {"about", &Actions::about},
    {"help", &Actions::contents},
    {"quit", &Actions::quit},
};

QString actionNames() {
    QStringList names;
    for (const NamedAction& named : kActions) names << QLatin1String(named.name);
    return names.join(QStringLiteral(", "));
}

// The desktop finds the interface at the application id's path.
QString objectPath() {
    return QLatin1Char('/') +
           QStringLiteral(QUORLE_APP_ID).replace(QLatin1Char('.'), QLatin1Char('/'));
}

}  // namespace

// Calls may arrive on another thread than the window's: each one is answered at once and
// carried out later by the program's own thread, so that a launcher never waits for a
// dialog the command opens.
class ApplicationAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"org.freedesktop.Application\">\n"
                "    <method name=\"Activate\">\n"
                "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Open\">\n"
                "      <arg name=\"uris\" type=\"as\" direction=\"in\"/>\n"
                "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"ActivateAction\">\n"
                "      <arg name=\"action_name\" type=\"s\" direction=\"in\"/>\n"
                "      <arg name=\"parameter\" type=\"av\" direction=\"in\"/>\n"
                "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")
public:
    ApplicationAdaptor(QObject* host, TimerApp* app) : QDBusAbstractAdaptor(host), app_(app) {}

public slots:
    void Activate(const QVariantMap&) {
        later([](TimerApp& app) { app.trayDoubleClicked(); });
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
                   tr("No action named \"%1\"; the actions are %2").arg(name, actionNames()));
        } else if (!parameter.isEmpty()) {
            reject(message, QDBusError::InvalidArgs,
                   tr("The action \"%1\" takes no parameter").arg(name));
        } else {
            // As the menu's entry: an unavailable command does nothing.
            later([action = found->action](TimerApp& app) { (app.actions().*action)->trigger(); });
        }
    }

private:
    template <typename Command>
    void later(Command command) {
        if (!app_) return;
        QMetaObject::invokeMethod(
            app_.data(),
            [app = app_, command] {
                if (app) guarded([&] { command(*app); });
            },
            Qt::QueuedConnection);
    }

    static void reject(const QDBusMessage& message, QDBusError::ErrorType type,
                       const QString& text) {
        message.setDelayedReply(true);
        TimerDBus::connection().send(message.createErrorReply(type, text));
    }

    QPointer<TimerApp> app_;
};

void offerActivation(TimerApp& app) {
    QObject* host = TimerDBus::connection().objectRegisteredAt(objectPath());
    if (!host) return;  // no bus, which the timer has said already
    // Made in the host's thread, where its calls arrive.
    QMetaObject::invokeMethod(host, [host, target = QPointer<TimerApp>(&app)] {
        new ApplicationAdaptor(host, target.data());
    });
}

#include "appactivation.moc"
