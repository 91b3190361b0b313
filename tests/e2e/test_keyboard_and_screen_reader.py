#!/usr/bin/python3
"""The window as a keyboard and screen-reader user meets it, read over the accessibility bus
(AT-SPI): every control has a name that says what it does, the digit fields are read with
their unit and follow the time, the + and - buttons ignore Space and Enter, and Enter acts
as OK wherever no other button has the focus."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
CAPTION = "Kestum quorle Setup"
# What a screen reader meets: anything a user can operate or read.
CONTROLS = ("push button", "toggle button", "check box", "radio button", "text", "label",
            "page tab", "combo box", "spin button", "slider")
FIELDS = ("days", "hours", "minutes", "seconds")


class KeyboardAndScreenReaderTest(unittest.TestCase):
    def setUp(self):
        self.session = DesktopSession(window_manager=True, accessibility=True).start()
        self.addCleanup(self.session.stop)
        log = open(os.path.join(self.session.dir, "quorle.log"), "w")
        self.addCleanup(log.close)
        app = self.session.program([BIN], stdout=log, stderr=subprocess.STDOUT)
        self.proc = app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        self.tray = tray_of(self.session, self.proc.pid)
        self.show_window()

    def show_window(self):
        self.tray.click(2)
        self.assertTrue(wait_for(self.window_shown, 5), "the window did not show")
        # The window has the keyboard once its accessible tree reports a focused control.
        self.assertTrue(wait_for(lambda: [f for f in self.focused() if f[0] != "page tab"], 5),
                        "nothing has the focus")

    def window_shown(self):
        return self.session.visible_windows(name=CAPTION)

    def objects(self):
        return self.session.accessible()

    def focused(self):
        """The focused objects (a tab widget reports its current tab as focused too)."""
        return [(o["role"], o["name"]) for o in self.objects() if o["focused"] and o["depth"] > 1]

    def digits(self):
        fields = [o for o in self.objects() if o["role"] == "label" and o["showing"]
                  and o["box"] and o["box"][2:] == [60, 50]]
        return [o["name"] for o in sorted(fields, key=lambda o: o["box"][0])]

    def key(self, *keys):
        self.session.run(["xdotool", "key", "--delay", "50", *keys], check=True)

    def tab_to(self, role, name=None, limit=20):
        """Tabs through the window until a control of role (and name) has the focus."""
        for _ in range(limit):
            now = self.focused()
            if any(r == role and name in (None, n) for r, n in now):
                return
            self.key("Tab")
            wait_for(lambda: self.focused() != now, 2)
        self.fail("Tab never reached %s %r" % (role, name))

    def test_every_control_is_named(self):
        objects = self.objects()
        unnamed = [o for o in objects if o["role"] in CONTROLS and not o["name"].strip()]
        self.assertEqual(unnamed, [])
        buttons = {o["name"] for o in objects if o["role"] == "push button"}
        for field in FIELDS:
            for sign in "+-":
                self.assertIn("%s %s" % (field.capitalize(), sign), buttons)
        self.assertTrue({"OK", "Start", "Pause", "Reset", "Test sound..."} <= buttons, buttons)
        self.assertIn("Sound filename", [o["name"] for o in objects if o["role"] == "text"])
        self.assertTrue(any(o["role"] == "push button" and "sound file" in o["name"].lower()
                            for o in objects), "the browse button is not named")
        # The digit fields are read with their unit, and follow the time.
        self.assertEqual(self.digits(), ["0 days", "00 hours", "00 minutes", "00 seconds"])
        plus = next(o for o in objects if o["name"] == "Minutes +")
        x, y, w, h = plus["box"]
        self.session.click_at(x + w // 2, y + h // 2)
        self.assertTrue(wait_for(lambda: self.digits()[2] == "01 minutes", 5), self.digits())

    def test_enter_is_ok_unless_a_button_has_the_focus(self):
        # Space and Enter on a + or - button change nothing, and Enter there is not OK.
        self.tab_to("push button", "Hours +")
        before = self.digits()
        self.key("space", "Return", "KP_Enter")
        # Once the next Tab has moved the focus, the keys before it have been handled.
        self.key("Tab")
        self.assertTrue(wait_for(lambda: ("push button", "Hours +") not in self.focused(), 5))
        self.assertEqual(self.digits(), before)
        self.assertTrue(self.window_shown(), "Enter on a + button hid the window")

        # Enter in the sound field (the Setup page) acts as OK: the window hides.
        tab = next(o for o in self.objects() if o["role"] == "page tab" and o["name"] == "Setup")
        x, y, w, h = tab["box"]
        self.session.click_at(x + w // 2, y + h // 2)
        self.tab_to("text", "Sound filename")
        self.key("Return")
        self.assertTrue(wait_for(lambda: not self.window_shown(), 5), "Enter did not act as OK")

        # So it does on the page's tab, where the window shows next time.
        self.show_window()
        self.tab_to("page tab list")
        self.key("KP_Enter")
        self.assertTrue(wait_for(lambda: not self.window_shown(), 5), "Enter did not act as OK")


if __name__ == "__main__":
    unittest.main(verbosity=2)
