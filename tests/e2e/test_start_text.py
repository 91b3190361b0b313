#!/usr/bin/python3
"""StartText(s) on the timer's bus interface: a time typed as the menu's Set time... reads it
starts anew from any state; a text that does not read answers InvalidArgs with the reason,
quoting at most 100 characters of it, and leaves the timer as it was. A time of day ("at
14:30") counts to when the local clock next shows it, and Deadline is that very moment."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
from test_alarm_notification import NAME, TimerBus  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")


class StartTextTest(unittest.TestCase):
    def test_start_text(self):
        with DesktopSession(tray="statusnotifier", notifications="plain") as session, \
                session.program([BIN]) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(NAME), 15))
            timer = TimerBus(session)
            xml = timer.call("Introspect", iface="org.freedesktop.DBus.Introspectable",
                             reply="(s)")[0]
            self.assertIn('<method name="StartText">', xml)
            self.assertIn('<arg name="text" type="s" direction="in"/>', xml)

            # Read whole: started anew, from stopped, counting and paused alike.
            for text, seconds in (("4:30", 270), ("25", 1500), ("1h30", 5400),
                                  ("4 min, 29 sec", 269), (" 1:30:00 ", 5400)):
                with self.subTest(text=text):
                    timer.call("StartText", "(s)", (text,))
                    self.assertEqual(timer.get("State"), "active")
                    self.assertIn(timer.get("Remaining"), (seconds - 1, seconds))

            # A time of day: today's, or tomorrow's once it has come, as the local clock
            # shows it; the end is the moment itself.
            now = time.time()
            for ahead, form in ((2 * 3600 + 600, "at %H:%M"), (-3600, "at %H:%M"),
                                (5 * 3600, "at %I:%M %p")):
                shown = time.localtime(now + ahead)
                text = time.strftime(form, shown)
                with self.subTest(text=text):
                    target = time.struct_time(shown[:5] + (0,) + shown[6:8] + (-1,))
                    end = time.mktime(target)
                    if end <= time.time():
                        end = time.mktime(time.struct_time(
                            target[:2] + (target[2] + 1,) + target[3:8] + (-1,)))
                    timer.call("StartText", "(s)", (text,))
                    self.assertEqual(timer.get("State"), "active")
                    self.assertEqual(timer.get("Deadline"), int(end) * 1_000_000)
                    self.assertLessEqual(abs(timer.get("Remaining") - (end - time.time())), 2)
            timer.call("Pause")

            # Refused with the reason; nothing changes.
            before = timer.get("Remaining")
            for text in ("", "   ", "9" * 10240, "-5", "1e9", "4:60", "25:00:00:00",
                         "5 m\u0438n", "24856d", "1.5h", "at 25:00", "at 14:30:99", "at 14:60",
                         "at", "at 2:30 pn", "at 14:30 pm", "at 0:30 am"):
                with self.subTest(text=text[:20]):
                    with self.assertRaises(GLib.Error) as raised:
                        timer.call("StartText", "(s)", (text,))
                    self.assertEqual(Gio.DBusError.get_remote_error(raised.exception),
                                     "org.freedesktop.DBus.Error.InvalidArgs")
                    Gio.DBusError.strip_remote_error(raised.exception)
                    message = raised.exception.message
                    self.assertLess(len(message), 400, message[:120])
                    self.assertIn(text[:50], message)
                    self.assertEqual((timer.get("State"), timer.get("Remaining")),
                                     ("inactive", before))
            self.assertIsNone(proc.poll())
        print("ok")


if __name__ == "__main__":
    unittest.main()
