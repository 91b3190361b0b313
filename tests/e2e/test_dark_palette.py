#!/usr/bin/python3
"""On a dark desktop theme (KDE's colours in kdeglobals, read by Qt on the X11 platform) the
Timer page's digits stay readable in every state: counting, stopped and in the alarm each
stand at least 4.5:1 from the page behind them, in a green, a neutral and a red."""

import os
import subprocess
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import load_rgb, rows  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", "/tmp")
TIMER = ["--dest=org.example.pendly", "/org/example/pendly"]
BREEZE_DARK = (49, 54, 59)
KDEGLOBALS = "".join("[Colors:%s]\nBackgroundNormal=49,54,59\nForegroundNormal=239,240,241\n\n"
                     % group for group in ("Window", "View", "Button"))


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def kind(rgb):
    r, g, b = rgb
    if g > r + 40 and g > b + 40:
        return "green"
    if r > g + 40 and r > b + 40:
        return "red"
    return "neutral" if max(rgb) - min(rgb) < 24 else None


def window_pixels(session, wid, name):
    path = session.screenshot(os.path.join(ARTIFACTS, "dark_palette_%s.png" % name))
    return rows(load_rgb(path, session.window_geometry(wid)))


def days_box(pixels):
    """Where the days' digits are: the first run of columns holding green, counting."""
    columns = sorted({x for row in pixels for x, p in enumerate(row) if kind(p) == "green"})
    assert columns, "no green digits while counting"
    end = next((a for a, b in zip(columns, columns[1:]) if b - a > 12), columns[-1])
    lines = [y for y, row in enumerate(pixels) if any(kind(p) == "green" for p in row)]
    return columns[0], lines[0], end, lines[-1]


def digits(pixels, box):
    """(page colour, the digits' colour, contrast) inside the box: the digits' colour is
    the one that stands out most from the commonest one."""
    x0, y0, x1, y1 = box
    inside = [pixels[y][x] for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)]
    page = Counter(inside).most_common(1)[0][0]
    ink = max(inside, key=lambda p: contrast(p, page))
    return page, ink, contrast(page, ink)


def timer(session, method, *args):
    session.run(["dbus-send", "--session", "--print-reply"] + TIMER
                + ["org.example.pendly.Timer." + method] + list(args), check=True)


def state(session):
    out = session.run(["dbus-send", "--session", "--print-reply"] + TIMER
                      + ["org.freedesktop.DBus.Properties.Get",
                         "string:org.example.pendly.Timer", "string:State"]).stdout
    return out.split('"')[1] if '"' in out else None


def main():
    with DesktopSession(window_manager=True, tray="none") as session:
        config = os.path.join(session.env["HOME"], ".config")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "kdeglobals"), "w") as f:
            f.write(KDEGLOBALS)
        env = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}
        with session.program([BIN, "-m5"], extra_env=env) as app:
            # Without a tray the window shows at start.
            wid = wait_for(lambda: (session.visible_windows(pid=app.pid) or [None])[0], 15)
            assert wid, "no window"
            counting = wait_for(lambda: (lambda p: p if any(kind(c) == "green" for r in p
                                                             for c in r) else None)(
                window_pixels(session, wid, "counting")), 10)
            box = days_box(counting)
            seen = {}
            for name, colour, action in (("counting", "green", None),
                                         ("stopped", "neutral", ("Pause",)),
                                         ("alarm", "red", ("Reset",))):
                if action:
                    timer(session, *action)
                if name == "alarm":
                    timer(session, "Add", "uint32:1")
                    assert wait_for(lambda: state(session) == "alarm", 10), state(session)

                def shown():
                    page, ink, ratio = digits(window_pixels(session, wid, name), box)
                    return (page, ink, ratio) if kind(ink) == colour else None
                found = wait_for(shown, 10, 0.2)
                assert found, (name, digits(window_pixels(session, wid, name), box))
                page, ink, ratio = found
                seen[name] = found
                # The theme's dark colours (the style draws the tab page a little lighter
                # than the window), or the palette was never applied.
                assert contrast(page, BREEZE_DARK) < 1.3, (name, page)
                assert ratio >= 4.5, (name, page, ink, ratio)
            for name, (page, ink, ratio) in seen.items():
                print("%s: digits %s on %s, %.2f:1" % (name, ink, page, ratio))
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
