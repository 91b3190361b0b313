// The main window's tray icon: its clicks, its hint and balloon, and the stopwatch picture.

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTimer>

#include "f_main.h"
#include "f_main/stopwatch.h"
#include "f_main/tray_picture.h"
#include "quorle/app_errors.h"

// The application's icon; a stopwatch at rest where the application has none.
QIcon Tform_main::applicationIcon() {
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? QIcon(QPixmap::fromImage(AppIconImage(32))) : icon;
}

void Tform_main::createTray() {
    TrayIcon_main = new QSystemTrayIcon(this);
    TrayIcon_main->setObjectName(QStringLiteral("TrayIcon_main"));
    TrayIcon_main->setToolTip(QStringLiteral("Timer is not active!"));
    TrayIcon_main->setContextMenu(PopupMenu_main);
    TrayIcon_main->setIcon(applicationIcon());
    // A click that may be the first of a double click must not open the menu: a single
    // click acts only once the double-click interval has passed without a second one. An
    // XEmbed tray reports the double click itself; a StatusNotifier tray only reports each
    // click, so a second click within the interval is the double click there.
    clickTimer_->setObjectName(QStringLiteral("clickTimer"));
    clickTimer_->setSingleShot(true);
    connect(clickTimer_, &QTimer::timeout, this,
            [this] { Guarded([this] { TrayIcon_mainClick(); }); });
    connect(TrayIcon_main, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !clickTimer_->isActive()) {
                    clickTimer_->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
                } else if (reason == QSystemTrayIcon::Trigger ||
                           reason == QSystemTrayIcon::DoubleClick) {
                    clickTimer_->stop();
                    Guarded([this] { TrayIcon_mainDblClick(); });
                }
            });
    TrayIcon_main->setVisible(true);
}

void Tform_main::TrayIcon_mainClick() {
    if (isVisible()) {
        raise();
        activateWindow();
        setNormalState();
    } else {
        PopupMenu_main->popup(QCursor::pos());
    }
}

void Tform_main::TrayIcon_mainDblClick() {
    // A menu opened by an earlier click gives way to the window.
    PopupMenu_main->hide();
    raise();
    setNormalState();
    show();
    activateWindow();
}

void Tform_main::SetHint(const std::string& hint) {
    const QString text = QString::fromStdString(hint);
    if (TrayIcon_main->toolTip() == text) return;
    TrayIcon_main->setToolTip(text);
    ++TrayHintUpdates;
}

void Tform_main::DrawIcon(double aSec, TColor aColor) {
    // IconSize is in logical pixels; on a high-density screen the stopwatch is drawn at the
    // screen's own pixels rather than scaled up from the logical size.
    const qreal ratio = std::max<qreal>(1, qApp->devicePixelRatio());
    PaintStopwatch(Bmp_Count, qRound(IconSize * ratio), aSec, aColor);
    // The tray redraws whatever it is handed; a picture it already shows is not handed over.
    // The drawing leaves a picture that already holds the asked stopwatch untouched, so an
    // unchanged cache key is an unchanged picture.
    if (Bmp_Count.cacheKey() == shownPicture_) return;
    shownPicture_ = Bmp_Count.cacheKey();
    QPixmap picture = QPixmap::fromImage(Bmp_Count);
    picture.setDevicePixelRatio(ratio);
    Icon_Count = TrayPictureIcon(picture);
    TrayIcon_main->setIcon(Icon_Count);
    ++TrayIconUpdates;
}

void Tform_main::SetBalloonHint(const std::string& text) {
    BalloonHint = QString::fromStdString(text);
}

void Tform_main::SetBalloonTimeout(int milliseconds) { BalloonTimeout = milliseconds; }

void Tform_main::ShowBalloonHint() {
    const QString title = QStringLiteral("Pendly");
    TrayIcon_main->showMessage(title, BalloonHint, QSystemTrayIcon::Information, BalloonTimeout);
    emit balloonShown(title, BalloonHint, BalloonTimeout);
}
