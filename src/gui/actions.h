#pragma once

// The program's commands, one QAction each, shared by the tray menu, the window's buttons
// and its context menu, so that captions and availability agree everywhere.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

class Actions : public QObject {
    Q_OBJECT
public:
    explicit Actions(QObject* parent);

    QAction* setup;
    QAction* add1Minute;
    QAction* add10Minutes;
    QAction* add1Hour;
    QAction* pause;
    QAction* start;
    QAction* reset;
    QAction* about;
    QAction* contents;
    QAction* quit;

    // The tray's menu: Setup..., the three Set/add, Pause and Start, About... and
    // Contents..., E&xit, in groups.
    QMenu* createMenu(QWidget* parent) const;
};
