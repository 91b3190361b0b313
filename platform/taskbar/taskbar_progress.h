#pragma once

// The program's progress where the desktop shows it at a glance: on Linux the dock or task
// manager entry of the launcher (the com.canonical.Unity.LauncherEntry protocol, which
// Plasma, Dash to Dock, Dash to Panel, Plank and Latte read), on Windows the window's
// task bar button (ITaskbarList3). What to show is decided by the caller; each call is
// passed on as it is, so the caller says only what changed.

#include <memory>

#include <QObject>
#include <QString>

class QWindow;

struct TaskbarProgressState {
    enum class Kind { None, Normal, Paused, Error };
    Kind kind = Kind::None;  // none: no progress shown
    double progress = 0;     // the elapsed share, 0..1
    bool urgent = false;     // the alarm waits to be seen
    int count = 0;           // counting timers, shown where above 1
    friend bool operator==(const TaskbarProgressState&, const TaskbarProgressState&) = default;
};

class TaskbarProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's own, for the launcher entry named desktopFileId ("<app id>.desktop");
    // where the desktop is told over the session bus, it is told from objectPath.
    static std::unique_ptr<TaskbarProgress> create(const QString& desktopFileId,
                                                   const QString& objectPath);

    // Shows state; window is the program's window, whose task bar button shows it where
    // the platform draws progress on buttons (none while the window is hidden).
    virtual void show(const TaskbarProgressState& state, QWindow* window) = 0;
};
