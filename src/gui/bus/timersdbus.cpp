// The timers added beside the first one, on the session bus: <app id>.Timers on the first
// timer's object adds and removes them, org.freedesktop.DBus.ObjectManager there lists them,
// and each is an object of its own at <the first's path>/timers/<its number in the list>
// with the first timer's interface and its Name.
//
// As with the first timer, the bus is answered from the bus's own thread: the properties
// and the list are read from what the window's thread last published, and the commands go
// into the first timer's queue. Add and Remove answer once the list has changed and the bus
// shows it, so that a script finds the new object there (or the old one gone) as soon as
// the answer comes.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include "gui/bus/busnames.h"
#include "gui/bus/timerbus.h"
#include "gui/bus/timerdbus.h"
#include "gui/common/actions.h"
#include "gui/common/errors.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// An added timer as its properties read it.
struct TimerFacts {
    QString name;
    CountdownTime time;
    qint64 deadline = 0;
};

}  // namespace

class TimerObjects;

// What the bus's thread reads without waiting for the window's thread, as that thread last
// published it.
struct PublishedTimers {
    std::mutex mutex;
    std::map<int, TimerFacts> timers;  // the bus's thread forgets one when its object goes
    QStringList presets;
    TimerObjects* objects = nullptr;  // the bus side, while it lives
};

// On the window's thread: follows the timer list and publishes it for the bus's thread.
class TimersDBus final : public QObject {
    Q_OBJECT
public:
    TimersDBus(TimerModel& first, TimerList& list, const Actions& actions, QObject* host,
               QObject* parent);

    // The refusals, in the bus's errors.
    static QString noTimerAt(const QString& path) {
        return tr("There is no timer at %1").arg(TimerDBus::quoted(path));
    }
    static QString firstStays(const QString& path) {
        return tr("%1 is the first timer, which cannot be removed; Reset stops it").arg(path);
    }
    static QString notASpan(qlonglong seconds) {
        return tr("%1 seconds is not a span a timer holds (1 second to 24855 days)").arg(seconds);
    }
    static QString listFull() {
        return tr("At most %n timers can count at once.", nullptr, TimerList::kMaxTimers);
    }

private:
    void watch(int id);
    void forget(int id);
    void announce(int id, const QString& property, const QVariant& value);

    TimerModel& first_;
    TimerList& list_;
    const std::shared_ptr<PublishedTimers> published_ = std::make_shared<PublishedTimers>();
    std::map<int, QPointer<TimerModel>> models_;
    std::map<int, CountdownState> announced_;
};

// Runs work on the bus's thread, after the work handed there before, while that side lives.
static void onBusThread(const std::shared_ptr<PublishedTimers>& published,
                        std::function<void(TimerObjects&)> work);

// On the bus's thread: the added timers' objects, registered beneath the first timer's.
class TimerObjects final : public QObject {
public:
    TimerObjects(QObject* host, std::shared_ptr<PublishedTimers> published, const Clock& clock,
                 QPointer<TimerList> list)
        : QObject(host), published_(std::move(published)), clock_(clock), list_(std::move(list)) {
        std::vector<int> ids;
        {
            const std::lock_guard<std::mutex> lock(published_->mutex);
            published_->objects = this;
            for (const auto& [id, facts] : published_->timers) ids.push_back(id);
        }
        for (const int id : ids) add(id);
    }
    ~TimerObjects() override {
        const std::lock_guard<std::mutex> lock(published_->mutex);
        published_->objects = nullptr;
    }

    QObject* host() const { return parent(); }
    const std::shared_ptr<PublishedTimers>& published() const { return published_; }
    QPointer<TimerList> list() const { return list_; }
    bool has(int id) const { return objects_.count(id) > 0; }

    // The timer's object on the bus, its interfaces told to the object manager's readers.
    void add(int id);
    void remove(int id);
    void announce(int id, const QString& property, const QVariant& value);
    void send(const QDBusMessage& message) { TimerDBus::connection().send(message); }

