// The main window's tray icon: its clicks, its hint and balloon, and the stopwatch picture.

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include "f_main.h"
#include "f_main/stopwatch.h"
#include "quorle/app_errors.h"

// The application's icon; a stopwatch at rest where the application has none.
QIcon Tform_main::applicationIcon() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        QImage picture;
        PaintStopwatch(picture, 32, 0, clBlack);
        icon = QIcon(QPixmap::fromImage(picture));
    }
    return icon;
}

void Tform_main::createTray() {
    TrayIcon_main = new QSystemTrayIcon(this);
    TrayIcon_main->setObjectName(QStringLiteral("TrayIcon_main"));
    TrayIcon_main->setToolTip(QStringLiteral("Timer is not active!"));
    TrayIcon_main->setContextMenu(PopupMenu_main);
    TrayIcon_main->setIcon(applicationIcon());
    // A left press that is the start of a double click must not open the menu: a single
    // click acts only once the double-click interval has passed without a second one.
    clickTimer_->setSingleShot(true);
    connect(clickTimer_, &QTimer::timeout, this,
            [this] { Guarded([this] { TrayIcon_mainClick(); }); });
    connect(TrayIcon_main, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    clickTimer_->start(QApplication::doubleClickInterval());
                } else if (reason == QSystemTrayIcon::DoubleClick) {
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
    PaintStopwatch(Bmp_Count, IconSize, aSec, aColor);
    // The tray redraws whatever it is handed; a picture it already shows is not handed over.
    if (Bmp_Count == shownPicture_) return;
    shownPicture_ = Bmp_Count.copy();
    Icon_Count = QIcon(QPixmap::fromImage(Bmp_Count));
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
