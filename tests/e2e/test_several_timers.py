#!/usr/bin/python3
"""Several named timers, for real: an added timer's alarm goes to the desktop's notification
service titled "Time is up!" with its name, and its Snooze counts that timer again while the
first one stays as it was; with resume on, the added timers, counting and paused, come back
with their names after kill -9, in the settings file a user has."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
TIMERS = "org.example.pendly.Timers"
MANAGER = "org.freedesktop.DBus.ObjectManager"


class Program:
    """One run of the program with its timer on the bus."""

    def __init__(self, session, env):
        self.session = session
        self.proc = session.popen([BIN], extra_env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        assert wait_for(lambda: session._bus_name_owned(alarm.NAME), 15), "not on the bus"
        self.bus = alarm.TimerBus(session)

    def call(self, path, iface, method, signature=None, args=(), reply=None):
        params = GLib.Variant(signature, tuple(args)) if signature else None
        result = self.bus.bus.call_sync(alarm.NAME, path, iface, method, params,
                                        GLib.VariantType(reply) if reply else None,
                                        Gio.DBusCallFlags.NONE, 5000, None)
        return result.unpack() if result else ()

    def add(self, name, seconds):
        return self.call(alarm.PATH, TIMERS, "Add", "(sx)", (name, seconds), "(o)")[0]

    def timers(self):
        """Each added timer's name, state and whole seconds left."""
        objects = self.call(alarm.PATH, MANAGER, "GetManagedObjects", reply="(a{oa{sa{sv}}})")[0]
        shown = {}
        for path, interfaces in objects.items():
            props = interfaces[alarm.IFACE]
            shown[props["Name"]] = (props["State"], props["Remaining"])
        return shown

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait(10)
        assert wait_for(lambda: not self.session._bus_name_owned(alarm.NAME), 10)


class SeveralTimersTest(unittest.TestCase):
    def test_alarm_snooze_and_resume(self):
        silent = os.path.join(tempfile.mkdtemp(prefix="quorle-timers-"), "empty.conf")
        open(silent, "w").close()  # no sound device: short, silent alarms
        env = {"ALSA_CONFIG_PATH": silent}
        with DesktopSession(tray="statusnotifier", notifications="actions") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w") as f:
                f.write("[Timer]\nresume=true\n")
            run = Program(session, env)

            # The alarm of "Tea" names it; Snooze counts Tea again, the first stays stopped.
            run.add("Tea", 2)
            sent = session.notifications.wait_for(1)
            self.assertEqual((sent[0]["summary"], sent[0]["body"]), ("Time is up!", "Tea"))
            self.assertEqual(run.bus.get("State"), "inactive")
            session.notifications.invoke(sent[0]["id"], "snooze")
            self.assertTrue(wait_for(lambda: run.timers().get("Tea", ("",))[0] == "active", 5),
                            run.timers())
            self.assertGreater(run.timers()["Tea"][1], 290)
            self.assertEqual(run.bus.get("State"), "inactive")

            # Laundry paused beside it; then the program dies.
            laundry = run.add("Laundry", 1864)
            run.call(laundry, alarm.IFACE, "Pause")
            self.assertTrue(wait_for(lambda: run.timers()["Laundry"][0] == "inactive", 5))
            with open(conf) as f:
                record = f.read()
            self.assertIn("Tea", record)
            self.assertIn("Laundry", record)
            run.kill()

            # Both come back with their names and states.
            run = Program(session, env)
            self.assertTrue(wait_for(lambda: len(run.timers()) == 2, 10), run.timers())
            timers = run.timers()
            self.assertEqual(timers["Tea"][0], "active")
            self.assertTrue(280 < timers["Tea"][1] <= 300, timers)
            self.assertEqual(timers["Laundry"], ("inactive", 1864))
            run.kill()


if __name__ == "__main__":
    unittest.main(verbosity=2)
