#!/usr/bin/python3
"""The alarm's message on a notification service that misbehaves: one that errors, never
answers, answers late or vanishes leaves the message to the tray's balloon, and a late
answer still makes its buttons work; one that dies while a kept alarm waits leaves it to the
balloon from then on. Each alarm's notification acts once, not after the desktop closed it,
and a newer alarm's notification replaces the older one."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")


def balloon(session, pid):
    """Whether a window of pid that bypasses the window manager (the balloon) shows."""
    for wid in session.visible_windows(pid):
        info = session.run(["xwininfo", "-id", wid]).stdout
        if "Override Redirect State: yes" in info and "IsViewable" in info:
            return True
    return False


class NotificationFaultsTest(unittest.TestCase):
    def start(self, session, args):
        # No sound device: the alarms are silent and short.
        alsa = os.path.join(tempfile.mkdtemp(prefix="quorle-faults-"), "empty.conf")
        open(alsa, "w").close()
        app = session.program([BIN, *args], extra_env={"ALSA_CONFIG_PATH": alsa},
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        proc = app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        return proc

    def test_a_failing_service_leaves_the_message_to_the_balloon(self):
        for fault in ("error", "silent", "late", "vanish"):
            with self.subTest(fault=fault), DesktopSession(
                    tray="xembed", notifications="actions:" + fault) as session:
                proc = self.start(session, ["-s1"])
                sent = session.notifications.wait_for(1)[0]
                self.assertTrue(wait_for(lambda: balloon(session, proc.pid), 10), "no balloon")
                if fault == "late":
                    # The answer comes after the balloon; its id still acts, once: clicks
                    # until it does, and none counts twice.
                    timer = alarm.TimerBus(session)
                    timer.wait_state("alarm")
                    self.assertTrue(wait_for(
                        lambda: session.notifications.invoke(sent["id"], "snooze")
                        or timer.get("State") == "active", 10, 0.2), "the late id never acted")
                    self.assertIn(timer.get("Remaining"), (299, 300))
                self.assertIsNone(proc.poll())

    def test_a_service_that_dies_during_a_kept_alarm_leaves_it_to_the_balloon(self):
        for repeat in (0, 5):
            with self.subTest(repeat=repeat), DesktopSession(
                    tray="xembed", notifications="actions") as session:
                conf = os.path.join(session.env["HOME"], ".config", "Kestum")
                os.makedirs(conf, exist_ok=True)
                with open(os.path.join(conf, "quorle.conf"), "w") as f:
                    f.write("[Alarm]\nuntildismissed=true\nrepeatseconds=%d\n" % repeat)
                proc = self.start(session, ["-s1"])
                icon = session.tray_icon_window(proc.pid, timeout=15)
                balloons = lambda: session.popups(proc.pid, but=(icon,))  # noqa: E731
                timer = alarm.TimerBus(session)
                session.notifications.wait_for(1)
                timer.wait_state("alarm")
                self.assertFalse(balloons())

                service = next(p for name, p in session.procs if name == "notifications")
                service.kill()
                service.wait(10)
                self.assertTrue(wait_for(balloons, 10), "nothing on screen once the service died")
                self.assertEqual(timer.get("State"), "alarm")
                if repeat:
                    # Left alone, the balloon comes again with the next repeat.
                    first = balloons()
                    self.assertTrue(wait_for(lambda: set(balloons()) - set(first), 3 * repeat),
                                    "the balloon did not come again")
                self.assertIsNone(proc.poll())

    def test_each_alarm_acts_once_and_replaces_the_last(self):
        with DesktopSession(tray="xembed", notifications="actions") as session:
            proc = self.start(session, ["-s1"])
            timer = alarm.TimerBus(session)
            first = session.notifications.wait_for(1)[0]
            timer.wait_state("alarm")
            # A further alarm takes the place of the first message.
            timer.call("Add", "(u)", (1,))
            second = session.notifications.wait_for(2)[1]
            self.assertEqual(second["replaces"], first["id"])
            timer.wait_state("alarm")

            # Many clicks, one snooze: the stand-in sends them in order before its answer,
            # so a command after them runs after what they did (a property read does not
            # wait for the program's thread: it reads what was last published).
            for key in ("snooze", "snooze", "restart", "default"):
                session.notifications.invoke(second["id"], key)
            timer.call("Add", "(u)", (0,))
            self.assertEqual(timer.get("State"), "active")
            self.assertIn(timer.get("Remaining"), (299, 300))
            self.assertFalse(session.visible_windows(name=alarm.CAPTION))

            # Closed by the desktop, the next alarm's message no longer acts.
            timer.call("Reset")
            timer.call("Add", "(u)", (1,))
            third = session.notifications.wait_for(3)[2]
            # The second, acted on but still shown, gives way to it.
            self.assertEqual(third["replaces"], second["id"])
            timer.wait_state("alarm")
            session.notifications.close_by_user(third["id"])
            session.notifications.invoke(third["id"], "restart")
            self.assertEqual(timer.get("State"), "alarm")
            self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
