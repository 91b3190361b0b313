/*
 * Puts the timer on the D-Bus session bus. Calls from the bus reach the adaptor, which hands them
 * to TimerDBus, and that reads the model or runs one of its verbs; a verb's error text travels
 * back the same way and becomes a D-Bus error reply. In the other direction the model's signals
 * are turned into PropertiesChanged messages. These go out only once registerOnSessionBus has
 * succeeded, so an object that is not on the bus stays silent.
 */
#include "gui/timerdbus.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

#include "gui/errors.h"
#include "gui/timerbus.h"
#include "gui/timermodel.h"

namespace {

// The object's path is the application id's, its interface the id's Timer.
QString objectPath() {
    // The dots are replaced first and the leading slash is put in front: an id a.b.c gives /a/b/c.
    return QLatin1Char('/') +
           QStringLiteral(QUORLE_APP_ID).replace(QLatin1Char('.'), QLatin1Char('/'));
}
const auto kInterface = QStringLiteral(QUORLE_APP_ID ".Timer");

}  // namespace

// The interface as QtDBus exports it: properties, methods and introspection. Remaining
// changes continuously and is never announced: a reader computes it from Deadline.
class TimerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_APP_ID ".Timer")
    Q_CLASSINFO("D-Bus Introspection",
                "  <interface name=\"" QUORLE_APP_ID
                ".Timer\">\n"
                "    <property name=\"Remaining\" type=\"u\" access=\"read\">\n"
                "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
                "value=\"false\"/>\n"
                "    </property>\n"
                "    <property name=\"State\" type=\"s\" access=\"read\"/>\n"
                "    <property name=\"Deadline\" type=\"x\" access=\"read\"/>\n"
                "    <property name=\"Presets\" type=\"as\" access=\"read\">\n"
                "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" "
                "value=\"false\"/>\n"
                "    </property>\n"
                "    <method name=\"Add\">\n"
                "      <arg name=\"seconds\" type=\"u\" direction=\"in\"/>\n"
                "    </method>\n"
                "    <method name=\"Start\"/>\n"
                "    <method name=\"Pause\"/>\n"
                "    <method name=\"Reset\"/>\n"
                "    <method name=\"StartPreset\">\n"
                "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"
                "    </method>\n"
                "  </interface>\n")
    Q_PROPERTY(uint Remaining READ remaining)
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(qlonglong Deadline READ deadline)
    Q_PROPERTY(QStringList Presets READ presets)
public:
    // The timer is also the parent, because QtDBus finds adaptors among the children of the object
    // it exports; the timer owns this one and deletes it.
    explicit TimerAdaptor(TimerDBus* timer) : QDBusAbstractAdaptor(timer), timer_(timer) {}

    uint remaining() const { return timer_->remaining(); }
    QString state() const { return timer_->state(); }
    qlonglong deadline() const { return timer_->deadline(); }
    QStringList presets() const { return timer_->presets(); }

public slots:
    // QtDBus fills in the trailing message parameter with the call itself. It is no argument on
    // the bus, so the introspection lists seconds alone.
    void Add(uint seconds, const QDBusMessage& message) {
        refuseWith(timer_->add(seconds), message);
    }
    void StartPreset(const QString& name, const QDBusMessage& message) {
        refuseWith(timer_->startPreset(name), message);
    }
    void Start() { timer_->start(); }
    void Pause() { timer_->pause(); }
    void Reset() { timer_->reset(); }

private:
    // A method's error as InvalidArgs; nothing for none.
    static void refuseWith(const QString& error, const QDBusMessage& message) {
        if (error.isEmpty()) return;
        // Keeps QtDBus from sending its own empty reply after the slot returns, so the caller gets
        // the error as the one answer.
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(
            message.createErrorReply(QDBusError::InvalidArgs, error));
    }

    TimerDBus* timer_;
};

TimerDBus::TimerDBus(TimerModel& model, QObject* parent) : QObject(parent), model_(model) {
    new TimerAdaptor(this);
    // The signal's argument is not used: state() gives the text the property reads as. When one
    // verb changes both, the model tells the deadline before the state, so Deadline is announced
    // first.
    connect(&model_, &TimerModel::stateChanged, this,
            [this] { guarded([this] { announce(QStringLiteral("State"), state()); }); });
    connect(&model_, &TimerModel::deadlineChanged, this, [this](qint64 deadline) {
        guarded([this, deadline] { announce(QStringLiteral("Deadline"), deadline); });
    });
}