    // As the properties read them now.
    TimerFacts facts(int id) const {
        const std::lock_guard<std::mutex> lock(published_->mutex);
        const auto it = published_->timers.find(id);
        return it == published_->timers.end() ? TimerFacts{} : it->second;
    }
    QStringList presets() const {
        const std::lock_guard<std::mutex> lock(published_->mutex);
        return published_->presets;
    }
    uint remaining(int id) const { return TimerDBus::remaining(facts(id).time, clock_); }
    QVariantMap properties(int id) const {
        const TimerFacts now = facts(id);
        return {{QStringLiteral("Remaining"), TimerDBus::remaining(now.time, clock_)},
                {QStringLiteral("State"), TimerDBus::stateName(now.time.state)},
                {QStringLiteral("Deadline"), now.deadline},
                {QStringLiteral("Presets"), presets()},
                {QStringLiteral("Name"), now.name}};
    }
    ManagedObjects managed() const {
        ManagedObjects all;
        for (const auto& [id, object] : objects_) {
            all.insert(QDBusObjectPath(busnames::timerPath(id)),
                       {{QStringLiteral(QUORLE_TIMER_INTERFACE), properties(id)}});
        }
        return all;
    }

private:
    static QDBusMessage managerSignal(const char* name, int id) {
        QDBusMessage signal = QDBusMessage::createSignal(
            busnames::objectPath(), QStringLiteral(QUORLE_OBJECT_MANAGER_INTERFACE),
            QString::fromLatin1(name));
        signal << QVariant::fromValue(QDBusObjectPath(busnames::timerPath(id)));
        return signal;
    }

    const std::shared_ptr<PublishedTimers> published_;
    const Clock& clock_;
    const QPointer<TimerList> list_;  // read on the window's thread only
    std::map<int, QObject*> objects_;
};

// An added timer's interface: the first timer's, acting on this one, with its name.
class AddedTimerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_TIMER_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection", QUORLE_ADDED_TIMER_INTROSPECTION)
    Q_PROPERTY(uint Remaining READ remaining)
    Q_PROPERTY(QString State READ state)
    Q_PROPERTY(qlonglong Deadline READ deadline)
    Q_PROPERTY(QStringList Presets READ presets)
    Q_PROPERTY(QString Name READ name)
public:
    AddedTimerAdaptor(QObject* object, TimerObjects* objects, int id)
        : QDBusAbstractAdaptor(object), objects_(objects), id_(id) {}

    uint remaining() const { return objects_->remaining(id_); }
    QString state() const { return TimerDBus::stateName(objects_->facts(id_).time.state); }
    qlonglong deadline() const { return objects_->facts(id_).deadline; }
    QStringList presets() const { return objects_->presets(); }
    QString name() const { return objects_->facts(id_).name; }

public slots:
    void Add(uint seconds, const QDBusMessage& message) {
        run(message, [seconds](TimerList&, int, TimerModel& model) {
            return TimerDBus::add(model, seconds);
        });
    }
    void StartPreset(const QString& name, const QDBusMessage& message) {
        run(message, [name](TimerList&, int, TimerModel& model) {
            return TimerDBus::startPreset(model, name);
        });
    }
    void StartText(const QString& text, const QDBusMessage& message) {
        run(message, [text](TimerList&, int, TimerModel& model) {
            return TimerDBus::startText(model, text);
        });
    }
    // As the timer's submenu: an unavailable command does nothing but dismiss the alarm.
    void Start(const QDBusMessage& message) {
        run(message, [](TimerList&, int, TimerModel& model) {
            model.dismissAlarm();
            if (model.commands().start) model.startCount();
            return QString();
        });
    }
    void Pause(const QDBusMessage& message) {
        run(message, [](TimerList&, int, TimerModel& model) {
            model.dismissAlarm();
            if (model.commands().pause) model.pause();
            return QString();
        });
    }
    void Reset(const QDBusMessage& message) {
        run(message, [](TimerList& list, int id, TimerModel&) {
            list.reset(id);
            return QString();
        });
    }

private:
    using Verb = std::function<QString(TimerList&, int, TimerModel&)>;

    // Every method is one command for the window's thread, on the timer if it is still there.
    void run(const QDBusMessage& message, Verb verb) {
        TimerDBus::command(objects_->host(), message,
                           [list = objects_->list(), id = id_, verb = std::move(verb)](TimerDBus&) {
                               const TimerList::Timer* timer = list ? list->find(id) : nullptr;
                               if (!timer) return TimersDBus::noTimerAt(busnames::timerPath(id));
                               QString error;
                               guarded([&] { error = verb(*list, id, *timer->model); });
                               return error;
                           });
    }

    TimerObjects* objects_;
    const int id_;
};

// <app id>.Timers on the first timer's object.
class TimersAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_TIMERS_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection", QUORLE_TIMERS_INTROSPECTION)
public:
    explicit TimersAdaptor(TimerObjects* objects)
        : QDBusAbstractAdaptor(objects->host()), objects_(objects) {}

