#pragma once

// The timer on the session bus, for scripts, shortcuts and panel applets: the first
// instance owns the application id's name and every one <app id>.instance<PID>, each with
// the object /<app id as a path> and its interface <app id>.Timer (Add, Start, Pause, Reset,
// StartPreset; State and Deadline announced with PropertiesChanged, Remaining and Presets
// read on demand).
//
// The bus is answered from a thread of its own, within a second even while the alarm's
// sound holds the window up: the methods below run on the window's thread, in the order
// the calls came, as soon as it is free. A call answers with their result when they ran
// within half a second, and as taken otherwise; past a bounded queue it is refused. After
// the session bus goes away and comes back, the object and names are registered again.

#include <functional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>

#include "core/countdown.h"

class Actions;
class BusLink;
class QDBusMessage;
class QThread;
class TimerModel;

class TimerDBus : public QObject {
    Q_OBJECT
public:
    // Start, Pause and Reset act as the menu's commands do.
    TimerDBus(TimerModel& model, const Actions& actions, QObject* parent = nullptr);
    ~TimerDBus() override;

    // Registers the object and the names on the session bus. Without a bus, says so on one
    // line of stderr and leaves the program as it is.
    bool registerOnSessionBus();

    // "inactive", "active" or "alarm" (the properties are read on the bus's thread from
    // what the model last published: State, Deadline, the span, the presets' names).
    QString state() const;
    // The presets' names in order.
    QStringList presets() const;

    // The methods; an error is an empty text, or the D-Bus error's message.
    QString add(uint seconds);
    void start();
    void pause();
    void reset();
    // Starts the preset of that name anew; an unknown name changes nothing.
    QString startPreset(const QString& name);
    // Reads text as the typed time does and starts it anew; why not when it does not read.
    QString startText(const QString& text);

    // Any command over the bus shows that the user has seen the alarm, even one that finds
    // nothing to do in it (Start, Add(0)); a refused one changes nothing.
    void dismissAlarm();

    // The verbs above on any timer, for the added timers' objects too.
    static QString add(TimerModel& model, uint seconds);
    static QString startPreset(TimerModel& model, const QString& name);
    static QString startText(TimerModel& model, const QString& text);
    // What State reads for a state.
    static QString stateName(CountdownState state);
    // What Remaining reads: the whole seconds left now as the hint rounds them (a running
    // span counts on without the window's thread).
    static uint remaining(CountdownTime time, const Clock& clock);

    // For other interfaces on the timer's object (host), on its thread: one command for the
    // window's thread in the queue of the timer's own, answered as the timer's are (its
    // error text as InvalidArgs, as taken past half a second, refused past the bound).
    static void command(QObject* host, const QDBusMessage& message,
                        std::function<QString(TimerDBus&)> work);
    // On host's thread: object at path beneath the timer's object, on the connection of
    // the moment and again after the bus came back; a null object takes the path away.
    static void exportBeneath(QObject* host, const QString& path, QObject* object);

    // For other interfaces on the timer's object (host): hands work to the window's thread
    // behind the commands before it, without waiting for it, within the same bound. Past
    // the bound the call is answered with the refusal here and false returned.
    static bool post(QObject* host, const QDBusMessage& message,
                     std::function<void(TimerDBus&)> work);

    // An argument as an error repeats it: at most 100 characters, then an ellipsis.
    static QString quoted(const QString& text);

    // The connection the timer is on now (its own, made anew after the bus came back);
    // not connected when there is none.
    static QDBusConnection connection();

private:
    void announce(const QString& property, const QVariant& value);

    TimerModel& model_;
    const Actions& actions_;
    CountdownState announcedState_ = CountdownState::Inactive;
    QThread* thread_;
    BusLink* link_;  // lives on thread_
};
