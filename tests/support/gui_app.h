#pragma once

// QPainter on a QImage needs the GUI application object; tests make one on the offscreen
// platform the first time they need it and keep it for the whole run.

#include <QGuiApplication>

inline void EnsureGuiApplication() {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}
