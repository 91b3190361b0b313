#pragma once

// The timer on the session bus, for scripts, shortcuts and panel applets: the first
// instance owns the application id's name and every one <app id>.instance<PID>, each with
// the object /<app id as a path> and its interface <app id>.Timer (Add, Start, Pause, Reset,
// StartPreset; State and Deadline announced with PropertiesChanged, Remaining and Presets
// read on demand).

#include <QObject>
#include <QString>
#include <QStringList>

class TimerModel;

class TimerDBus : public QObject {
    Q_OBJECT
public:
    explicit TimerDBus(TimerModel& model, QObject* parent = nullptr);

    // Registers the object and the names on the session bus. Without a bus, says so on one
    // line of stderr and leaves the program as it is.
    bool registerOnSessionBus();

    // What the properties read: whole seconds left as the hint rounds them, "inactive",
    // "active" or "alarm", and when a running countdown ends (microseconds since the Unix
    // epoch, 0 when none runs).
    uint remaining() const;
    QString state() const;
    qint64 deadline() const;
    // The presets' names in order.
    QStringList presets() const;

    // The methods; an error is an empty text, or the D-Bus error's message.
    QString add(uint seconds);
    void start();
    void pause();
    void reset();
    // Starts the preset of that name anew; an unknown name changes nothing.
    QString startPreset(const QString& name);

    static QString serviceName();
    static QString instanceName(qint64 pid);

private:
    void announce(const QString& property, const QVariant& value);

    TimerModel& model_;
    bool registered_ = false;
};
