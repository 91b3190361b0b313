#!/usr/bin/python3
"""A settings file that cannot be written, with resume on: the start is not held up (the
timer is on the bus at once), the failure is said once in a box that holds nothing up,
each later failure is one line on stderr, and commands over the bus act at once. Once the
file can be written again, the next change is written down."""

import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
FAILED = 'Failed to set data for value "countdown"'


def boxes(session, pid):
    """Windows of pid big enough to be a message box (the tray icon is 32 pixels)."""
    found = 0
    for wid in session.visible_windows(pid):
        geo = session.window_geometry(wid)
        found += bool(geo and geo[2] > 100 and geo[3] > 60)
    return found


class SettingsNotWritableTest(unittest.TestCase):
    def test_read_only_settings_with_resume_on(self):
        with DesktopSession(window_manager=True, tray="statusnotifier") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w") as f:
                f.write("[Timer]\nresume=true\n")
            # Immutable: not even root replaces it (file permissions would not stop root).
            if not shutil.which("chattr"):
                self.skipTest("no chattr (e2fsprogs) here")
            locked = subprocess.run(["chattr", "+i", conf], capture_output=True, text=True)
            if locked.returncode != 0:
                self.skipTest("no immutable files here: " + locked.stderr.strip())
            try:
                self.run_program(session, conf)
            finally:
                # Before the session's folder goes.
                subprocess.run(["chattr", "-i", conf])

    def run_program(self, session, conf):
        log = os.path.join(session.dir, "quorle.log")
        with session.program([BIN, "-m5"], stdout=open(log, "w"),
                             stderr=subprocess.STDOUT) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 10),
                            "not on the bus while the box is up")
            timer = alarm.TimerBus(session)
            self.assertEqual(timer.get("State"), "active")
            self.assertTrue(wait_for(lambda: boxes(session, proc.pid) == 1, 10), "no box")
            said = open(log).read().count(FAILED)

            # Each command acts at once and fails to be written down, on stderr only.
            for method, args, state in [("Pause", (), "inactive"), ("Start", (), "active"),
                                        ("Add", (60,), "active"), ("Pause", (), "inactive"),
                                        ("Reset", (), "inactive"), ("Add", (60,), "active")]:
                with self.subTest(method=method):
                    asked = time.monotonic()
                    timer.call(method, "(u)" if args else None, args)
                    self.assertLess(time.monotonic() - asked, 0.5)
                    self.assertEqual(timer.get("State"), state)
            self.assertTrue(wait_for(lambda: open(log).read().count(FAILED) == said + 6, 5),
                            open(log).read())
            self.assertEqual(boxes(session, proc.pid), 1)

            # Writable again: the next change is written down.
            subprocess.run(["chattr", "-i", conf], check=True)
            timer.call("Pause")
            self.assertTrue(wait_for(lambda: "countdown=" in open(conf).read(), 5))
            self.assertIn("paused left=", open(conf).read())
            self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
