#!/usr/bin/python3
"""Without a notification service the alarm shows in the tray's own balloon (an XEmbed
tray): left alone it comes back with each repeat of the sound; a click on its text or on
its close box ends the alarm there, as closing the notification does, and the repeats
stop."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import RATE, write_wav  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
REPEAT = 5  # seconds, the shortest repeat the Setup page offers


def balloons(session, pid, icon):
    """The balloon's window: pid's popups but for the tray icon's own."""
    return session.popups(pid, but=(icon,))


def inside(box, geometry):
    x, y, w, h = geometry
    bx, by, bw, bh = box
    return x <= bx and y <= by and bx + bw <= x + w and by + bh <= y + h


class AlarmBalloonTest(unittest.TestCase):
    def start(self, session):
        conf = os.path.join(session.env["HOME"], ".config", "Kestum")
        os.makedirs(conf, exist_ok=True)
        beep = os.path.join(session.dir, "beep.wav")
        write_wav(beep, [8000 if i % 40 < 20 else -8000 for i in range(RATE // 10)])
        with open(os.path.join(conf, "quorle.conf"), "w") as f:
            f.write("[Setup]\nsoundfilename=%s\n[Alarm]\nuntildismissed=true\n"
                    "repeatseconds=%d\n" % (beep, REPEAT))
        app = session.program([BIN, "-s1"], stdout=open(os.devnull, "w"),
                              stderr=open(os.path.join(session.dir, "quorle.log"), "w"))
        proc = app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        return proc

    def click_close_box(self, session, balloon):
        geometry = session.window_geometry(balloon)
        buttons = []

        def close_box():
            buttons[:] = [o["box"] for o in session.accessible()
                          if o["role"] == "push button" and o["showing"] and o["box"]
                          and inside(o["box"], geometry)]
            return buttons
        self.assertTrue(wait_for(close_box, 15, 0.2), "no close box on the balloon")
        x, y, w, h = buttons[0]
        session.click_at(x + w // 2, y + h // 2)

    def click_text(self, session, balloon):
        x, y, w, h = session.window_geometry(balloon)
        # Low in the middle: the message, away from the close box at the top.
        session.click_at(x + w // 2, y + h * 3 // 4)

    def test_a_click_on_the_balloon_or_its_close_box_ends_the_alarm(self):
        for way in ("text", "close box"):
            with self.subTest(way=way), DesktopSession(
                    tray="xembed", pulse=True, accessibility=(way == "close box")) as session:
                proc = self.start(session)
                icon = session.tray_icon_window(proc.pid, timeout=15)
                self.assertTrue(wait_for(lambda: balloons(session, proc.pid, icon), 20),
                                "no balloon")
                first = balloons(session, proc.pid, icon)[0]
                shown = time.monotonic()
                # Kept until dismissed, and left alone: the repeat shows a new one.
                self.assertTrue(wait_for(
                    lambda: [b for b in balloons(session, proc.pid, icon) if b != first], 20),
                    "the alarm did not repeat")
                period = time.monotonic() - shown
                second = balloons(session, proc.pid, icon)[0]

                (self.click_text if way == "text" else self.click_close_box)(session, second)
                self.assertTrue(wait_for(lambda: not balloons(session, proc.pid, icon), 10),
                                "the balloon stays")
                # The next repeat would have come within one period; none comes in two.
                self.assertFalse(wait_for(lambda: balloons(session, proc.pid, icon), 2 * period),
                                 "the alarm went on after the balloon was dismissed")
                self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