QString TimerDBus::serviceName() { return QStringLiteral(QUORLE_APP_ID); }

QString TimerDBus::instanceName(qint64 pid) {
    return serviceName() + QStringLiteral(".instance") + QString::number(pid);
}

bool TimerDBus::registerOnSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        std::fprintf(stderr, "quorle: no D-Bus session bus, the timer is not on the bus (%s)\n",
                     qPrintable(bus.lastError().message()));
        return false;
    }
    // The object goes up before the names, so a client that sees a name appear finds the object
    // behind it. ExportAdaptors exposes the adaptor's interface and none of this class's own
    // members.
    if (!bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors)) return false;
    QDBusConnectionInterface* names = bus.interface();
    names->registerService(instanceName(QCoreApplication::applicationPid()),
                           QDBusConnectionInterface::DontQueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    // Queued: a later instance takes the name over when the first one ends.
    names->registerService(serviceName(), QDBusConnectionInterface::QueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    // From here on announce() sends. True means the object is exported; it does not tell whether
    // this instance owns the shared name or is queued for it.
    registered_ = true;
    return true;
}

uint TimerDBus::remaining() const { return model_.remainingSeconds(); }

// Inactive leaves the switch for the last return, so the function has a text for whatever value
// comes.
QString TimerDBus::state() const {
    switch (model_.state()) {
        case CountdownState::Active:
            return QStringLiteral("active");
        case CountdownState::Alarm:
            return QStringLiteral("alarm");
        case CountdownState::Inactive:
            break;
    }
    return QStringLiteral("inactive");
}

qint64 TimerDBus::deadline() const { return model_.deadline(); }

QString TimerDBus::add(uint seconds) {
    // Zero succeeds without reaching the model, so a waiting alarm is not dismissed.
    if (seconds == 0) return {};
    // Checked before the verb runs, so a refused span changes neither the countdown nor a waiting
    // alarm.
    if (!model_.fits(seconds)) {
        return tr("%1 seconds more would pass the longest span the timer holds").arg(seconds);
    }
    // What the Set/add commands do.
    guarded([this, seconds] { model_.addAndStart(seconds); });
    return {};
}

QStringList TimerDBus::presets() const {
    QStringList names;
    for (const Settings::Preset& p : model_.presets()) names << QString::fromStdString(p.name);
    return names;
}

QString TimerDBus::startPreset(const QString& name) {
    for (const Settings::Preset& p : model_.presets()) {
        // The match is exact, case included, and of two presets with the same name the first in
        // order is started.
        if (QString::fromStdString(p.name) != name) continue;
        // What the preset's menu command does.
        guarded([this, seconds = p.seconds] { model_.startPreset(seconds); });
        return {};
    }
    return tr("There is no preset named \"%1\"").arg(name);
}

// As the commands of the menu: an unavailable command does nothing.
void TimerDBus::start() {
    // The check comes first because the model's verb dismisses a waiting alarm before it does
    // anything else. The caller gets an ordinary reply either way.
    if (model_.commands().start) guarded([this] { model_.startCount(); });
}
void TimerDBus::pause() {
    if (model_.commands().pause) guarded([this] { model_.pause(); });
}
void TimerDBus::reset() {
    if (model_.commands().reset) guarded([this] { model_.reset(); });
}

void TimerDBus::announce(const QString& property, const QVariant& value) {
    if (!registered_) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The signal's three arguments are the interface, the changed properties with their values,
    // and the names of properties changed without a value, here none. A start sends {State:
    // "active"}, for example.
    signal << kInterface << QVariantMap{{property, value}} << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

// The result of the registration is dropped: without a bus the object stays with its owner,
// announces nothing, and the timer works as before.
void publishTimer(TimerModel& model, QObject* owner) {
    // Scripts and shortcuts drive the timer over the session bus; it goes with its owner.
    (new TimerDBus(model, owner))->registerOnSessionBus();
}

#include "timerdbus.moc"
