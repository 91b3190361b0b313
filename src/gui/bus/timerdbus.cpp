#include "gui/bus/timerdbus.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <QAction>
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

#include "gui/bus/busnames.h"
#include "gui/bus/timerbus.h"
#include "gui/common/actions.h"
#include "gui/common/errors.h"
#include "gui/common/spanreader.h"
#include "gui/model/timermodel.h"

namespace {

// How long a call waits for the window's thread before it is answered as taken.
constexpr auto kAnswerWithin = std::chrono::milliseconds(500);
// Commands waiting for the window's thread at the most; further ones are refused.
constexpr int kQueueLimit = 1000;
// How often the bus thread looks whether the session bus is still there.
constexpr auto kBusLook = std::chrono::seconds(2);

// The name of the timer's connection now, for other interfaces on its object.
std::mutex connectionMutex;
QString connectionNow;

// What the properties read, as the window's thread last published it: a read never waits
// for that thread, which may be held up (a sound, a dialog, a slow disk).
struct Snapshot {
    CountdownTime time;
    qint64 deadline = 0;
    QStringList presets;
};

}  // namespace

// The bus side, on a thread of its own: its own connection to the session bus, the
// exported object, and the queue of work for the window's thread.
class BusLink final : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Done, Taken, Refused };

    BusLink(TimerDBus* timer, const Clock& clock) : timer_(timer), clock_(clock) {}

    // On the bus thread: connects and exports the object; asks for the names too unless
    // told to leave that to claimNames.
    bool attach(bool withNames = true);
    void claimNames();
    // From the window's thread: what the properties read from now on, and the bus told of
    // a change.
    void keep(const std::function<void(Snapshot&)>& change);
    void announce(const QString& property, const QVariant& value);

    // On the bus thread. Runs work on the window's thread after all work handed over
    // before; Done with its error text ("" for none) when it ran in time.
    Outcome command(std::function<QString(TimerDBus&)> work, QString* error);
    // On the bus thread. Runs work on the window's thread after all work handed over
    // before, without waiting for it; false when the queue is full.
    bool post(std::function<void(TimerDBus&)> work);
    // On the bus thread: the properties as last published, and the whole seconds left
    // now as the hint rounds them (a running span counts on without the window's thread).
    Snapshot snapshot() const;
    uint remaining() const;
    // Answers message with error (none when empty), as a call's delayed reply.
    void answer(const QDBusMessage& message, Outcome outcome, const QString& error);
    // Objects beneath the timer's, registered with it.
    void exportBeneath(const QString& path, QObject* object);

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable ran;
        Snapshot last;
        std::atomic<int> pending{0};  // commands handed over and not run yet
        std::atomic<bool> busy{false};
    };
    // One piece of work for the window's thread; the fields are the mutex's.
    struct Job {
        bool done = false;
        bool answered = false;  // the call was answered without waiting for it
        QString error;
    };
    // Hands run to the window's thread and waits for it while that thread keeps up.
    bool handOver(std::function<void(Shared&)> run, const std::shared_ptr<Job>& job);

private slots:
    void lookAtBus();

private:
    TimerDBus* timer_;
    const Clock& clock_;
    const std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    QString connectionName_;
    std::map<QString, QPointer<QObject>> beneath_;
    int connections_ = 0;
    bool lost_ = false;
    QTimer* look_ = nullptr;
};

// The interface as QtDBus exports it: properties, methods and introspection.
class TimerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_TIMER_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection", QUORLE_TIMER_INTROSPECTION)
    Q_PROPERTY(uint Remaining READ remaining)
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(qlonglong Deadline READ deadline)
    Q_PROPERTY(QStringList Presets READ presets)
public:
    explicit TimerAdaptor(BusLink* link) : QDBusAbstractAdaptor(link), link_(link) {}

    uint remaining() const { return link_->remaining(); }
    QString state() const { return TimerDBus::stateName(link_->snapshot().time.state); }
    qlonglong deadline() const { return link_->snapshot().deadline; }
    QStringList presets() const { return link_->snapshot().presets; }

