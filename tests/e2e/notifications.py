#!/usr/bin/python3
"""A stand-in for the desktop's notification service on a private session bus.

As a program (notifications.py LOG [--no-actions] [--markup] [--fault=FAULT]) it owns
org.freedesktop.Notifications,
answers GetCapabilities ("body", "actions" unless told otherwise, "body-markup" if told so),
GetServerInformation
and CloseNotification, and records each Notify and CloseNotification as one JSON line in
LOG. A test makes it send ActionInvoked, as a desktop does when the user clicks, through
InvokeAction on its own control interface, and NotificationClosed through CloseByUser.
FAULT is how a broken desktop answers Notify: "error", "silent" (never), "late" (after
1.5 s, as a busy shell) or "vanish" (the service ends without answering).

As a module, NotificationLog reads what was recorded and asks for a click.
"""

import json
import os
import sys
import time

from gi.repository import Gio, GLib

import privatebus

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
CONTROL = "org.example.pendly.TestNotifications"

XML = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
  <interface name="org.example.pendly.TestNotifications">
    <method name="InvokeAction"><arg type="u" direction="in"/><arg type="s" direction="in"/></method>
    <method name="CloseByUser"><arg type="u" direction="in"/></method>
  </interface>
</node>"""


def hint_types(hints):
    """The D-Bus type of each hint in an a{sv} value."""
    types = {}
    for i in range(hints.n_children()):
        entry = hints.get_child_value(i)
        types[entry.get_child_value(0).get_string()] = \
            entry.get_child_value(1).get_variant().get_type_string()
    return types


class Service:
    def __init__(self, connection, log, actions, fault=None, markup=False):
        self.connection = connection
        self.fault = fault
        self.unanswered = []  # kept, so that nothing answers them
        self.log = log
        self.capabilities = (["body"] + (["actions"] if actions else [])
                             + (["body-markup"] if markup else []))
        self.next_id = 1
        for info in Gio.DBusNodeInfo.new_for_xml(XML).interfaces:
            connection.register_object(PATH, info, self.on_call, None, None)

    def on_call(self, connection, sender, path, interface, method, params, invocation):
        if method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (self.capabilities,)))
        elif method == "Notify":
            app, replaces, icon, summary, body, actions, hints, timeout = params.unpack()
            nid = replaces or self.next_id
            self.next_id += 1
            record = {"id": nid, "app": app, "replaces": replaces, "icon": icon,
                      "summary": summary, "body": body, "actions": actions,
                      "hints": {k: str(v) for k, v in hints.items()}, "timeout": timeout,
                      "hint_types": hint_types(params.get_child_value(6)),
                      "sender": sender, "time": time.time()}
            with open(self.log, "a") as out:
                out.write(json.dumps(record) + "\n")
            self.answer(invocation, nid)
        elif method == "CloseNotification":
            with open(self.log, "a") as out:
                out.write(json.dumps({"closed": params.unpack()[0], "time": time.time()}) + "\n")
            invocation.return_value(None)
        elif method == "GetServerInformation":
            invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "pendly", "1", "1.2")))
        elif method == "InvokeAction":
            nid, key = params.unpack()
            connection.emit_signal(None, PATH, NAME, "ActionInvoked",
                                   GLib.Variant("(us)", (nid, key)))
            invocation.return_value(None)
        elif method == "CloseByUser":
            (nid,) = params.unpack()
            connection.emit_signal(None, PATH, NAME, "NotificationClosed",
                                   GLib.Variant("(uu)", (nid, 2)))
            invocation.return_value(None)


    def answer(self, invocation, nid):
        reply = GLib.Variant("(u)", (nid,))
        if self.fault == "error":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.Failed", "broken")
        elif self.fault == "silent":
            self.unanswered.append(invocation)
        elif self.fault == "late":
            GLib.timeout_add(1500, lambda: invocation.return_value(reply) and False)
        elif self.fault == "vanish":
            self.connection.flush_sync(None)
            os._exit(0)
        else:
            invocation.return_value(reply)


class NotificationLog:
    """What the stand-in at the bus address recorded in log, and clicks on it."""

    def __init__(self, address, log):
        self.bus = privatebus.connect(address)
        self.log = log

    def ready(self):
        return privatebus.name_has_owner(self.bus, NAME)

    def _records(self):
        try:
            with open(self.log) as f:
                return [json.loads(line) for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def sent(self):
        """Every Notify so far, oldest first, as dictionaries."""
        return [r for r in self._records() if "closed" not in r]

    def closed(self):
        """The ids the program asked to close, in order."""
        return [r["closed"] for r in self._records() if "closed" in r]

    def wait_for(self, count, timeout=15):
        """The notifications once there are at least count of them."""
        deadline = time.time() + timeout
        while len(self.sent()) < count:
            if time.time() > deadline:
                raise AssertionError("%d notification(s) expected, got %r"
                                     % (count, self.sent()))
            time.sleep(0.05)
        return self.sent()

    def invoke(self, nid, key):
        """The user picks action key of notification nid."""
        self.bus.call_sync(NAME, PATH, CONTROL, "InvokeAction", GLib.Variant("(us)", (nid, key)),
                           None, Gio.DBusCallFlags.NONE, 5000, None)

    def close_by_user(self, nid):
        """The user closes notification nid (NotificationClosed, reason 2)."""
        self.bus.call_sync(NAME, PATH, CONTROL, "CloseByUser", GLib.Variant("(u)", (nid,)),
                           None, Gio.DBusCallFlags.NONE, 5000, None)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: notifications.py LOG [--no-actions] [--markup] [--fault=FAULT]")
    actions = "--no-actions" not in sys.argv[2:]
    markup = "--markup" in sys.argv[2:]
    fault = next((a.split("=", 1)[1] for a in sys.argv[2:] if a.startswith("--fault=")), None)
    privatebus.serve(NAME, lambda connection: Service(connection, sys.argv[1], actions, fault,
                                                      markup))
