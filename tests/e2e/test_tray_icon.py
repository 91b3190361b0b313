#!/usr/bin/python3
"""The stopwatch in a real tray, XEmbed and StatusNotifier: crown, dial and hand while
counting, a red dial in the alarm, and a picture drawn at the screen's own pixels on a
high-density screen. The pictures (and for XEmbed the whole screen) are kept in
QUORLE_ARTIFACTS."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS") or os.path.join(os.getcwd(), "artifacts")


def is_white(p):
    return min(p) >= 200


def is_yellow(p):
    return p[0] >= 150 and p[1] >= 150 and p[2] <= 100


def is_red(p):
    return p[0] >= 150 and p[1] <= 80 and p[2] <= 80


def is_dark(p):
    return max(p) <= 60


class Icon:
    """The tray's picture: the square of dark and drawn pixels in what the tray shows (an X
    tray may give the icon window another shape than the picture, a balloon's edge may reach
    over it, and the tray's own background is light)."""

    def __init__(self, rows, path):
        self.rows, self.crop = rows, path
        self.h, self.w = len(rows), len(rows[0]) if rows else 0
        rows = [y for y in range(self.h) if any(is_dark(p) for p in self.rows[y])]
        cols = [x for x in range(self.w) if any(is_dark(r[x]) for r in self.rows)]
        self.top, self.left = (rows[0], cols[0]) if rows and cols else (0, 0)
        self.height = rows[-1] - rows[0] + 1 if rows else self.h
        self.width = cols[-1] - cols[0] + 1 if cols else self.w

    def pixels(self, test, x0=0.0, x1=1.0, y0=0.0, y1=1.0):
        """Pixels passing test in a part of the picture given in fractions of its size."""
        if not self.rows:
            return []
        left = self.left + int(x0 * self.width)
        right = max(left + 1, self.left + int(round(x1 * self.width)))
        top = self.top + int(y0 * self.height)
        bottom = max(top + 1, self.top + int(round(y1 * self.height)))
        return [(x, y) for y in range(top, bottom) for x in range(left, right)
                if test(self.rows[y][x])]


class TrayIconTest(unittest.TestCase):
    def run_program(self, args, name, ready, tray="xembed", env=None, size=None):
        """The picture of the tray icon once ready(icon) holds (or the last one after 15 s)."""
        with DesktopSession(tray=tray) as session:
            log = open(os.path.join(session.dir, "quorle.log"), "w")
            with session.program([BIN] + args, extra_env=env, stdout=log,
                                 stderr=subprocess.STDOUT) as proc:
                icon_of = tray_of(session, proc.pid)
                shots = []

                def captured():
                    shots.append(Icon(*icon_of.picture(ARTIFACTS, name, size)))
                    return ready(shots[-1])

                wait_for(captured, timeout=15, interval=0.3)
                return shots[-1]

    def test_counting_shows_crown_dial_and_hand(self):
        for tray in DesktopSession.TRAYS:
            with self.subTest(tray=tray):
                self.check_counting(self.run_program(["-m5"], "counting_" + tray,
                                                     lambda i: i.pixels(is_yellow), tray))

    def test_alarm_turns_the_dial_red(self):
        for tray in DesktopSession.TRAYS:
            with self.subTest(tray=tray):
                self.check_alarm(self.run_program(["-s1"], "alarm_" + tray,
                                                  lambda i: len(i.pixels(is_red)) >= 20, tray))

    def test_high_density_screen_gets_a_picture_of_its_own_pixels(self):
        # At twice the pixels the tray is handed 64 x 64 drawn pixels for the icon size 32:
        # a scaled-up 32 x 32 copy would be made of 2 x 2 blocks of one colour.
        icon = self.run_program(["-m5"], "counting_statusnotifier_x2",
                                lambda i: i.pixels(is_yellow), "statusnotifier",
                                {"QT_SCALE_FACTOR": "2"}, size=64)
        self.assertEqual((icon.w, icon.h), (64, 64), icon.crop)
        self.check_counting(icon)
        mixed = [(x, y) for y in range(0, 64, 2) for x in range(0, 64, 2)
                 if len({icon.rows[y + dy][x + dx] for dy in (0, 1) for dx in (0, 1)}) > 1]
        self.assertGreater(len(mixed), 20, "looks scaled up: see " + icon.crop)

    def check_counting(self, icon):
        msg = "see " + icon.crop
        self.assertGreaterEqual(min(icon.width, icon.height), 16, msg)
        # Crown: white at the top middle.
        self.assertTrue(icon.pixels(is_white, 0.4, 0.6, 0.0, 0.1), msg)
        # Rim: white on both sides half-way down; nothing drawn in the corners.
        self.assertTrue(icon.pixels(is_white, 0.0, 0.15, 0.4, 0.6), msg)
        self.assertTrue(icon.pixels(is_white, 0.85, 1.0, 0.4, 0.6), msg)
        for corner in ((0.0, 0.1, 0.0, 0.1), (0.9, 1.0, 0.0, 0.1), (0.0, 0.1, 0.9, 1.0)):
            self.assertFalse(icon.pixels(lambda p: not is_dark(p), *corner), msg)
        # Hand: a little under five minutes left stands it near the top, from the centre up.
        yellow = icon.pixels(is_yellow)
        self.assertTrue(yellow, msg)
        self.assertTrue(all(y < icon.top + 0.7 * icon.height for _, y in yellow), msg)
        self.assertTrue(icon.pixels(is_yellow, 0.3, 0.7, 0.1, 0.35), msg)
        # Dial: black, never red, while counting.
        self.assertTrue(icon.pixels(is_dark, 0.2, 0.4, 0.6, 0.8), msg)
        self.assertFalse(icon.pixels(is_red), msg)

    def check_alarm(self, icon):
        msg = "see " + icon.crop
        self.assertGreaterEqual(len(icon.pixels(is_red)), 20, msg)
        # Red inside the dial on both sides of the hand, white crown and rim still there.
        self.assertTrue(icon.pixels(is_red, 0.2, 0.45, 0.55, 0.85), msg)
        self.assertTrue(icon.pixels(is_red, 0.55, 0.8, 0.55, 0.85), msg)
        self.assertTrue(icon.pixels(is_white, 0.4, 0.6, 0.0, 0.1), msg)
        self.assertTrue(icon.pixels(is_white, 0.0, 0.15, 0.4, 0.6), msg)
        # The hand stands straight up in the alarm.
        yellow = icon.pixels(is_yellow)
        self.assertTrue(yellow, msg)
        xs = [x for x, _ in yellow]
        self.assertLessEqual(max(xs) - min(xs), max(3, icon.width // 6), msg)
        self.assertTrue(all(y < icon.top + 0.7 * icon.height for _, y in yellow), msg)


if __name__ == "__main__":
    unittest.main(verbosity=2)
