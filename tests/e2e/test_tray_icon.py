#!/usr/bin/python3
"""The stopwatch in a real XEmbed tray: crown, dial and hand while counting, a red dial in
the alarm. Screenshots (whole screen, the icon cropped, and the icon enlarged) are kept in
QUORLE_ARTIFACTS."""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import load_rgb, rows as pixel_rows  # noqa: E402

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
    """The tray's icon window as captured from the screen. The tray host may give the window
    another shape than the picture; the picture is the square of dark and drawn pixels in it."""

    def __init__(self, session, wid, name):
        self.name = name
        os.makedirs(ARTIFACTS, exist_ok=True)
        self.whole = os.path.join(ARTIFACTS, "tray_icon_%s_screen.png" % name)
        self.crop = os.path.join(ARTIFACTS, "tray_icon_%s.png" % name)
        session.screenshot(self.whole)
        x, y, w, h = session.window_geometry(wid)
        self.geometry = (x, y, w, h)
        subprocess.run(["convert", self.whole, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                        self.crop], check=True)
        subprocess.run(["convert", self.crop, "-filter", "point", "-resize", "1000%",
                        os.path.join(ARTIFACTS, "tray_icon_%s_x10.png" % name)], check=True)
        image = load_rgb(self.crop)
        self.w, self.h, self.rows = image[0], image[1], pixel_rows(image)
        # The picture: the rows and columns with some of its black in them (the tray's own
        # background, and a balloon's edge reaching over the window, are light).
        rows = [y for y in range(self.h) if any(is_dark(p) for p in self.rows[y])]
        cols = [x for x in range(self.w) if any(is_dark(r[x]) for r in self.rows)]
        self.top, self.left = (rows[0], cols[0]) if rows and cols else (0, 0)
        self.height = rows[-1] - rows[0] + 1 if rows else self.h
        self.width = cols[-1] - cols[0] + 1 if cols else self.w

    def pixels(self, test, x0=0.0, x1=1.0, y0=0.0, y1=1.0):
        """Pixels passing test in a part of the picture given in fractions of its size."""
        left = self.left + int(x0 * self.width)
        right = max(left + 1, self.left + int(round(x1 * self.width)))
        top = self.top + int(y0 * self.height)
        bottom = max(top + 1, self.top + int(round(y1 * self.height)))
        return [(x, y) for y in range(top, bottom) for x in range(left, right)
                if test(self.rows[y][x])]


class TrayIconTest(unittest.TestCase):
    def run_program(self, args, name, ready):
        with DesktopSession() as session:
            log = open(os.path.join(session.dir, "quorle.log"), "w")
            with session.program([BIN] + args, stdout=log, stderr=subprocess.STDOUT) as proc:
                wid = session.tray_icon_window(proc.pid, timeout=15)
                shots = []

                def captured():
                    icon = Icon(session, wid, name)
                    shots.append(icon)
                    return ready(icon)

                wait_for(captured, timeout=15, interval=0.3)
                return shots[-1]

    def test_counting_shows_crown_dial_and_hand(self):
        icon = self.run_program(["-m5"], "counting", lambda i: i.pixels(is_yellow))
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

    def test_alarm_turns_the_dial_red(self):
        icon = self.run_program(["-s1"], "alarm", lambda i: len(i.pixels(is_red)) >= 20)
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
