#!/usr/bin/python3
"""The progress on the dock: com.canonical.Unity.LauncherEntry Update signals on the test's
private bus over a short count (rising progress, visible while counting or paused, urgent
at the alarm, cleared at reset, at most one a second, none while idle), Query for docks that
start later, and InvalidArgs for a Query with arguments. With the choice off, nothing."""

import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
import privatebus  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
from test_alarm_notification import NAME, TimerBus  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
ENTRY = "com.canonical.Unity.LauncherEntry"
ENTRY_PATH = "/org/example/pendly/LauncherEntry"
URI = "application://org.example.pendly.desktop"


class Dock:
    """A dock listening for Update signals, each timed as it comes."""

    def __init__(self, session):
        self.address = session.env["DBUS_SESSION_BUS_ADDRESS"]
        self.updates = []  # (time, app_uri, properties)
        self.sender = None
        ready = threading.Event()
        threading.Thread(target=self._listen, args=(ready,), daemon=True).start()
        ready.wait(10)

    def _listen(self, ready):
        context = GLib.MainContext()
        context.push_thread_default()
        bus = privatebus.connect(self.address)
        bus.signal_subscribe(None, ENTRY, "Update", None, None, Gio.DBusSignalFlags.NONE,
                             self._update)
        loop = GLib.MainLoop(context)
        context.invoke_full(GLib.PRIORITY_DEFAULT, ready.set)
        loop.run()

    def _update(self, conn, sender, path, iface, signal, params):
        uri, properties = params.unpack()
        self.sender = sender
        self.updates.append((time.monotonic(), uri, properties))

    def properties(self):
        return [p for _, _, p in list(self.updates)]


class LauncherProgressTest(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="quorle-dock-")
        self.alsa = os.path.join(self.work, "empty.conf")
        open(self.alsa, "w").close()

    def start(self, session, args):
        app = session.program([BIN, *args], extra_env={"ALSA_CONFIG_PATH": self.alsa},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        proc = app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        self.assertTrue(wait_for(lambda: session._bus_name_owned(NAME), 15))
        return proc

    def test_a_short_count_to_its_alarm_and_reset(self):
        with DesktopSession(tray="none", notifications="plain") as session:
            dock = Dock(session)
            self.start(session, ["-s6"])
            timer = TimerBus(session)
            timer.wait_state("alarm", 20)
            self.assertTrue(wait_for(lambda: any(p.get("urgent") for p in dock.properties()), 5))
            # The share alone, or with the rest where more changed.
            counting = [(t, p) for t, uri, p in list(dock.updates)
                        if p.get("progress-visible", True) and not p.get("urgent")]
            self.assertTrue(all(uri == URI for _, uri, _ in dock.updates))
            shares = [p["progress"] for _, p in counting]
            self.assertGreaterEqual(len(shares), 3, shares)
            self.assertEqual(shares, sorted(shares))
            self.assertLess(shares[0], 0.2)
            self.assertGreater(shares[-1], 0.6)
            # At most one a second while counting.
            times = [t for t, _ in counting]
            self.assertTrue(all(b - a > 0.9 for a, b in zip(times[1:], times[2:])), times)
            alarm = dock.properties()[-1]
            self.assertTrue(alarm["urgent"])
            self.assertFalse(alarm["progress-visible"])

            # A dock that starts now asks the entry that sent the updates.
            bus = privatebus.connect(session.env["DBUS_SESSION_BUS_ADDRESS"])
            owner = dock.sender
            uri, properties = bus.call_sync(owner, ENTRY_PATH, ENTRY, "Query", None,
                                            GLib.VariantType("(sa{sv})"),
                                            Gio.DBusCallFlags.NONE, 5000, None).unpack()
            self.assertEqual(uri, URI)
            self.assertTrue(properties["urgent"])
            with self.assertRaises(GLib.Error) as raised:
                bus.call_sync(owner, ENTRY_PATH, ENTRY, "Query", GLib.Variant("(s)", ("x",)),
                              None, Gio.DBusCallFlags.NONE, 5000, None)
            self.assertIn("InvalidArgs", raised.exception.message)

            timer.call("Reset")
            self.assertTrue(wait_for(lambda: not dock.properties()[-1]["urgent"], 5))
            self.assertFalse(dock.properties()[-1]["progress-visible"])
            # Idle: nothing more.
            told = len(dock.updates)
            time.sleep(2)
            self.assertEqual(len(dock.updates), told)

    def test_nothing_with_the_choice_off(self):
        with DesktopSession(tray="none", notifications="plain") as session:
            config = os.path.join(session.env["HOME"], ".config", "Kestum")
            os.makedirs(config, exist_ok=True)
            with open(os.path.join(config, "quorle.conf"), "w") as f:
                f.write("[Desktop]\nprogress=false\n")
            dock = Dock(session)
            self.start(session, ["-m5"])
            TimerBus(session).wait_state("active", 10)
            time.sleep(2)
            self.assertEqual(dock.updates, [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
