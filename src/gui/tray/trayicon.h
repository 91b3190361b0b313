#pragma once

// The tray icon: the stopwatch picture, the hint, the alarm's message, and clicks told
// apart from double clicks on either kind of tray.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>

#include "core/countdown.h"
#include "gui/common/hinttext.h"
#include "gui/tray/stopwatch.h"

class QMenu;
class TimerList;
class QSystemTrayIcon;
class QTimer;
class TrayPictureScaler;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    // Without create the icon is made only by recreate(): Qt picks the tray protocol once,
    // when the first icon is made, so where there is no tray yet it waits for one.
    TrayIcon(QMenu* menu, QObject* parent, bool create = true);

    void setVisible(bool visible);
    // Makes the icon anew with the same picture, hint and menu, for a tray that appeared.
    void recreate();
    // The countdown at time: the hint as the tooltip and the stopwatch at iconSize logical
    // pixels, its hand at the time left and its dial red in the alarm.
    void showTime(const CountdownTime& time, int iconSize);
    // With timers added beside the first: the first one's hint, then a line for each of
    // them, soonest first; the stopwatch shows the timer that ends soonest among those
    // counting (the first when none counts), red while any alarm waits. timersChanged takes
    // what the added timers show when one of them changed; showTimers draws with the first
    // timer at time.
    void timersChanged(const TimerList& timers);
    void showTimers(const CountdownTime& first, int iconSize);
    // The tooltip; an unchanged one is not handed to the tray again.
    void setHint(const QString& hint);
    // Draws the stopwatch at iconSize logical pixels (the screen's own pixels on a dense
    // screen) and hands it to the tray when it differs from what the tray shows.
    void drawStopwatch(int iconSize, double secondsLeft, QRgb dial);
    // The balloon; its click or its close box tells messageDismissed.
    void showMessage(const QString& title, const QString& text, int timeoutMs);
    // Whether the balloon shows without the desktop's notification service: Qt draws it
    // beside an XEmbed icon, while a StatusNotifier tray's balloon is a message to that
    // service.
    bool showsOwnBalloon() const;

    // The picture last drawn, and how often the tray was handed a new picture or hint.
    const QImage& picture() const { return picture_; }
    int pictureUpdates() const { return pictureUpdates_; }
    int hintUpdates() const { return hintUpdates_; }

    // The icon the tray shows before the first picture: the application's own.
    static QIcon applicationIcon();

signals:
    // A single click, once the double-click interval has passed without a second one.
    void clicked();
    void doubleClicked();
    void messageShown(const QString& title, const QString& text, int timeoutMs);
    // The user clicked the balloon or its close box (not: it timed out).
    void messageDismissed();

private:
    QSystemTrayIcon* createIcon();

    QMenu* menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QTimer* clickTimer_;
    QString hint_;
    // The added timers as last taken: their lines and their hints, the soonest of them
    // counting, whether one is in its alarm.
    struct TimerLine {
        QString name;
        Hint hint;
        QString text;
    };
    QString timerLines_;
    std::vector<TimerLine> timerHints_;
    std::optional<CountdownTime> soonestTimer_;
    bool timerAlarm_ = false;
    std::optional<Hint> shownHint_;  // what hint_ says, once the time was shown
    QIcon shownIcon_;                // what the tray shows, or would
    bool visible_ = false;
    Stopwatch stopwatch_;
    std::shared_ptr<TrayPictureScaler> scaler_;
    QImage picture_;
    qint64 shownPicture_ = 0;  // cache key of the picture the tray was handed last
    int pictureUpdates_ = 0;
    int hintUpdates_ = 0;
};
