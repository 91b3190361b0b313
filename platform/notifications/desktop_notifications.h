#pragma once

// The desktop's notification service (org.freedesktop.Notifications on the session bus):
// a message with optional actions, and word of the action the user picked. Where there is
// no such service (and on Windows, whose tray balloon is the system's notification)
// available() is false and nothing is sent.

#include <memory>

#include <QList>
#include <QObject>
#include <QString>

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    struct Action {
        QString key;  // "default" is a click on the notification itself
        QString label;
    };
    struct Message {
        QString appName;
        QString iconName;      // the launcher's icon name
        QString desktopEntry;  // the launcher's name without ".desktop"
        QString summary;
        QString body;  // plain text, escaped where the service reads markup
        int timeoutMs = -1;
        // Kept until the user acts: critical urgency and resident, so that the service
        // neither lets it expire nor drops it when an action is taken.
        bool kept = false;
        QList<Action> actions;  // sent only where the service lists "actions"
        uint replacesId = 0;    // the service's id of a message this one takes the place of
    };

    using QObject::QObject;

    // The platform's own: the session bus's service on Linux, none elsewhere.
    static std::unique_ptr<DesktopNotifications> create(QObject* parent = nullptr);

    // Whether a service is there to show a message now.
    virtual bool available() const = 0;
    // Sends the message without waiting for the service and returns its number here. The
    // service's id for it arrives with sent() however late the answer comes (within a
    // minute), or failed() when the service errors, vanishes or never answers.
    virtual quint64 notify(const Message& message) = 0;
    // Takes message id off the screen, without waiting for the service.
    virtual void close(uint id) = 0;

signals:
    void sent(quint64 message, uint id);
    void failed(quint64 message);
    void actionInvoked(uint id, const QString& key);
    // The service took message id away: 1 expired, 2 the user closed it, 3 close().
    void closed(uint id, uint reason);
    // The service left (it ended, crashed or another took its name): every message it
    // showed went with it.
    void vanished();
};
