#!/usr/bin/python3
"""A tray that cannot show the icon is no tray: a StatusNotifier watcher without a host,
one that refuses the item, one that never answers its registration and an X client that
owns the XEmbed tray's selection but never embeds the icon each leave the program as
without a tray (the hint leads the window's caption, the window stays within
reach). With such a watcher beside an XEmbed tray, the icon goes to the XEmbed tray, and
the program changes over when that tray ends. A working watcher stays a tray once the time
it has to list the item is over."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
HERE = os.path.dirname(os.path.abspath(__file__))
CAPTION = "Kestum quorle Setup"
# The time a tray has to show the icon (3 s in the program), with room to spare.
TRAY_BOUND = 6


class TrayThatShowsNothingTest(unittest.TestCase):
    def window(self, session, app):
        found = wait_for(lambda: session.visible_windows(name=CAPTION), 15)
        self.assertTrue(found, "no window")
        return found[0]

    def test_a_watcher_that_shows_nothing_is_no_tray(self):
        for fault in ("nohost", "refuse", "silent"):
            with self.subTest(fault=fault), DesktopSession(
                    tray="statusnotifier:" + fault, window_manager=True) as session, \
                    session.program([BIN, "-m5"]) as app:
                wid = self.window(session, app)
                self.assertTrue(wait_for(lambda: session.caption(wid) != CAPTION, 10),
                                "taken for a tray")
                self.assertIsNone(app.poll())

    def test_a_working_watcher_stays_a_tray(self):
        # Qt 6 lists the item under the unique name of a connection of its own.
        with DesktopSession(tray="statusnotifier", window_manager=True) as session, \
                session.program([BIN, "-m5"]) as app:
            session.status_notifier_item(app.pid)
            self.assertFalse(wait_for(lambda: session.visible_windows(name=CAPTION), TRAY_BOUND),
                             "the window came: the tray was taken for none")
            self.assertIsNone(app.poll())

    def test_an_xembed_tray_that_never_embeds_is_no_tray(self):
        with DesktopSession(tray="none", window_manager=True) as session:
            session._spawn("deaftray", ["/usr/bin/python3", os.path.join(HERE, "deaftray.py")])
            self.assertTrue(wait_for(session._tray_owned, 10))
            with session.program([BIN, "-m5"]) as app:
                wid = self.window(session, app)
                self.assertTrue(wait_for(lambda: session.caption(wid) != CAPTION, 10),
                                "taken for a tray")

    def test_the_program_changes_over_when_the_working_tray_ends(self):
        with DesktopSession(tray="statusnotifier:nohost", window_manager=True) as session:
            session.start_tray("xembed")
            with session.program([BIN, "-m5"]) as app:
                session.tray_icon_window(app.pid, 15)
                self.assertFalse(session.visible_windows(name=CAPTION))
                session.stop_tray()
                wid = self.window(session, app)
                self.assertTrue(wait_for(lambda: session.caption(wid) != CAPTION, 10),
                                "still taken for a tray after it ended")

if __name__ == "__main__":
    unittest.main(verbosity=2)
