#pragma once

// Whether the desktop has a notification area (an XEmbed tray or a StatusNotifier watcher),
// and word whenever one appears, goes away or is replaced, from the desktop's own signals.
// Windows always has one.

#include <memory>

#include <QObject>

class TrayWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's own: X11 and the session bus on Linux, always there on Windows.
    static std::unique_ptr<TrayWatch> create(QObject* parent = nullptr);

    // Whether there is a tray this process's icons can show in. Qt settles on one tray
    // protocol for the whole process when it makes its first tray icon (StatusNotifier
    // where a watcher runs then, XEmbed otherwise), and the program makes that icon as soon
    // as a tray exists: so the first tray seen settles the protocol, and from then on only a
    // tray of that protocol counts, so that no window hides behind an icon no tray shows.
    virtual bool available() const = 0;

signals:
    // A tray appeared, went away or another program took its place; bursts of changes
    // arrive as one, once the event loop is idle.
    void changed(bool available);
};