public slots:
    void Add(uint seconds, const QDBusMessage& message) {
        run(message, [seconds](TimerDBus& timer) { return timer.add(seconds); });
    }
    void StartPreset(const QString& name, const QDBusMessage& message) {
        run(message, [name](TimerDBus& timer) { return timer.startPreset(name); });
    }
    void StartText(const QString& text, const QDBusMessage& message) {
        run(message, [text](TimerDBus& timer) { return timer.startText(text); });
    }
    void Start(const QDBusMessage& message) {
        run(message, [](TimerDBus& timer) { return timer.start(), QString(); });
    }
    void Pause(const QDBusMessage& message) {
        run(message, [](TimerDBus& timer) { return timer.pause(), QString(); });
    }
    void Reset(const QDBusMessage& message) {
        run(message, [](TimerDBus& timer) { return timer.reset(), QString(); });
    }

private:
    // Every method is one command for the window's thread.
    void run(const QDBusMessage& message, std::function<QString(TimerDBus&)> work) {
        TimerDBus::command(link_, message, std::move(work));
    }

    BusLink* link_;
};

bool BusLink::attach(bool withNames) {
    connectionName_ = QStringLiteral("quorle-timer-%1").arg(++connections_);
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_);
    if (!bus.isConnected() || !bus.interface()) {
        if (!lost_) {
            std::fprintf(stderr, "quorle: no D-Bus session bus, the timer is not on the bus (%s)\n",
                         qPrintable(bus.lastError().message()));
        }
        QDBusConnection::disconnectFromBus(connectionName_);
        return false;
    }
    {
        const std::lock_guard<std::mutex> lock(connectionMutex);
        connectionNow = connectionName_;
    }
    if (!findChild<TimerAdaptor*>()) new TimerAdaptor(this);
    if (!bus.registerObject(busnames::objectPath(), this, QDBusConnection::ExportAdaptors))
        return false;
    for (const auto& [path, object] : beneath_) {
        if (object) bus.registerObject(path, object, QDBusConnection::ExportAdaptors);
    }
    if (withNames) claimNames();
    // QtDBus does not reconnect by itself. libdbus tells a connection that lost its bus
    // with a local signal; only from then on is the bus looked for, every kBusLook, until
    // it is back, so that an idle program is never woken.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                SLOT(lookAtBus()));
    if (look_) look_->stop();
    return true;
}

