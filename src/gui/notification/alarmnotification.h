#pragma once

// The alarm's message on the desktop's notification service, where one runs: with
// "Restart", "Snooze 5 min" and a click on the message itself where the service shows
// actions. Each alarm's message acts once at most and not after it was closed; a newer
// alarm's message takes the place of the older one, whose clicks are ignored. A kept
// message stays until the user closes it or takes an action.

#include <chrono>
#include <memory>

#include <QObject>
#include <QString>

class DesktopNotifications;
class QTimer;

class AlarmNotification : public QObject {
    Q_OBJECT
public:
    // appId names the launcher entry and its icon. answerBound is how long the service has
    // to take a message before answered(false).
    AlarmNotification(std::unique_ptr<DesktopNotifications> service, QString appId,
                      QObject* parent = nullptr,
                      std::chrono::milliseconds answerBound = std::chrono::seconds(1));
    ~AlarmNotification() override;

    // Sends the alarm's message; answered tells, once, whether the service took it within
    // the answer bound: false when no service runs, it errors or it is slower, and the
    // caller shows the message another way. A late answer still makes the message's
    // actions work. A timeout of 0 keeps it until dismissed. The alarm of a preset says
    // "Time is up!" as its title and the preset's name as its text; any other is titled
    // with the program's name and says "Time is up!".
    void send(std::chrono::milliseconds timeout, const QString& presetName = {});
    // Takes the latest message away (the alarm was dismissed elsewhere).
    void close();

signals:
    // The answer to the latest send().
    void answered(bool shown);
    void restartRequested();
    void snoozeRequested();
    void openRequested();
    // The user closed the latest message.
    void dismissed();
    // The service went away while the latest message was on the screen, taking it along.
    void lost();

private:
    void onAction(uint id, const QString& key);
    void onClosed(uint id, uint reason);
    void onVanished();
    // The answer for the message awaited, if it is that one.
    void answer(quint64 message, bool shown);

    std::unique_ptr<DesktopNotifications> service_;
    QString appId_;
    std::chrono::milliseconds answerBound_;
    // The latest alarm's message: its number with the service, the service's id once
    // known (0 before), whether it has acted or been closed, and whether it is gone.
    quint64 latest_ = 0;
    uint latestId_ = 0;
    bool spent_ = false;
    bool gone_ = false;
    bool closeWhenSent_ = false;  // close() came before the service's id for the latest
    quint64 awaited_ = 0;         // the message whose answer is still to be told, 0 for none
    QTimer* answerTimer_;
};
