#!/usr/bin/python3
"""Clicks on the tray icon on both tray protocols, as a user makes them: on an XEmbed tray
the X server reports a double click, a StatusNotifier tray only sends one Activate per
click. A single click opens the menu, a double click shows the window and never the menu,
bursts of clicks never open the menu over the window. On the StatusNotifier tray the menu
and the tool-tip are read over D-Bus as the tray reads them.

bench/tray_double_click.py gives the timings."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
CAPTION = "Kestum quorle Setup"
# Longer than any double-click interval a desktop sets: by then a pending click has acted.
SETTLE = 1.0


class TrayClicksTest(unittest.TestCase):
    def start(self, session, args=()):
        # The session ends the program (SIGTERM) before its X server and bus; ended after
        # them, it died of the lost display instead (exit code 1, in the middle of the next
        # session's start).
        proc = session._spawn("quorle", [BIN, *args])
        return proc, tray_of(session, proc.pid)

    def window(self, session):
        found = session.visible_windows(name=CAPTION)
        return found[0] if found else None

    def assert_no_menu(self, session, pid, what):
        self.assertFalse(session.popup_menu(pid, timeout=SETTLE), "menu opened " + what)

    def hide_with_ok(self, session, window):
        # Where the window's client area is on the screen, inside the window manager's frame.
        info = dict(line.strip().split(": ", 1) for line in
                    session.run(["xwininfo", "-id", window]).stdout.splitlines()
                    if ": " in line)
        x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
        session.click_at(x + 333 + 37, y + 272 + 15)
        self.assertTrue(wait_for(lambda: not self.window(session), 5), "OK did not hide")

    def test_clicks(self):
        for protocol in DesktopSession.TRAYS:
            with self.subTest(tray=protocol), \
                    DesktopSession(window_manager=True, tray=protocol) as session:
                proc, tray = self.start(session)

                # Hidden: one click opens the menu, the window stays hidden.
                tray.click()
                self.assertTrue(session.popup_menu(proc.pid, timeout=15), "no menu")
                self.assertIsNone(self.window(session))
                session.run(["xdotool", "key", "Escape"])
                self.assertTrue(wait_for(lambda: not session.popup_menu(proc.pid, 0.1), 5))

                # A double click shows the window; the first click's menu never opens. (The
                # menu's click lies more than an interval back: it acted once its time ran out.)
                tray.click(2)
                window = wait_for(lambda: self.window(session), 5)
                self.assertTrue(window, "the double click did not show the window")
                self.assert_no_menu(session, proc.pid, "by a double click")

                # With the window shown a click brings it forward, no menu.
                tray.click()
                self.assert_no_menu(session, proc.pid, "over the shown window")
                self.assertEqual(self.window(session), window)

                # Bursts of three and five clicks from hidden: the window, never the menu.
                for clicks in (3, 5):
                    self.hide_with_ok(session, window)
                    tray.click(clicks)
                    self.assertTrue(wait_for(lambda: self.window(session), 5),
                                    "%d clicks did not show the window" % clicks)
                    self.assert_no_menu(session, proc.pid, "by %d clicks" % clicks)
                    self.assertTrue(self.window(session), "window gone after %d clicks" % clicks)

    def test_statusnotifier_menu_and_tooltip(self):
        with DesktopSession(tray="statusnotifier") as session:
            proc, tray = self.start(session)
            menu = tray.item.menu()
            labels = [e["label"] for e in menu if not e["separator"]]
            self.assertEqual(labels, ["Setup...", "Set/add 1 min", "Set/add 10 min",
                                      "Set/add 1 hour", "Set time...", "New timer...",
                                      "Pause", "Start",
                                      "About...",
                                      "Contents...", "E_xit"])
            enabled = {e["label"]: e["enabled"] for e in menu}
            self.assertEqual((enabled["Pause"], enabled["Start"]), (False, False))
            self.assertEqual(len(menu) - len(labels), 4, "separators")
            self.assertEqual(wait_for(tray.tooltip, 5), "Timer is stopped!")

            # The tray's menu runs the command: a minute, counting.
            tray.item.click_menu("Set/add 1 min")
            self.assertTrue(wait_for(lambda: tray.tooltip() in ("1 min, 0 sec", "59 sec"), 5),
                            tray.tooltip())
            enabled = {e["label"]: e["enabled"] for e in tray.item.menu()}
            self.assertEqual((enabled["Pause"], enabled["Start"]), (True, False))

            # "E&xit" from the tray's menu ends the program and the item leaves the tray.
            tray.item.click_menu("E_xit")
            self.assertEqual(proc.wait(10), 0)
            self.assertTrue(wait_for(lambda: not session.host.items(), 5), "item stays")

    def test_presets_show_as_typed_in_the_statusnotifier_menu(self):
        # The desktop draws this menu from its dbusmenu labels, whose "_" marks an access
        # key where Qt's own menus use "&".
        names = ["A&&B", "Fish & Chips", "my_tea", "_x&y", "Rock&"]
        with DesktopSession(tray="statusnotifier") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w", encoding="utf-8") as f:
                f.write("[Presets]\nsize=%d\n" % len(names) + "".join(
                    "%d\\name=%s\n%d\\seconds=%d\n" % (i + 1, n, i + 1, 60 * (i + 1))
                    for i, n in enumerate(names)))
            proc, tray = self.start(session)
            shown = [e["shown"] for e in tray.item.menu() if not e["separator"]]
            self.assertEqual(shown[4:9], ["A&&B (1 min)", "Fish & Chips (2 min)",
                                          "my_tea (3 min)", "_x&y (4 min)", "Rock& (5 min)"])
            # Picked there, the preset starts.
            label = next(e["label"] for e in tray.item.menu() if e["shown"] == "A&&B (1 min)")
            tray.item.click_menu(label)
            self.assertTrue(wait_for(lambda: tray.tooltip() in ("1 min, 0 sec", "59 sec"), 5),
                            tray.tooltip())
            self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
