#pragma once

// Finding a window's parts by their object names, as a user-facing tool would.

#include <stdexcept>
#include <string>

#include <QObject>
#include <QString>

// The child of root named name; a missing one fails the test that asked for it.
template <class T>
T* FindChild(const QObject& root, const char* name) {
    T* child = root.findChild<T*>(QString::fromLatin1(name));
    if (!child) {
        throw std::runtime_error(root.objectName().toStdString() + " has no child named " + name);
    }
    return child;
}
