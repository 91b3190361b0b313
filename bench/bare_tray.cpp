// The least a Qt tray timer can be: one tray icon with a 32 x 32 picture, a one-entry menu
// and a tool-tip that counts down once a second. The side-by-side benchmark measures the
// program against it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap picture(32, 32);
    picture.fill(Qt::darkGray);
    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Quit")), &QAction::triggered, &app,
                     &QCoreApplication::quit);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.setContextMenu(&menu);

    int left = 300;
    tray.setToolTip(QString::number(left));
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { tray.setToolTip(QString::number(--left)); });
    tick.start(1000);
    tray.show();
    return QApplication::exec();
}