public slots:
    void Add(const QString& name, qlonglong seconds, const QDBusMessage& message) {
        if (seconds < 1 || seconds > std::numeric_limits<std::int32_t>::max()) {
            refuse(message, QDBusError::InvalidArgs, TimersDBus::notASpan(seconds));
            return;
        }
        later(message, [name, seconds](TimerList& list, const QDBusMessage& call) {
            const int id = list.full() ? 0 : list.add(name, static_cast<std::int32_t>(seconds));
            if (id == 0)
                return call.createErrorReply(QDBusError::LimitsExceeded, TimersDBus::listFull());
            return call.createReply(QVariant::fromValue(QDBusObjectPath(busnames::timerPath(id))));
        });
    }

    void Remove(const QDBusObjectPath& timer, const QDBusMessage& message) {
        const QString path = timer.path();
        const int id = busnames::timerId(path);
        if (path == busnames::objectPath()) {
            refuse(message, QDBusError::InvalidArgs, TimersDBus::firstStays(path));
        } else if (!objects_->has(id)) {
            refuse(message, QDBusError::InvalidArgs, TimersDBus::noTimerAt(path));
        } else {
            later(message, [id, path](TimerList& list, const QDBusMessage& call) {
                // It may have gone meanwhile, after its alarm or from the menu.
                return list.remove(id) ? call.createReply()
                                       : call.createErrorReply(QDBusError::InvalidArgs,
                                                               TimersDBus::noTimerAt(path));
            });
        }
    }

private:
    using Change = std::function<QDBusMessage(TimerList&, const QDBusMessage&)>;

    // Changes the list on the window's thread and answers once the bus's thread has caught
    // up with the change.
    void later(const QDBusMessage& message, Change change) {
        message.setDelayedReply(true);
        TimerDBus::post(objects_->host(), message,
                        [list = objects_->list(), published = objects_->published(), message,
                         change = std::move(change)](TimerDBus&) {
                            if (!list) return;
                            QDBusMessage reply;
                            guarded([&] { reply = change(*list, message); });
                            onBusThread(published,
                                        [reply](TimerObjects& objects) { objects.send(reply); });
                        });
    }

    void refuse(const QDBusMessage& message, QDBusError::ErrorType type, const QString& text) {
        message.setDelayedReply(true);
        objects_->send(message.createErrorReply(type, text));
    }

    TimerObjects* objects_;
};

// org.freedesktop.DBus.ObjectManager on the first timer's object: the added timers.
class ObjectManagerAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", QUORLE_OBJECT_MANAGER_INTERFACE)
    Q_CLASSINFO("D-Bus Introspection", QUORLE_OBJECT_MANAGER_INTROSPECTION)
public:
    explicit ObjectManagerAdaptor(TimerObjects* objects)
        : QDBusAbstractAdaptor(objects->host()), objects_(objects) {}

public slots:
    void GetManagedObjects(const QDBusMessage& message) {
        message.setDelayedReply(true);
        objects_->send(message.createReply(QVariant::fromValue(objects_->managed())));
    }

private:
    TimerObjects* objects_;
};

static void onBusThread(const std::shared_ptr<PublishedTimers>& published,
                        std::function<void(TimerObjects&)> work) {
    const std::lock_guard<std::mutex> lock(published->mutex);
    if (TimerObjects* objects = published->objects) {
        QMetaObject::invokeMethod(objects, [objects, work = std::move(work)] { work(*objects); });
    }
}

void TimerObjects::add(int id) {
    if (has(id)) return;
    {
        // Gone again before its object was made.
        const std::lock_guard<std::mutex> lock(published_->mutex);
        if (published_->timers.count(id) == 0) return;
    }
    auto* object = new QObject(this);
    object->setObjectName(QStringLiteral("timer%1").arg(id));
    new AddedTimerAdaptor(object, this, id);
    objects_[id] = object;
    TimerDBus::exportBeneath(host(), busnames::timerPath(id), object);
    QDBusMessage signal = managerSignal("InterfacesAdded", id);
    signal << QVariant::fromValue(
        Interfaces{{QStringLiteral(QUORLE_TIMER_INTERFACE), properties(id)}});
    send(signal);
}

