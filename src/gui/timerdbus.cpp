#include "gui/timerdbus.h"

#include <algorithm>
#include <cstdio>

#include <QAction>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>
#include <QVariantMap>

#include "core/timetext.h"
#include "gui/actions.h"
#include "gui/errors.h"
#include "gui/mainwindow.h"

namespace {

const auto kPath = QStringLiteral("/org/example/pendly");
const auto kInterface = QStringLiteral("org.example.pendly.Timer");
// Remaining is announced at most this often while it counts.
constexpr int kRemainingIntervalMs = 1000;

}  // namespace

// The interface as QtDBus exports it: properties, methods and introspection.
class TimerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.pendly.Timer")
    Q_PROPERTY(uint Remaining READ remaining)
    Q_PROPERTY(QString State READ state)
public:
    explicit TimerAdaptor(TimerDBus* timer) : QDBusAbstractAdaptor(timer), timer_(timer) {}

    uint remaining() const { return timer_->remaining(); }
    QString state() const { return timer_->state(); }

public slots:
    void Add(uint seconds, const QDBusMessage& message) {
        const QString error = timer_->add(seconds);
        if (error.isEmpty()) return;
        message.setDelayedReply(true);
        QDBusConnection::sessionBus().send(
            message.createErrorReply(QDBusError::InvalidArgs, error));
    }
    void Start() { timer_->start(); }
    void Pause() { timer_->pause(); }
    void Reset() { timer_->reset(); }

private:
    TimerDBus* timer_;
};

TimerDBus::TimerDBus(MainWindow& window, QObject* parent)
    : QObject(parent), window_(window), throttle_(new QTimer(this)) {
    new TimerAdaptor(this);
    throttle_->setSingleShot(true);
    connect(throttle_, &QTimer::timeout, this, [this] { guarded([this] { announce(); }); });
    // State and Remaining are the hint's kind and seconds: nothing to tell between its changes.
    connect(&window_, &MainWindow::hintChanged, this,
            [this] { guarded([this] { onHintChanged(); }); });
    shownState_ = state();
    shownRemaining_ = remaining();
}

QString TimerDBus::serviceName() { return QStringLiteral("org.example.pendly"); }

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
    if (!bus.registerObject(kPath, this, QDBusConnection::ExportAdaptors)) return false;
    QDBusConnectionInterface* names = bus.interface();
    names->registerService(instanceName(QCoreApplication::applicationPid()),
                           QDBusConnectionInterface::DontQueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    // Queued: a later instance takes the name over when the first one ends.
    names->registerService(serviceName(), QDBusConnectionInterface::QueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    registered_ = true;
    return true;
}

uint TimerDBus::remaining() const {
    const Countdown& countdown = window_.countdown();
    if (countdown.state() == CountdownState::Alarm) return 0;
    return static_cast<uint>(std::max(0, wholeSeconds(countdown.remaining())));
}

QString TimerDBus::state() const {
    switch (window_.countdown().state()) {
        case CountdownState::Active:
            return QStringLiteral("active");
        case CountdownState::Alarm:
            return QStringLiteral("alarm");
        case CountdownState::Inactive:
            break;
    }
    return QStringLiteral("inactive");
}

QString TimerDBus::add(uint seconds) {
    if (seconds == 0) return {};
    if (!window_.countdown().fits(seconds)) {
        return tr("%1 seconds more would pass the longest span the timer holds").arg(seconds);
    }
    // What the Set/add commands do.
    guarded([this, seconds] { window_.countdown().addAndStart(seconds); });
    return {};
}

// As the commands of the menu: an unavailable command does nothing.
void TimerDBus::start() { window_.actions().start->trigger(); }
void TimerDBus::pause() { window_.actions().pause->trigger(); }
void TimerDBus::reset() { window_.actions().reset->trigger(); }

void TimerDBus::onHintChanged() {
    if (state() != shownState_ || (remaining() != shownRemaining_ && !throttle_->isActive()))
        announce();
}

// Sends what changed since the last announcement: the state at once, the time left at
// most once a second (the rest of the second is waited out on the throttle).
void TimerDBus::announce() {
    QVariantMap changed;
    const QString nowState = state();
    if (nowState != shownState_) changed.insert(QStringLiteral("State"), nowState);
    shownState_ = nowState;
    const uint nowRemaining = remaining();
    if (nowRemaining != shownRemaining_) {
        const qint64 since =
            sinceRemaining_.isValid() ? sinceRemaining_.elapsed() : kRemainingIntervalMs;
        if (since >= kRemainingIntervalMs) {
            changed.insert(QStringLiteral("Remaining"), nowRemaining);
            shownRemaining_ = nowRemaining;
            sinceRemaining_.start();
        } else if (!throttle_->isActive()) {
            throttle_->start(static_cast<int>(kRemainingIntervalMs - since));
        }
    }
    if (changed.isEmpty() || !registered_) return;
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << kInterface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

#include "timerdbus.moc"
