#!/usr/bin/python3
"""Started and reached by the session bus, as the desktop does it. The program is installed
with `cmake --install --prefix` into a temporary folder whose service file the test's bus
reads. A script's call when no Pendly runs starts the installed one and is answered by it;
org.freedesktop.Application's Activate (what a launcher entry with DBusActivatable calls)
shows the running one's window as a double click on its tray icon does, and starts no
second one; ActivateAction runs the tray's commands by name, refuses unknown names and
parameters, and Open is refused; a start from the command line is still a new instance;
"quit" ends the program the bus started."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
import privatebus  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402

NAME = "org.example.pendly"
PATH = "/org/example/pendly"
TIMER = "org.example.pendly.Timer"
APPLICATION = "org.freedesktop.Application"
NO_DATA = {}  # the platform data a launcher passes; nothing here


def install(prefix):
    out = subprocess.run(["cmake", "--install", os.environ["QUORLE_BUILD_DIR"], "--prefix",
                          prefix], capture_output=True, text=True)
    assert out.returncode == 0, out.stdout + out.stderr


def read_entry(path, group):
    """The keys of one group of a desktop-style file."""
    keys, current = {}, None
    with open(path) as f:
        for line in f.read().splitlines():
            if line.startswith("["):
                current = line.strip("[]")
            elif current == group and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key] = value
    return keys


class Bus:
    """The session bus as a script sees it."""

    def __init__(self, session):
        self.bus = privatebus.connect(session.env["DBUS_SESSION_BUS_ADDRESS"])

    def call(self, iface, method, signature=None, args=(), name=NAME, reply=None,
             timeout_ms=5000):
        params = GLib.Variant(signature, tuple(args)) if signature else None
        result = self.bus.call_sync(name, PATH, iface, method, params,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, timeout_ms, None)
        return result.unpack() if result else ()

    def error_of(self, *args, **kwargs):
        """The D-Bus error a call ends in, None when it succeeds."""
        try:
            self.call(*args, **kwargs)
        except GLib.Error as e:
            return Gio.DBusError.get_remote_error(e)
        return None

    def get(self, prop):
        return self.call("org.freedesktop.DBus.Properties", "Get", "(ss)", (TIMER, prop),
                         reply="(v)")[0]

    def state(self):
        return self.get("State"), self.get("Remaining")

    def pid_of(self, name):
        try:
            return self.call("org.freedesktop.DBus", "GetConnectionUnixProcessID", "(s)",
                             (name,), name="org.freedesktop.DBus", reply="(u)")[0]
        except GLib.Error:
            return None

    def activate_action(self, action, parameter=()):
        return self.error_of(APPLICATION, "ActivateAction", "(sava{sv})",
                             (action, list(parameter), NO_DATA))


class Activation(unittest.TestCase):
    def setUp(self):
        self.prefix = tempfile.mkdtemp(prefix="quorle-prefix-")
        self.addCleanup(shutil.rmtree, self.prefix, ignore_errors=True)
        install(self.prefix)
        self.program = os.path.join(self.prefix, "bin", "quorle")

    def test_service_file(self):
        service = os.path.join(self.prefix, "share", "dbus-1", "services", NAME + ".service")
        keys = read_entry(service, "D-BUS Service")
        self.assertEqual(keys, {"Name": NAME, "Exec": self.program})
        entry = read_entry(os.path.join(self.prefix, "share", "applications", NAME + ".desktop"),
                           "Desktop Entry")
        self.assertEqual((entry["DBusActivatable"], entry["Exec"]), ("true", "quorle"))

    def test_started_by_the_bus(self):
        with DesktopSession(services=os.path.join(self.prefix, "share")) as session:
            bus = Bus(session)
            self.assertIsNone(bus.pid_of(NAME))
            # The bus starts the installed program and hands it the call.
            bus.call(TIMER, "Add", "(u)", (600,), timeout_ms=60000)
            pid = bus.pid_of(NAME)
            self.addCleanup(lambda: os.path.exists("/proc/%d" % pid)
                            and os.kill(pid, signal.SIGTERM))
            self.assertEqual(os.path.realpath("/proc/%d/exe" % pid),
                             os.path.realpath(self.program))
            self.assertEqual(bus.get("State"), "active")
            self.assertIn(bus.get("Remaining"), (599, 600))

            # A launcher's Activate shows the window of the one that runs, and nothing else
            # starts.
            icon = session.tray_icon_window(pid, timeout=30)
            windows = lambda: [w for w in session.visible_windows(pid=pid) if w != icon]
            self.assertEqual(windows(), [])
            bus.call(APPLICATION, "Activate", "(a{sv})", (NO_DATA,))
            self.assertTrue(wait_for(windows, 10), "no window after Activate")
            self.assertEqual(bus.pid_of(NAME), pid)

            # The tray's commands by name, each as its menu entry; the rest refused.
            invalid = "org.freedesktop.DBus.Error.InvalidArgs"
            steps = [("pause", (), None, lambda s, r: s == "inactive" and r > 590),
                     ("pause", (), None, lambda s, r: s == "inactive"),  # not available
                     ("start", (), None, lambda s, r: s == "active"),
                     ("reset", (), None, lambda s, r: (s, r) == ("inactive", 0)),
                     ("add-1-hour", (), None, lambda s, r: s == "active" and r > 3590),
                     ("add-10-minutes", (), None, lambda s, r: r > 4190),
                     ("add-1-minute", (), None, lambda s, r: r > 4250),
                     ("add-2-minutes", (), invalid, None),
                     ("pause", (GLib.Variant("u", 1),), invalid, None),
                     ("", (), invalid, None)]
            for action, parameter, error, holds in steps:
                with self.subTest(action=action, parameter=parameter):
                    before = bus.state()
                    self.assertEqual(bus.activate_action(action, parameter), error)
                    if holds:
                        self.assertTrue(wait_for(lambda: holds(*bus.state()), 10),
                                        (before, bus.state()))
                    else:
                        self.assertEqual(bus.get("State"), before[0])
            self.assertEqual(
                bus.error_of(APPLICATION, "Open", "(asa{sv})", (["file:///etc/hosts"], NO_DATA)),
                "org.freedesktop.DBus.Error.NotSupported")

            # From the command line: a new instance, the name stays with the first.
            with session.program([self.program, "-m2"]) as second:
                instance = "%s.instance%d" % (NAME, second.pid)
                self.assertTrue(wait_for(lambda: bus.pid_of(instance), 30))
                self.assertEqual(bus.pid_of(NAME), pid)

            self.assertIsNone(bus.activate_action("quit"))
            self.assertTrue(wait_for(lambda: not os.path.exists("/proc/%d" % pid), 10))
            self.assertIsNone(bus.pid_of(NAME))

            # A launcher when none runs: the bus starts one, which shows its window.
            bus.call(APPLICATION, "Activate", "(a{sv})", (NO_DATA,), timeout_ms=60000)
            pid = bus.pid_of(NAME)
            icon = session.tray_icon_window(pid, timeout=30)
            self.assertTrue(wait_for(windows, 10), "no window after a launcher's Activate")
            self.assertEqual(bus.get("State"), "inactive")
            self.assertIsNone(bus.activate_action("quit"))
            self.assertTrue(wait_for(lambda: not os.path.exists("/proc/%d" % pid), 10))


if __name__ == "__main__":
    unittest.main(verbosity=2)
