#pragma once

// Who the program is on the session bus: its well-known name (the application id), the one
// object at the id as a path, and the interfaces that object carries, with the
// introspection data QtDBus exports for them. Scripts, launchers and the tests rely on
// every name here.

#include <QString>

// The interfaces, as literals for Q_CLASSINFO.
#define QUORLE_TIMER_INTERFACE QUORLE_APP_ID ".Timer"
#define QUORLE_TIMERS_INTERFACE QUORLE_APP_ID ".Timers"
#define QUORLE_OBJECT_MANAGER_INTERFACE "org.freedesktop.DBus.ObjectManager"
#define QUORLE_APPLICATION_INTERFACE "org.freedesktop.Application"

// Remaining changes continuously and is never announced: a reader computes it from
// Deadline. Presets are read on demand. The added timers' objects carry the same
// interface with their Name as well.
#define QUORLE_TIMER_INTROSPECTION QUORLE_TIMER_INTROSPECTION_WITH("")
#define QUORLE_ADDED_TIMER_INTROSPECTION                                               \
    QUORLE_TIMER_INTROSPECTION_WITH(                                                   \
        "    <property name=\"Name\" type=\"s\" access=\"read\">\n"                    \
        "      <annotation name=\"org.freedesktop.DBus.Property.EmitsChangedSignal\" " \
        "value=\"const\"/>\n"                                                          \
        "    </property>\n")
#define QUORLE_TIMER_INTROSPECTION_WITH(properties)                                \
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
    "    </property>\n" properties                                                 \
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

// The timers added beside the first one: each at its own object under the first one's,
// announced by the object manager there.
#define QUORLE_TIMERS_INTROSPECTION                               \
    "  <interface name=\"" QUORLE_TIMERS_INTERFACE                \
    "\">\n"                                                       \
    "    <method name=\"Add\">\n"                                 \
    "      <arg name=\"name\" type=\"s\" direction=\"in\"/>\n"    \
    "      <arg name=\"seconds\" type=\"x\" direction=\"in\"/>\n" \
    "      <arg name=\"timer\" type=\"o\" direction=\"out\"/>\n"  \
    "    </method>\n"                                             \
    "    <method name=\"Remove\">\n"                              \
    "      <arg name=\"timer\" type=\"o\" direction=\"in\"/>\n"   \
    "    </method>\n"                                             \
    "  </interface>\n"

#define QUORLE_OBJECT_MANAGER_INTROSPECTION                                    \
    "  <interface name=\"" QUORLE_OBJECT_MANAGER_INTERFACE                     \
    "\">\n"                                                                    \
    "    <method name=\"GetManagedObjects\">\n"                                \
    "      <arg name=\"objects\" type=\"a{oa{sa{sv}}}\" direction=\"out\"/>\n" \
    "    </method>\n"                                                          \
    "    <signal name=\"InterfacesAdded\">\n"                                  \
    "      <arg name=\"object\" type=\"o\"/>\n"                                \
    "      <arg name=\"interfaces\" type=\"a{sa{sv}}\"/>\n"                    \
    "    </signal>\n"                                                          \
    "    <signal name=\"InterfacesRemoved\">\n"                                \
    "      <arg name=\"object\" type=\"o\"/>\n"                                \
    "      <arg name=\"interfaces\" type=\"as\"/>\n"                           \
    "    </signal>\n"                                                          \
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
// An added timer's object, by its number in the timer list.
inline QString timerPath(int id) {
    return objectPath() + QStringLiteral("/timers/") + QString::number(id);
}
// The number in an added timer's path; 0 for any other path.
inline int timerId(const QString& path) {
    const QString prefix = objectPath() + QStringLiteral("/timers/");
    if (!path.startsWith(prefix)) return 0;
    bool read = false;
    const int id = QStringView(path).mid(prefix.size()).toInt(&read);
    return read && id > 0 && timerPath(id) == path ? id : 0;
}

}  // namespace busnames
