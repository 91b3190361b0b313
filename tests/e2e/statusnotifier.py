#!/usr/bin/python3
"""A StatusNotifier tray for a private session bus, in two halves.

As a program it is the watcher that desktops run: it owns org.kde.StatusNotifierWatcher,
says a host is registered (so Qt programs put their icon on D-Bus instead of an XEmbed
tray), keeps the list of registered items and drops an item when its owner leaves the bus.
statusnotifier.py watcher FAULT is a watcher that shows nothing: "nohost" (no host is
registered, as a desktop's background daemon inside another desktop), "refuse" (every
RegisterStatusNotifierItem errors) or "silent" (it never answers one).

As a module it is the host side a test uses: StatusNotifierHost finds the item of a
process and reads what a tray would show (tool-tip, pictures, the dbusmenu menu) and
clicks it the way a tray does, one Activate call per click of the left button.
"""

import sys
import time

from gi.repository import Gio, GLib

import privatebus

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""


def shown_label(label):
    """What a tray shows for a dbusmenu label: "__" is an underscore, any other underscore
    is hidden (the first one marks the access key)."""
    return "_".join(part.replace("_", "") for part in label.split("__"))


# -- the watcher (runs as its own process) --------------------------------------------------
class Watcher:
    def __init__(self, connection, fault=None):
        self.connection = connection
        self.fault = fault
        self.unanswered = []  # kept, so that nothing answers them
        self.items = []  # "bus name/object path"
        info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
        connection.register_object(WATCHER_PATH, info, self.on_call, self.on_get, None)
        connection.signal_subscribe("org.freedesktop.DBus", "org.freedesktop.DBus",
                                    "NameOwnerChanged", "/org/freedesktop/DBus", None,
                                    Gio.DBusSignalFlags.NONE, self.on_owner_changed)

    def emit(self, name, args=None):
        self.connection.emit_signal(None, WATCHER_PATH, WATCHER, name, args)

    def on_call(self, connection, sender, path, interface, method, params, invocation):
        if method == "RegisterStatusNotifierItem" and self.fault == "refuse":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.Failed", "refused")
            return
        if method == "RegisterStatusNotifierItem" and self.fault == "silent":
            self.unanswered.append(invocation)
            return
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            # An item may name itself by bus name or by object path on its own connection.
            if service.startswith("/"):
                entry = sender + service
            else:
                entry = service + "/StatusNotifierItem"
            if entry not in self.items:
                self.items.append(entry)
                self.emit("StatusNotifierItemRegistered", GLib.Variant("(s)", (entry,)))
        elif method == "RegisterStatusNotifierHost":
            self.emit("StatusNotifierHostRegistered")
        invocation.return_value(None)

    def on_get(self, connection, sender, path, interface, prop):
        if prop == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", self.items)
        if prop == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", self.fault != "nohost")
        if prop == "ProtocolVersion":
            return GLib.Variant("i", 0)
        return None

    def on_owner_changed(self, connection, sender, path, interface, signal, params):
        name, _, new_owner = params.unpack()
        if new_owner:
            return
        for entry in [e for e in self.items if e.split("/", 1)[0] == name]:
            self.items.remove(entry)
            self.emit("StatusNotifierItemUnregistered", GLib.Variant("(s)", (entry,)))


# -- the host side (used by the tests) -------------------------------------------------------
class StatusNotifierHost:
    """What a tray reads from and sends to the items on the session bus at address."""

    def __init__(self, address):
        self.bus = privatebus.connect(address)

    def call(self, name, path, interface, method, args=None, reply=None, timeout=5000):
        result = self.bus.call_sync(name, path, interface, method, args,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, timeout, None)
        return result.unpack() if result is not None else None

    def watcher_ready(self):
        return privatebus.name_has_owner(self.bus, WATCHER)

    def items(self):
        return self.call(WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")),
                         "(v)")[0]

    def item_of(self, pid, timeout=15):
        """The registered item whose bus connection belongs to process pid, once there."""
        deadline = time.time() + timeout
        while True:
            for entry in self.items():
                name, path = entry.split("/", 1)
                try:
                    owner_pid = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                          "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                          GLib.Variant("(s)", (name,)), "(u)")[0]
                except GLib.Error:
                    continue
                if owner_pid == pid:
                    return StatusNotifierItem(self, name, "/" + path)
            if time.time() > deadline:
                raise RuntimeError("no StatusNotifier item of process %d registered" % pid)
            time.sleep(0.05)


class StatusNotifierItem:
    def __init__(self, host, name, path):
        self.host, self.name, self.path = host, name, path

    def prop(self, prop):
        return self.host.call(self.name, self.path, "org.freedesktop.DBus.Properties", "Get",
                              GLib.Variant("(ss)", (ITEM, prop)), "(v)")[0]

    def tooltip(self):
        """The tool-tip's title, the text a tray shows on hovering."""
        _icon, _pictures, title, _text = self.prop("ToolTip")
        return title

    def pictures(self):
        """The item's pictures as (width, height, rows of (r, g, b, a)), largest first."""
        out = []
        for width, height, data in self.prop("IconPixmap"):
            data = bytes(data)
            # ARGB, 32 bits a pixel in network byte order.
            rows = [[(data[i + 1], data[i + 2], data[i + 3], data[i])
                     for i in range(4 * width * y, 4 * width * (y + 1), 4)]
                    for y in range(height)]
            out.append((width, height, rows))
        return sorted(out, key=lambda p: -p[0])

    def picture(self, size):
        """The rows of the picture of exactly size x size pixels, or None."""
        for width, height, rows in self.pictures():
            if (width, height) == (size, size):
                return rows
        return None

    def activate(self, times=1, gap=0.08):
        """Clicks the icon as a tray does: one Activate per click; returns when the last call
        was sent (time.monotonic()) so callers can time what follows."""
        sent = None
        for i in range(times):
            if i:
                time.sleep(gap)
            sent = time.monotonic()
            self.host.call(self.name, self.path, ITEM, "Activate", GLib.Variant("(ii)", (0, 0)))
        return sent

    def menu(self):
        """The menu's entries from top to bottom as dicts: id, label (as sent), shown (as the
        tray shows it), enabled, separator."""
        menu_path = self.prop("Menu")
        _revision, layout = self.host.call(self.name, menu_path, MENU, "GetLayout",
                                           GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
        entries = []
        for child in layout[2]:
            ident, props, _children = child
            if not props.get("visible", True):
                continue
            entries.append({"id": ident, "label": props.get("label", ""),
                            "shown": shown_label(props.get("label", "")),
                            "enabled": props.get("enabled", True),
                            "separator": props.get("type") == "separator"})
        return entries

    def click_menu(self, label):
        """Picks the menu entry with this label, as the tray does when the user clicks it."""
        menu_path = self.prop("Menu")
        ident = next(e["id"] for e in self.menu() if e["label"] == label)
        self.host.call(self.name, menu_path, MENU, "Event",
                       GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)))


if __name__ == "__main__":
    if sys.argv[1:2] != ["watcher"]:
        sys.exit("usage: statusnotifier.py watcher [nohost|refuse|silent]")
    fault = sys.argv[2] if len(sys.argv) > 2 else None
    privatebus.serve(WATCHER, lambda connection: Watcher(connection, fault))
