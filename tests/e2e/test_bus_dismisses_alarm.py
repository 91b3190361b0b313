#!/usr/bin/python3
"""Every timer command that comes over the session bus dismisses a kept, repeating alarm, as
one from the tray or the window does: each of the Timer interface's methods and each of
org.freedesktop.Application's ActivateAction commands, including one that has nothing to do
in the alarm (Start, Add(0)). The kept message is taken away each time; a call the timer
refuses changes nothing, the alarm included."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
APPLICATION = "org.freedesktop.Application"


def timer_call(method, signature=None, args=()):
    return lambda timer: timer.call(method, signature, args)


def activate(action):
    return lambda timer: timer.call("ActivateAction", "(sava{sv})", (action, [], {}),
                                    iface=APPLICATION)


# The command and the state it leaves the timer in.
COMMANDS = [
    ("Add 60", timer_call("Add", "(u)", (60,)), "active"),
    ("Add 0", timer_call("Add", "(u)", (0,)), "alarm"),
    ("Start", timer_call("Start"), "alarm"),
    ("Pause", timer_call("Pause"), "inactive"),
    ("Reset", timer_call("Reset"), "inactive"),
    ("StartPreset", timer_call("StartPreset", "(s)", ("Tea",)), "active"),
    ("add-1-minute", activate("add-1-minute"), "active"),
    ("add-10-minutes", activate("add-10-minutes"), "active"),
    ("add-1-hour", activate("add-1-hour"), "active"),
    ("start", activate("start"), "alarm"),
    ("pause", activate("pause"), "inactive"),
    ("reset", activate("reset"), "inactive"),
    # Last: the window stays open.
    ("setup", activate("setup"), "alarm"),
]


class BusDismissesTheAlarmTest(unittest.TestCase):
    def test_every_command_and_path(self):
        work = tempfile.mkdtemp(prefix="quorle-dismiss-")
        silent = os.path.join(work, "empty.conf")  # no sound device: short, silent alarms
        open(silent, "w").close()
        with DesktopSession(window_manager=True, tray="statusnotifier",
                            notifications="actions") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w") as f:
                f.write("[Alarm]\nuntildismissed=true\nrepeatseconds=5\n"
                        "[Presets]\nsize=1\n1\\name=Tea\n1\\seconds=180\n")
            with session.program([BIN], extra_env={"ALSA_CONFIG_PATH": silent},
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
                timer = alarm.TimerBus(session)
                self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
                notes = session.notifications

                def ring():
                    timer.call("Reset")
                    timer.call("Add", "(u)", (1,))
                    notes.wait_for(len(notes.sent()) + 1)
                    timer.wait_state("alarm")
                    return len(notes.closed())

                # Refused: the alarm stays, and its message.
                closed = ring()
                for method, signature, args in [("Add", "(u)", (4294967295,)),
                                                ("StartPreset", "(s)", ("Coffee",))]:
                    with self.assertRaises(GLib.Error):
                        timer.call(method, signature, args)
                with self.assertRaises(GLib.Error):
                    activate("nothing")(timer)
                timer.call("Get", "(ss)", (alarm.IFACE, "State"), iface=alarm.PROPS)
                self.assertEqual(timer.get("State"), "alarm")
                self.assertEqual(len(notes.closed()), closed)

                for name, command, after in COMMANDS:
                    with self.subTest(command=name):
                        closed = ring()
                        command(timer)
                        self.assertTrue(wait_for(lambda: len(notes.closed()) > closed, 5),
                                        "the kept message stays")
                        timer.wait_state(after, 5)
                self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
