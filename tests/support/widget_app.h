#pragma once

// The widget tests' application, made on first use and kept for the whole run: windows
// closing must not end it, as the program's tray keeps it going.

#include <QApplication>

inline QApplication& WidgetApplication() {
    static int argc = 1;
    static char name[] = "quorle";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *instance;
}
