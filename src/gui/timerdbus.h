#pragma once

// The timer on the session bus, for scripts and desktop shortcuts: the first instance owns
// org.example.pendly and every one org.example.pendly.instance<PID>, each with the object
// /org/example/pendly and its interface org.example.pendly.Timer (Add, Start, Pause,
// Reset; Remaining and State, announced with PropertiesChanged).

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class MainWindow;
class QTimer;

class TimerDBus : public QObject {
    Q_OBJECT
public:
    explicit TimerDBus(MainWindow& window, QObject* parent = nullptr);

    // Registers the object and the names on the session bus. Without a bus, says so on one
    // line of stderr and leaves the program as it is.
    bool registerOnSessionBus();

    // What the properties read: whole seconds left as the hint rounds them, and
    // "inactive", "active" or "alarm".
    uint remaining() const;
    QString state() const;

    // The methods; an error is an empty text, or the D-Bus error's message.
    QString add(uint seconds);
    void start();
    void pause();
    void reset();

    static QString serviceName();
    static QString instanceName(qint64 pid);

private:
    void onHintChanged();
    void announce();

    MainWindow& window_;
    QTimer* throttle_;
    QElapsedTimer sinceRemaining_;
    QString shownState_;
    uint shownRemaining_ = 0;
    bool registered_ = false;
};
