#!/usr/bin/python3
"""A tray that comes after the program and goes again: started later (XEmbed, then
StatusNotifier) it gets the icon, and OK and minimising hide the window again; gone while
the window is hidden, the window comes back at once. A panel that crashes and restarts ten
times leaves one icon, a reachable window and an idle program."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
CAPTION = "Kestum quorle Setup"


def caption(session, wid):
    return session.run(["xdotool", "getwindowname", wid]).stdout.strip()


def shown(session, wid):
    """On the screen in the normal state (hidden windows have no WM_STATE, minimised ones
    are Iconic)."""
    out = session.run(["xprop", "-id", wid, "WM_STATE"]).stdout
    found = re.search(r"window state: (\w+)", out)
    viewable = "IsViewable" in session.run(["xwininfo", "-id", wid]).stdout
    return bool(found) and found.group(1) == "Normal" and viewable


def docked_icons(session, pid, window):
    """How many windows of pid sit in the XEmbed tray (the main window sits in the window
    manager's frame)."""
    count = 0
    for wid in session.run(["xdotool", "search", "--pid", str(pid)]).stdout.split():
        if wid == window:
            continue
        tree = session.run(["xwininfo", "-children", "-id", wid]).stdout
        for line in tree.splitlines():
            if "Parent window id" in line and "(the root window)" not in line:
                geo = session.window_geometry(wid)
                count += bool(geo and geo[2] > 1 and geo[3] > 1)
    return count


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def put_away(session, wid, how):
    session.run(["xdotool", "windowactivate", "--sync", wid])
    if how == "ok":
        session.run(["xdotool", "key", "Return"], check=True)
    else:
        session.run(["xdotool", "windowminimize", wid], check=True)
    assert wait_for(lambda: not shown(session, wid), 10), how + " did not hide the window"


def tray_comes_and_goes(kind, how, crash_loop=False):
    with DesktopSession(tray="none", window_manager=True) as session, \
            session.program([BIN]) as app:
        wid = wait_for(lambda: session.visible_windows(app.pid, CAPTION), 30)[0]
        assert caption(session, wid) != CAPTION  # the hint leads it without a tray

        session.start_tray(kind)
        if kind == "xembed":
            session.tray_icon_window(app.pid, 15)
        else:
            session.status_notifier_item(app.pid, 15)
        assert wait_for(lambda: caption(session, wid) == CAPTION, 10), caption(session, wid)
        put_away(session, wid, how)
        session.stop_tray()
        assert wait_for(lambda: shown(session, wid), 10), \
            "the window stayed hidden when the %s tray went" % kind
        assert wait_for(lambda: caption(session, wid) != CAPTION, 10)
        print("%s tray: icon when it came, window back when it went" % kind, flush=True)
        if not crash_loop:
            return

        # A panel that crashes as soon as it is up, ten times; the window hides each time the
        # tray is up, so each crash must bring it back.
        for _ in range(10):
            session.start_tray(kind)
            session.tray_icon_window(app.pid, 15)
            put_away(session, wid, how)
            session.stop_tray(crash=True)
            assert wait_for(lambda: shown(session, wid), 10), "the window stayed hidden"
        session.start_tray(kind)
        session.tray_icon_window(app.pid, 15)
        assert wait_for(lambda: caption(session, wid) == CAPTION, 10)
        icons = docked_icons(session, app.pid, wid)
        assert icons == 1, "%d icons in the tray" % icons
        # Idle: no tick, no polling, so the CPU time stands still (a busy loop would take
        # the whole interval).
        before = cpu_seconds(app.pid)
        time.sleep(3)
        spent = cpu_seconds(app.pid) - before
        assert spent < 0.3, "%.2f s of CPU in 3 s of idling" % spent
        print("crash loop: one icon, %.2f s of CPU in 3 s idle" % spent, flush=True)
        assert app.poll() is None


def main():
    tray_comes_and_goes("xembed", "ok", crash_loop=True)
    tray_comes_and_goes("statusnotifier", "minimise")
    print("ok")


if __name__ == "__main__":
    main()
