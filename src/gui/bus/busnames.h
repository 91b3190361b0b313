#pragma once

// Who the program is on the session bus: its well-known name (the application id), the one
// object at the id as a path, and the interfaces that object carries, with the
// introspection data QtDBus exports for them. Scripts, launchers and the tests rely on
// every name here.

#include <QString>

// The interfaces, as literals for Q_CLASSINFO.
#define QUORLE_TIMER_INTERFACE QUORLE_APP_ID ".Timer"
#define QUORLE_APPLICATION_INTERFACE "org.freedesktop.Application"

// Remaining changes continuously and is never announced: a reader computes it from
// Deadline. Presets are read on demand.
#define QUORLE_TIMER_INTROSPECTION                                                 \
    "  <interface name=\"" QUORLE_TIMER_INTERFACE                                  \
    "\">\n"                                                                        \
    "    <property name=\"Remaining\" type=\"u\" access=\"read\">\n"               \
    "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" " \
    "value=\"false\"/>\n"                                                          \
    "    </property>\n"                                                            \
    "    <property name=\"State\" type=\"s\" access=\"read\"/>\n"                  \
    "    <property name=\"Deadline\" type=\"x\" access=\"read\"/>\n"               \
    "    <property name=\"Presets\" type=\"as\" access=\"read\">\n"                \
    "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" " \
    "value=\"false\"/>\n"                                                          \
    "    </property>\n"                                                            \
    "    <method name=\"Add\">\n"                                                  \
    "      <arg name=\"seconds\" type=\"u\" direction=\"in\"/>\n"                  \
    "    </method>\n"                                                              \
    "    <method name=\"Start\"/>\n"                                               \
    "    <method name=\"Pause\"/>\n"                                               \
    "    <method name=\"Reset\"/>\n"                                               \
    "    <method name=\"StartPreset\">\n"                                          \
    "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"                     \
    "    </method>\n"                                                              \
    "    <method name=\"StartText\">\n"                                            \
    "      <arg name=\"text\" type=\"s\" direction=\"in\"/>\n"                     \
    "    </method>\n"                                                              \
    "  </interface>\n"

#define QUORLE_APPLICATION_INTROSPECTION                                    \
    "  <interface name=\"" QUORLE_APPLICATION_INTERFACE                     \
    "\">\n"                                                                 \
    "    <method name=\"Activate\">\n"                                      \
    "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n" \
    "    </method>\n"                                                       \
    "    <method name=\"Open\">\n"                                          \
    "      <arg name=\"uris\" type=\"as\" direction=\"in\"/>\n"             \
    "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n" \
    "    </method>\n"                                                       \
    "    <method name=\"ActivateAction\">\n"                                \
    "      <arg name=\"action_name\" type=\"s\" direction=\"in\"/>\n"       \
    "      <arg name=\"parameter\" type=\"av\" direction=\"in\"/>\n"        \
    "      <arg name=\"platform_data\" type=\"a{sv}\" direction=\"in\"/>\n" \
    "    </method>\n"                                                       \
    "  </interface>\n"

namespace busnames {

// The first instance's name; later ones queue for it.
inline QString service() { return QStringLiteral(QUORLE_APP_ID); }
// Every instance's own name.
inline QString instance(qint64 pid) {
    return service() + QStringLiteral(".instance") + QString::number(pid);
}
// The desktop finds the object at the application id's path.
inline QString objectPath() {
    return QLatin1Char('/') +
           QStringLiteral(QUORLE_APP_ID).replace(QLatin1Char('.'), QLatin1Char('/'));
}

}  // namespace busnames
