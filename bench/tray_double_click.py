#!/usr/bin/python3
"""Figures of the tray's double click on both tray protocols, on the private desktop: the
double-click interval the program keeps to (two clicks a given gap apart on a StatusNotifier
tray show the window or open the menu), and the time from the second click to the window
on the screen, the first show and later ones (medians).

Usage: bench/tray_double_click.py [build/bin/quorle] [rounds]"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402
from Xlib import X, display as xdisplay  # noqa: E402
from Xlib.ext import xtest  # noqa: E402

CAPTION = "Kestum quorle Setup"


def double_click(session, tray):
    """Clicks twice 80 ms apart; returns when the second click was started."""
    if tray.protocol == "statusnotifier":
        return tray.item.activate(2, 0.08)
    tray.click()
    time.sleep(0.08)
    # The second click straight through XTest: starting xdotool would be timed too.
    d = xdisplay.Display(session.env["DISPLAY"])
    try:
        second = time.monotonic()
        xtest.fake_input(d, X.ButtonPress, 1)  # the pointer is still on the icon
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
        return second
    finally:
        d.close()


def shown_after_double_click(session, tray, window=None):
    """ms from the second click to the window viewable; the window's id."""
    if window is None:  # not created yet: ask the X server by name
        second = double_click(session, tray)
        found = wait_for(lambda: session.visible_windows(name=CAPTION), 10, 0.002)
        return 1000 * (time.monotonic() - second), found[0]
    d = xdisplay.Display(session.env["DISPLAY"])
    try:
        w = d.create_resource_object("window", int(window))
        second = double_click(session, tray)
        while w.get_attributes().map_state != X.IsViewable:
            time.sleep(0.0005)
        return 1000 * (time.monotonic() - second), window
    finally:
        d.close()


def hide(session):
    session.run(["xdotool", "key", "Return"])  # Enter acts as OK
    wait_for(lambda: not session.visible_windows(name=CAPTION), 5)
    time.sleep(0.6)  # past the double-click interval, so the next clicks start afresh


def double_click_figures(binary, protocol, rounds):
    with DesktopSession(window_manager=True, tray=protocol) as session:
        with session.program([binary], cwd=os.path.dirname(binary)) as app:
            tray = tray_of(session, app.pid)
            first, window = shown_after_double_click(session, tray)
            later = []
            for _ in range(rounds):
                hide(session)
                ms, _ = shown_after_double_click(session, tray, window)
                later.append(ms)
            return first, statistics.median(later)


def interval_figures(binary, gaps):
    """For each gap in ms between two Activate calls: "window" or "menu"."""
    out = {}
    with DesktopSession(window_manager=True, tray="statusnotifier") as session:
        with session.program([binary], cwd=os.path.dirname(binary)) as app:
            tray = tray_of(session, app.pid)
            for gap in gaps:
                tray.item.activate(2, gap / 1000)
                result = wait_for(lambda: ("window" if session.visible_windows(name=CAPTION)
                                           else "menu" if session.popup_menu(app.pid, 0)
                                           else None), 5)
                out[gap] = result
                if result == "window":
                    hide(session)
                else:
                    session.run(["xdotool", "key", "Escape"])
                    wait_for(lambda: not session.popup_menu(app.pid, 0), 5)
                    time.sleep(0.6)
    return out


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(root, "build", "bin", "quorle"))
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    for gap, result in interval_figures(binary, (100, 300, 380, 420, 500)).items():
        print("StatusNotifier, two clicks %d ms apart: %s" % (gap, result))
    for protocol in DesktopSession.TRAYS:
        first, later = double_click_figures(binary, protocol, rounds)
        print("%s: second click to window shown: first show %.1f ms, later shows %.1f ms "
              "(median of %d)" % (protocol, first, later, rounds))


if __name__ == "__main__":
    main()
