"""One way for the tests to use the program's tray icon on either tray protocol: the XEmbed
tray (an X window in trayer, clicked with the mouse, seen on the screen) and the
StatusNotifier tray (an item on the session bus, clicked with Activate, read over D-Bus)."""

import os
import subprocess
import time

from screen import load_rgb, rows as pixel_rows


class XEmbedTray:
    protocol = "xembed"

    def __init__(self, session, pid):
        self.session, self.pid = session, pid
        self.window = session.tray_icon_window(pid, timeout=15)

    def click(self, times=1):
        """Clicks the left button times in quick succession; returns when the last was sent."""
        self.session.click_window(self.window, button=1, repeat=times)
        return time.monotonic()

    def tooltip(self):
        return self.session.tooltip_of(self.window)

    def picture(self, artifacts, name, size=None):
        """The icon as shown on the screen, whatever its size: rows of (r, g, b). Keeps the
        screenshots."""
        os.makedirs(artifacts, exist_ok=True)
        whole = os.path.join(artifacts, "tray_icon_%s_screen.png" % name)
        crop = os.path.join(artifacts, "tray_icon_%s.png" % name)
        self.session.screenshot(whole)
        x, y, w, h = self.session.window_geometry(self.window)
        subprocess.run(["convert", whole, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                        crop], check=True)
        enlarge(crop, artifacts, name)
        return pixel_rows(load_rgb(crop)), crop


class StatusNotifierTray:
    protocol = "statusnotifier"

    def __init__(self, session, pid):
        self.session, self.pid = session, pid
        self.item = session.status_notifier_item(pid)

    def click(self, times=1):
        return self.item.activate(times)

    def tooltip(self):
        return self.item.tooltip()

    def picture(self, artifacts, name, size=None):
        """The item's picture of size pixels (the largest one by default): rows of (r, g, b)
        on black, as a tray would composite it. Kept as a PNG too."""
        pictures = self.item.pictures()
        width, height, rows = next((p for p in pictures if size in (None, p[0])), (0, 0, []))
        rgb = [[tuple(c * p[3] // 255 for c in p[:3]) for p in row] for row in rows]
        os.makedirs(artifacts, exist_ok=True)
        path = os.path.join(artifacts, "tray_icon_%s.png" % name)
        if rgb:
            ppm = b"P6 %d %d 255\n" % (width, height) + bytes(c for row in rgb for p in row
                                                           for c in p)
            subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)
            enlarge(path, artifacts, name)
        return rgb, path


def enlarge(path, artifacts, name):
    subprocess.run(["convert", path, "-filter", "point", "-resize", "1000%",
                    os.path.join(artifacts, "tray_icon_%s_x10.png" % name)], check=True)


def tray_of(session, pid):
    return {"xembed": XEmbedTray, "statusnotifier": StatusNotifierTray}[session.tray](session,
                                                                                    pid)
