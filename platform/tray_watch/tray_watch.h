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

    virtual bool available() const = 0;

signals:
    // A tray appeared, went away or another program took its place; bursts of changes
    // arrive as one, once the event loop is idle.
    void changed(bool available);
};
