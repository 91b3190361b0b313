#include "gui/tray/trayicon.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTimer>

#include "gui/common/appicon.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "gui/tray/stopwatch.h"
#include "gui/tray/traypicture.h"

QIcon TrayIcon::applicationIcon() { return appIcon(); }

TrayIcon::TrayIcon(QMenu* menu, QObject* parent, bool create)
    : QObject(parent),
      menu_(menu),
      clickTimer_(new QTimer(this)),
      hint_(tr("Timer is not active!")),
      shownIcon_(applicationIcon()) {
    // What the drawing needs exists from the start, so that an error before the first
    // picture still leaves a working picture of the default size.
    scaler_ = std::make_shared<TrayPictureScaler>();
    picture_ = QImage(32, 32, QImage::Format_RGB888);
    picture_.fill(Qt::black);
    // A click that may be the first of a double click must not open the menu: a single
    // click acts only once the double-click interval has passed without a second one. An
    // XEmbed tray reports the double click itself; a StatusNotifier tray only reports each
    // click, so a second click within the interval is the double click there.
    clickTimer_->setObjectName(QStringLiteral("clickTimer"));
    clickTimer_->setSingleShot(true);
    connect(clickTimer_, &QTimer::timeout, this, &TrayIcon::clicked);
    if (create) icon_ = createIcon();
}

QSystemTrayIcon* TrayIcon::createIcon() {
    auto* icon = new QSystemTrayIcon(this);
    icon->setObjectName(QStringLiteral("trayIcon"));
    icon->setToolTip(hint_);
    icon->setContextMenu(menu_);
    icon->setIcon(shownIcon_);
    connect(icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !clickTimer_->isActive()) {
                    clickTimer_->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
                } else if (reason == QSystemTrayIcon::Trigger ||
                           reason == QSystemTrayIcon::DoubleClick) {
                    clickTimer_->stop();
                    emit doubleClicked();
                }
            });
    connect(icon, &QSystemTrayIcon::messageClicked, this, &TrayIcon::messageDismissed);
    return icon;
}

void TrayIcon::recreate() {
    // The old icon leaves first, so that a tray never holds two.
    if (icon_) icon_->setVisible(false);
    delete icon_;
    icon_ = createIcon();
    icon_->setVisible(visible_);
}

void TrayIcon::setVisible(bool visible) {
    visible_ = visible;
    if (icon_) icon_->setVisible(visible);
}

void TrayIcon::showTime(const CountdownTime& time, int iconSize) {
    // Five refreshes a second, one new second: the words are made only for a new one.
    const Hint hint = hintOf(time);
    if (hint != shownHint_) {
        shownHint_ = hint;
        setHint(hintText(hint));
    }
    const double secondsLeft = time.spanShown() ? static_cast<double>(time.left.count()) / 1000 : 0;
    drawStopwatch(iconSize, secondsLeft, time.state == CountdownState::Alarm ? kRed : kBlack);
}

void TrayIcon::timersChanged(const TimerList& timers) {
    soonestTimer_.reset();
    timerAlarm_ = false;
    const std::vector<const TimerList::Timer*> order = timers.soonestFirst();
    bool changed = order.size() != timerHints_.size();
    if (changed) {
        // The hint is made again at the next showing, with the lines or without any.
        shownHint_.reset();
        timerHints_.resize(order.size());
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const CountdownTime& time = order[i]->model->time();
        if (time.state == CountdownState::Alarm) timerAlarm_ = true;
        if (time.state == CountdownState::Active && !soonestTimer_) soonestTimer_ = time;
        // Each timer's line changes once a second, each at its own moment: only the line
        // that changed is worded again.
        TimerLine& line = timerHints_[i];
        const Hint hint = hintOf(time);
        if (line.hint == hint && line.name == order[i]->name && !line.text.isEmpty()) continue;
        line.name = order[i]->name;
        line.hint = hint;
        line.text = timerLine(line.name, hint);
        changed = true;
    }
    if (!changed) return;
    shownHint_.reset();
    timerLines_.clear();
    for (const TimerLine& line : timerHints_) {
        timerLines_ += QLatin1Char('\n');
        timerLines_ += line.text;
    }
}

void TrayIcon::showTimers(const CountdownTime& first, int iconSize) {
    if (timerHints_.empty()) {
        showTime(first, iconSize);
        return;
    }
    const Hint hint = hintOf(first);
    if (hint != shownHint_) {
        shownHint_ = hint;
        setHint(hintText(hint) + timerLines_);
    }
    const CountdownTime& shown =
        soonestTimer_ && (first.state != CountdownState::Active || soonestTimer_->end < first.end)
            ? *soonestTimer_
            : first;
    const double secondsLeft =
        shown.spanShown() ? static_cast<double>(shown.left.count()) / 1000 : 0;
    const bool alarm = timerAlarm_ || first.state == CountdownState::Alarm;
    drawStopwatch(iconSize, secondsLeft, alarm ? kRed : kBlack);
}

void TrayIcon::setHint(const QString& hint) {
    if (hint_ == hint) return;
    hint_ = hint;
    if (icon_) icon_->setToolTip(hint);
    ++hintUpdates_;
}

void TrayIcon::drawStopwatch(int iconSize, double secondsLeft, QRgb dial) {
    // iconSize is in logical pixels; on a high-density screen the stopwatch is drawn at the
    // screen's own pixels rather than scaled up from the logical size.
    const qreal ratio = std::max<qreal>(1, qApp->devicePixelRatio());
    stopwatch_.paint(picture_, qRound(iconSize * ratio), secondsLeft, dial);
    // The tray redraws whatever it is handed; a picture it already shows is not handed over.
    // The drawing leaves a picture that already holds the asked stopwatch untouched, so an
    // unchanged cache key is an unchanged picture.
    if (picture_.cacheKey() == shownPicture_) return;
    shownPicture_ = picture_.cacheKey();
    QImage picture = picture_;
    picture.setDevicePixelRatio(ratio);
    shownIcon_ = trayPictureIcon(picture, scaler_);
    if (icon_) icon_->setIcon(shownIcon_);
    ++pictureUpdates_;
}

void TrayIcon::showMessage(const QString& title, const QString& text, int timeoutMs) {
    if (icon_) icon_->showMessage(title, text, QSystemTrayIcon::Information, timeoutMs);
    // On an XEmbed tray Qt draws the balloon itself, and its close box only closes it: a
    // press on that box is the user's answer as much as a click on the text. Elsewhere the
    // desktop draws it and no such widget exists.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits("QBalloonTip")) continue;
        if (auto* box = window->findChild<QAbstractButton*>())
            connect(box, &QAbstractButton::clicked, this, &TrayIcon::messageDismissed,
                    Qt::UniqueConnection);
    }
    emit messageShown(title, text, timeoutMs);
}

bool TrayIcon::showsOwnBalloon() const {
    if (!icon_ || !icon_->isVisible()) return false;
    // Qt's XEmbed icon is a widget of its own; a StatusNotifier item is none.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* w) { return w->inherits("QSystemTrayIconSys"); });
}