void BusLink::claimNames() {
    QDBusConnectionInterface* names = QDBusConnection(connectionName_).interface();
    if (!names) return;
    names->registerService(busnames::instance(QCoreApplication::applicationPid()),
                           QDBusConnectionInterface::DontQueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    // Queued: a later instance takes the name over when the first one ends.
    names->registerService(busnames::service(), QDBusConnectionInterface::QueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
    if (lost_) std::fprintf(stderr, "quorle: the timer is on the session bus again\n");
    lost_ = false;
}

void BusLink::lookAtBus() {
    if (QDBusConnection(connectionName_).isConnected()) return;
    if (!look_) {
        look_ = new QTimer(this);
        look_->setInterval(kBusLook);
        connect(look_, &QTimer::timeout, this, &BusLink::lookAtBus);
    }
    look_->start();
    if (!lost_) {
        std::fprintf(stderr,
                     "quorle: the session bus went away; the timer goes on it again when it "
                     "is back\n");
        lost_ = true;
    }
    QDBusConnection::disconnectFromBus(connectionName_);
    attach();
}

void BusLink::keep(const std::function<void(Snapshot&)>& change) {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    change(shared_->last);
}

void BusLink::announce(const QString& property, const QVariant& value) {
    QMetaObject::invokeMethod(this, [this, property, value] {
        QDBusMessage signal = QDBusMessage::createSignal(
            busnames::objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral(QUORLE_TIMER_INTERFACE) << QVariantMap{{property, value}}
               << QStringList();
        QDBusConnection(connectionName_).send(signal);
    });
}

bool BusLink::handOver(std::function<void(Shared&)> run, const std::shared_ptr<Job>& job) {
    const std::shared_ptr<Shared> shared = shared_;
    QMetaObject::invokeMethod(timer_, [shared, job, run = std::move(run)] {
        run(*shared);
        const std::lock_guard<std::mutex> lock(shared->mutex);
        job->done = true;
        shared->busy = false;
        shared->ran.notify_all();
    });
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // While earlier work waits, the window's thread is busy: no point waiting for it.
    if (!shared_->busy && shared_->ran.wait_for(lock, kAnswerWithin, [&] { return job->done; }))
        return true;
    job->answered = true;
    shared_->busy = true;
    return false;
}

BusLink::Outcome BusLink::command(std::function<QString(TimerDBus&)> work, QString* error) {
    if (shared_->pending >= kQueueLimit) return Outcome::Refused;
    ++shared_->pending;
    const auto job = std::make_shared<Job>();
    TimerDBus* timer = timer_;
    const bool ran = handOver(
        [timer, work = std::move(work), job](Shared& shared) {
            QString e = work(*timer);
            --shared.pending;
            const std::lock_guard<std::mutex> lock(shared.mutex);
            // A call answered already cannot carry the error any more.
            if (!e.isEmpty() && job->answered) std::fprintf(stderr, "quorle: %s\n", qPrintable(e));
            job->error = std::move(e);
        },
        job);
    if (!ran) return Outcome::Taken;
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    *error = job->error;
    return Outcome::Done;
}

bool BusLink::post(std::function<void(TimerDBus&)> work) {
    if (shared_->pending >= kQueueLimit) return false;
    ++shared_->pending;
    QMetaObject::invokeMethod(timer_, [timer = timer_, shared = shared_, work = std::move(work)] {
        guarded([&] { work(*timer); });
        --shared->pending;
    });
    return true;
}

Snapshot BusLink::snapshot() const {
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->last;
}

uint BusLink::remaining() const { return TimerDBus::remaining(snapshot().time, clock_); }

void BusLink::exportBeneath(const QString& path, QObject* object) {
    QDBusConnection bus(connectionName_);
    bus.unregisterObject(path);
    if (object) {
        beneath_[path] = object;
        bus.registerObject(path, object, QDBusConnection::ExportAdaptors);
    } else {
        beneath_.erase(path);
    }
}

void BusLink::answer(const QDBusMessage& message, Outcome outcome, const QString& error) {
    QDBusMessage reply;
    if (outcome == Outcome::Refused) {
        reply = message.createErrorReply(
            QDBusError::LimitsExceeded,
            TimerDBus::tr("Too many commands are waiting for the timer; try again later"));
    } else if (!error.isEmpty()) {
        reply = message.createErrorReply(QDBusError::InvalidArgs, error);
    } else {
        reply = message.createReply();
    }
    QDBusConnection(connectionName_).send(reply);
}

TimerDBus::TimerDBus(TimerModel& model, const Actions& actions, QObject* parent)
    : QObject(parent),
      model_(model),
      actions_(actions),
      thread_(new QThread),
      link_(new BusLink(this, model.clock())) {
    link_->keep([this](Snapshot& now) {
        now = {model_.time(), model_.deadline(), presets()};
        announcedState_ = now.time.state;
    });
    link_->moveToThread(thread_);
    thread_->setObjectName(QStringLiteral("timer bus"));
    thread_->start();
    connect(&model_, &TimerModel::timeChanged, this, [this](const CountdownTime& time) {
        link_->keep([&time](Snapshot& now) { now.time = time; });
        if (time.state == announcedState_) return;
        announcedState_ = time.state;
        guarded([this] { announce(QStringLiteral("State"), state()); });
    });
    connect(&model_, &TimerModel::deadlineChanged, this, [this](qint64 deadline) {
        link_->keep([deadline](Snapshot& now) { now.deadline = deadline; });
        guarded([this, deadline] { announce(QStringLiteral("Deadline"), deadline); });
    });
    connect(&actions_, &Actions::presetsReplaced, this, [this] {
        guarded(
            [this] { link_->keep([names = presets()](Snapshot& now) { now.presets = names; }); });
    });
}

TimerDBus::~TimerDBus() {
    // Work handed over and not run yet goes with this object; the bus thread waits for it
    // half a second at the most.
    QMetaObject::invokeMethod(link_, [link = link_] { delete link; });
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(5000))) {
        delete thread_;
    } else {
        std::fprintf(stderr, "quorle: the session bus holds up the end\n");
    }
}

bool TimerDBus::registerOnSessionBus() {
    bool attached = false;
    QMetaObject::invokeMethod(
        link_, [this, &attached] { attached = link_->attach(false); },
        Qt::BlockingQueuedConnection);
    // The names, which bring the first calls (a start by the bus has one waiting), are
    // asked for once the window's thread is running: other interfaces the start-up adds
    // to the object are in place by then.
    if (attached) {
        QMetaObject::invokeMethod(
            this,
            [link = link_] { QMetaObject::invokeMethod(link, [link] { link->claimNames(); }); },
            Qt::QueuedConnection);
    }
    return attached;
}

QDBusConnection TimerDBus::connection() {
    const std::lock_guard<std::mutex> lock(connectionMutex);
    return QDBusConnection(connectionNow);
}

QString TimerDBus::state() const { return stateName(model_.state()); }

QString TimerDBus::stateName(CountdownState state) {
    switch (state) {
        case CountdownState::Active:
            return QStringLiteral("active");
        case CountdownState::Alarm:
            return QStringLiteral("alarm");
        case CountdownState::Inactive:
            break;
    }
    return QStringLiteral("inactive");
}

uint TimerDBus::remaining(CountdownTime time, const Clock& clock) {
    if (time.state == CountdownState::Active) time.left = time.end - clock.now();
    return static_cast<uint>(std::max(time.seconds(), 0));
}

QString TimerDBus::add(uint seconds) { return add(model_, seconds); }

QString TimerDBus::add(TimerModel& model, uint seconds) {
    if (!model.fits(seconds)) {
        return tr("%1 seconds more would pass the longest span the timer holds").arg(seconds);
    }
    guarded([&model] { model.dismissAlarm(); });
    if (seconds == 0) return {};
    // What the Set/add commands do.
    guarded([&model, seconds] { model.addAndStart(seconds); });
    return {};
}

QStringList TimerDBus::presets() const {
    QStringList names;
    for (const Settings::Preset& p : model_.presets()) names << QString::fromStdString(p.name);
    return names;
}

QString TimerDBus::startPreset(const QString& name) { return startPreset(model_, name); }

QString TimerDBus::startPreset(TimerModel& model, const QString& name) {
    // The same name typed on another keyboard or pasted may come composed or decomposed.
    const QString wanted = name.normalized(QString::NormalizationForm_C);
    for (const Settings::Preset& p : model.presets()) {
        if (QString::fromStdString(p.name).normalized(QString::NormalizationForm_C) != wanted)
            continue;
        // What the preset's menu command does.
        guarded([&model, seconds = p.seconds, &name] { model.startPreset(seconds, name); });
        return {};
    }
    return tr("There is no preset named \"%1\"").arg(quoted(name));
}

QString TimerDBus::startText(const QString& text) { return startText(model_, text); }

QString TimerDBus::startText(TimerModel& model, const QString& text) {
    const SpanText read = readStartTime(text);
    if (read.error != SpanTextError::None)
        return tr("\"%1\" does not read as a time: %2").arg(quoted(text), spanProblem(read));
    // What the typed time does.
    guarded([&model, read] { model.startTyped(read); });
    return {};
}

// The menu's commands themselves: an unavailable one does nothing but dismiss the alarm.
void TimerDBus::start() {
    dismissAlarm();
    actions_.start->trigger();
}
void TimerDBus::pause() {
    dismissAlarm();
    actions_.pause->trigger();
}
void TimerDBus::reset() {
    dismissAlarm();
    actions_.reset->trigger();
}

QString TimerDBus::quoted(const QString& text) { return clippedText(text, 100); }

void TimerDBus::dismissAlarm() {
    guarded([this] { model_.dismissAlarm(); });
}

void TimerDBus::command(QObject* host, const QDBusMessage& message,
                        std::function<QString(TimerDBus&)> work) {
    auto* link = qobject_cast<BusLink*>(host);
    if (!link) return;
    message.setDelayedReply(true);
    QString error;
    const BusLink::Outcome outcome = link->command(std::move(work), &error);
    link->answer(message, outcome, error);
}

void TimerDBus::exportBeneath(QObject* host, const QString& path, QObject* object) {
    if (auto* link = qobject_cast<BusLink*>(host)) link->exportBeneath(path, object);
}

bool TimerDBus::post(QObject* host, const QDBusMessage& message,
                     std::function<void(TimerDBus&)> work) {
    auto* link = qobject_cast<BusLink*>(host);
    if (!link) return false;
    if (link->post(std::move(work))) return true;
    message.setDelayedReply(true);
    link->answer(message, BusLink::Outcome::Refused, {});
    return false;
}

void TimerDBus::announce(const QString& property, const QVariant& value) {
    link_->announce(property, value);
}

void publishTimer(TimerModel& model, const Actions& actions, QObject* owner) {
    // Scripts and shortcuts drive the timer over the session bus; it goes with its owner.
    (new TimerDBus(model, actions, owner))->registerOnSessionBus();
}

#include "timerdbus.moc"