void TimerObjects::remove(int id) {
    {
        const std::lock_guard<std::mutex> lock(published_->mutex);
        published_->timers.erase(id);
    }
    const auto it = objects_.find(id);
    if (it == objects_.end()) return;
    TimerDBus::exportBeneath(host(), busnames::timerPath(id), nullptr);
    delete it->second;
    objects_.erase(it);
    QDBusMessage signal = managerSignal("InterfacesRemoved", id);
    signal << QStringList{QStringLiteral(QUORLE_TIMER_INTERFACE)};
    send(signal);
}

void TimerObjects::announce(int id, const QString& property, const QVariant& value) {
    if (!has(id)) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        busnames::timerPath(id), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << QStringLiteral(QUORLE_TIMER_INTERFACE) << QVariantMap{{property, value}}
           << QStringList();
    send(signal);
}

TimersDBus::TimersDBus(TimerModel& first, TimerList& list, const Actions& actions, QObject* host,
                       QObject* parent)
    : QObject(parent), first_(first), list_(list) {
    const auto presetNames = [this] {
        QStringList names;
        for (const Settings::Preset& p : first_.presets()) names << QString::fromStdString(p.name);
        return names;
    };
    published_->presets = presetNames();
    for (const TimerList::Timer& timer : list_.timers()) watch(timer.id);
    connect(&list_, &TimerList::added, this,
            [this](int id) { guarded([this, id] { watch(id); }); });
    connect(&list_, &TimerList::removed, this,
            [this](int id) { guarded([this, id] { forget(id); }); });
    connect(&actions, &Actions::presetsReplaced, this, [this, presetNames] {
        guarded([&] {
            QStringList names = presetNames();
            const std::lock_guard<std::mutex> lock(published_->mutex);
            published_->presets = std::move(names);
        });
    });
    // Made on the host's thread, where its calls arrive; the timers there by then with it.
    QMetaObject::invokeMethod(host, [host, published = published_, clock = &first_.clock(),
                                     list = QPointer<TimerList>(&list_)] {
        auto* objects = new TimerObjects(host, published, *clock, list);
        new TimersAdaptor(objects);
        new ObjectManagerAdaptor(objects);
    });
}

void TimersDBus::watch(int id) {
    const TimerList::Timer* timer = list_.find(id);
    if (!timer || models_.count(id)) return;
    TimerModel* model = timer->model;
    models_[id] = model;
    announced_[id] = model->state();
    {
        const std::lock_guard<std::mutex> lock(published_->mutex);
        published_->timers[id] = {timer->name, model->time(), model->deadline()};
    }
    onBusThread(published_, [id](TimerObjects& objects) { objects.add(id); });
    // Announced as the first timer's: State when it changes, Deadline each time it is set.
    connect(model, &TimerModel::timeChanged, this, [this, id](const CountdownTime& time) {
        {
            const std::lock_guard<std::mutex> lock(published_->mutex);
            const auto it = published_->timers.find(id);
            if (it != published_->timers.end()) it->second.time = time;
        }
        if (std::exchange(announced_[id], time.state) == time.state) return;
        guarded([&] { announce(id, QStringLiteral("State"), TimerDBus::stateName(time.state)); });
    });
    connect(model, &TimerModel::deadlineChanged, this, [this, id](qint64 deadline) {
        {
            const std::lock_guard<std::mutex> lock(published_->mutex);
            const auto it = published_->timers.find(id);
            if (it != published_->timers.end()) it->second.deadline = deadline;
        }
        guarded([&] { announce(id, QStringLiteral("Deadline"), deadline); });
    });
}

void TimersDBus::forget(int id) {
    const auto it = models_.find(id);
    if (it == models_.end()) return;
    if (it->second) it->second->disconnect(this);
    models_.erase(it);
    announced_.erase(id);
    const std::lock_guard<std::mutex> lock(published_->mutex);
    if (TimerObjects* objects = published_->objects) {
        QMetaObject::invokeMethod(objects, [objects, id] { objects->remove(id); });
    } else {
        published_->timers.erase(id);
    }
}

void TimersDBus::announce(int id, const QString& property, const QVariant& value) {
    onBusThread(published_, [id, property, value](TimerObjects& objects) {
        objects.announce(id, property, value);
    });
}

void publishTimers(TimerModel& first, TimerList& timers, const Actions& actions, QObject* owner) {
    QObject* host = TimerDBus::connection().objectRegisteredAt(busnames::objectPath());
    if (!host) return;  // no bus, which the timer has said already
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    new TimersDBus(first, timers, actions, host, owner);
}

#include "timersdbus.moc"
