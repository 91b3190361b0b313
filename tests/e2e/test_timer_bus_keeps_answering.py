#!/usr/bin/python3
"""The timer on the session bus answers within a second while a 10 s alarm sound holds
the window up: reads give the state as it stands, commands are taken at once and carried
out in order, each once, when the sound has ended. Reads while the window's thread is held
give what the timer last published, never a made-up value. After the session bus restarts,
the timer is on it again."""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
import heldthread  # noqa: E402
from sound import RATE, installed_copy  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")


class BusDuringSoundTest(unittest.TestCase):
    def test_calls_during_a_long_sound(self):
        work = tempfile.mkdtemp(prefix="quorle-bus-sound-")
        quiet = [(i % 100) - 50 for i in range(10 * RATE)]
        app, _ = installed_copy(BIN, work, quiet)
        with DesktopSession(pulse=True) as session, \
                session.program([app, "-s1"], cwd=os.path.join(work, "bin"),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
            timer = alarm.TimerBus(session)
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            timer.wait_state("alarm", 20)
            # The state is told before the sound begins: the calls wait until it plays.
            self.assertTrue(wait_for(lambda: session.run(
                ["pactl", "list", "short", "sink-inputs"]).stdout.strip(), 10), "no sound")
            slowest = 0.0
            for call in [("Add", "(u)", (60,)), ("Get",), ("Add", "(u)", (60,)), ("Pause",),
                         ("Start",), ("Add", "(u)", (60,))]:
                began = time.monotonic()
                if call[0] == "Get":
                    state = timer.get("State")
                else:
                    timer.call(*call)
                slowest = max(slowest, time.monotonic() - began)
            self.assertLess(slowest, 1.0)
            # The sound still plays: nothing has run yet.
            self.assertEqual(state, "alarm")
            self.assertEqual(timer.get("State"), "alarm")
            # Once it has ended, each ran once and in order: 60 + 60, paused, started, + 60.
            timer.wait_state("active", 30)
            self.assertIn(timer.get("Remaining"), (178, 179, 180))
            self.assertIsNone(proc.poll())

    def test_reads_while_the_window_thread_is_held(self):
        with DesktopSession(tray="none") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w") as f:
                f.write("[Presets]\nsize=1\n1\\name=Tea\n1\\seconds=180\n")
            began = time.time()
            with session.program([BIN, "-m5"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL) as proc:
                self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
                reason = heldthread.available(proc.pid)
                if reason:
                    self.skipTest("no thread can be held here: " + reason)
                timer = alarm.TimerBus(session)
                # Nothing was read before: there is no earlier answer to fall back on.
                with heldthread.held(proc.pid):
                    slowest = 0.0
                    read = {}
                    for prop in ("State", "Remaining", "Deadline", "Presets"):
                        asked = time.monotonic()
                        read[prop] = timer.get(prop)
                        slowest = max(slowest, time.monotonic() - asked)
                    self.assertLess(slowest, 1.0)
                    self.assertEqual((read["State"], read["Presets"]), ("active", ["Tea"]))
                    self.assertTrue(290 <= read["Remaining"] <= 300, read["Remaining"])
                    self.assertTrue((began + 290) * 1e6 <= read["Deadline"]
                                    <= (time.time() + 301) * 1e6, read["Deadline"])
                    # The span counts on while the thread stands still.
                    self.assertTrue(wait_for(
                        lambda: timer.get("Remaining") < read["Remaining"], 3))
                self.assertEqual(timer.get("Deadline"), read["Deadline"])
                self.assertIsNone(proc.poll())

    def test_a_hanging_help_opener_holds_nothing_up(self):
        work = tempfile.mkdtemp(prefix="quorle-opener-")
        pid_file = os.path.join(work, "pid")
        with open(os.path.join(work, "xdg-open"), "w") as f:
            f.write("#!/bin/sh\necho $$ > %s\nexec sleep 60\n" % pid_file)
        os.chmod(os.path.join(work, "xdg-open"), 0o755)
        with DesktopSession(tray="none") as session, \
                session.program([BIN], cwd=os.path.dirname(BIN),
                                extra_env={"PATH": work + ":" + session.env["PATH"]},
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            timer = alarm.TimerBus(session)
            timer.call("ActivateAction", "(sava{sv})", ("help", [], {}),
                       iface="org.freedesktop.Application")
            self.assertTrue(wait_for(lambda: os.path.exists(pid_file), 10), "no opener")
            try:
                # While the opener hangs, a command runs at once, not once it is given up on.
                timer.call("Add", "(u)", (60,))
                self.assertEqual(timer.get("State"), "active")
            finally:
                with open(pid_file) as f:
                    os.kill(int(f.read()), signal.SIGKILL)
            self.assertIsNone(proc.poll())

    def test_back_on_a_restarted_bus(self):
        with DesktopSession(tray="none") as session, \
                session.program([BIN, "-m5"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            session.restart_bus()
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15),
                            "not registered again")
            self.assertTrue(session._bus_name_owned(
                "%s.instance%d" % (alarm.NAME, proc.pid)))
            self.assertEqual(alarm.TimerBus(session).get("State"), "active")
            self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
