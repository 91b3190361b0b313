#pragma once

// The alarm's message on the desktop's notification service, where one runs: with
// "Restart", "Snooze 5 min" and a click on the message itself where the service shows
// actions. Only the latest alarm's message acts; a click on an older one is ignored. A kept
// message stays until the user closes it or takes an action.

#include <chrono>
#include <memory>

#include <QObject>

class DesktopNotifications;

class AlarmNotification : public QObject {
    Q_OBJECT
public:
    // appId names the launcher entry and its icon.
    AlarmNotification(std::unique_ptr<DesktopNotifications> service, QString appId,
                      QObject* parent = nullptr);
    ~AlarmNotification() override;

    // Sends the alarm's message when a service runs; false when none does, and the tray's
    // own message is left to show it. A timeout of 0 keeps it until dismissed.
    bool send(std::chrono::milliseconds timeout);
    // Takes the latest message away (the alarm was dismissed elsewhere).
    void close();

signals:
    void restartRequested();
    void snoozeRequested();
    void openRequested();
    // The user closed the latest message.
    void dismissed();

private:
    void onAction(uint id, const QString& key);
    void onClosed(uint id, uint reason);

    std::unique_ptr<DesktopNotifications> service_;
    QString appId_;
    // The latest alarm's message once the service has named it; 0 while it is on its way.
    uint latest_ = 0;
};
