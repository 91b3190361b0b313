#!/usr/bin/python3
"""Names and limits over the session bus: StartPreset finds a preset whether its name comes
composed or decomposed (NFC or NFD), a refusal repeats at most 100 characters of what it
refuses, however long that was, and "about" asked for again and again shows one about box."""

import os
import subprocess
import sys
import unicodedata
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
APPLICATION = "org.freedesktop.Application"


class BusRefusalsTest(unittest.TestCase):
    def test_names_and_refusals(self):
        with DesktopSession(tray="statusnotifier") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w", encoding="utf-8") as f:
                f.write("[Presets]\nsize=2\n1\\name=Caf\u00e9\n1\\seconds=180\n"
                        "2\\name=Cre\u0300me\n2\\seconds=300\n")
            with session.program([BIN], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL) as proc:
                timer = alarm.TimerBus(session)
                self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
                for name, seconds in [("Caf\u00e9", 180), ("Cafe\u0301", 180),
                                      ("Cre\u0300me", 300), ("Cr\u00e8me", 300)]:
                    with self.subTest(name=ascii(name)):
                        timer.call("Reset")
                        timer.call("StartPreset", "(s)", (name,))
                        self.assertEqual(timer.get("State"), "active")
                        self.assertIn(timer.get("Remaining"), (seconds - 1, seconds))

                long_name = "\U0001F375" + "x" * 2_000_000
                refusals = [
                    ("StartPreset", lambda n: timer.call("StartPreset", "(s)", (n,))),
                    ("ActivateAction", lambda n: timer.call(
                        "ActivateAction", "(sava{sv})", (n, [], {}), iface=APPLICATION)),
                ]
                for method, call in refusals:
                    with self.subTest(method=method):
                        with self.assertRaises(GLib.Error) as raised:
                            call(long_name)
                        message = raised.exception.message
                        # Not repeated here in full when it fails: it is 2 MB.
                        self.assertTrue(long_name[:99] in message, message[:300])
                        self.assertTrue(len(message) < 400, message[:300])
                self.assertEqual(unicodedata.normalize("NFC", timer.get("Presets")[1]),
                                 "Cr\u00e8me")

                about = lambda: session.visible_windows(name="^About$")  # noqa: E731
                for _ in range(3):
                    timer.call("ActivateAction", "(sava{sv})", ("about", [], {}),
                               iface=APPLICATION)
                self.assertTrue(wait_for(about, 10), "no about box")
                # Run after the three: each "about" has been carried out by then.
                timer.call("Reset")
                self.assertEqual(len(about()), 1)
                self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
