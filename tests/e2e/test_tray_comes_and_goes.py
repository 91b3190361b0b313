#!/usr/bin/python3
"""A tray that comes after the program and goes again: started later (XEmbed, then
StatusNotifier) it gets the icon, and OK and minimising hide the window again; gone while
the window is hidden, the window comes back at once. A panel that crashes and restarts ten
times leaves one icon, a reachable window and an idle program. A tray of the other protocol
than the program's first one, which Qt keeps to, leaves the window within reach."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
from privatebus import connect  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
CAPTION = "Kestum quorle Setup"


def shown(session, wid):
    """On the screen in the normal state."""
    viewable = "IsViewable" in session.run(["xwininfo", "-id", wid]).stdout
    return session.window_state(wid) == "Normal" and viewable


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
        assert session.caption(wid) != CAPTION  # the hint leads it without a tray

        session.start_tray(kind)
        if kind == "xembed":
            session.tray_icon_window(app.pid, 15)
        else:
            session.status_notifier_item(app.pid, 15)
        assert wait_for(lambda: session.caption(wid) == CAPTION, 10), session.caption(wid)
        put_away(session, wid, how)
        session.stop_tray()
        assert wait_for(lambda: shown(session, wid), 10), \
            "the window stayed hidden when the %s tray went" % kind
        assert wait_for(lambda: session.caption(wid) != CAPTION, 10)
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
        assert wait_for(lambda: session.caption(wid) == CAPTION, 10)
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


def through_event_loop(session, pid):
    """Two calls answered by the program's event loop: what the bus told it before (a tray's
    name) has been handled, and the tray watch's word on it with it."""
    bus = connect(session.env["DBUS_SESSION_BUS_ADDRESS"])

    def state():
        try:
            return bus.call_sync("org.example.pendly.instance%d" % pid, "/org/example/pendly",
                                 "org.freedesktop.DBus.Properties", "Get",
                                 GLib.Variant("(ss)", ("org.example.pendly.Timer", "State")),
                                 None, 0, 5000, None)
        except GLib.Error:
            return None
    assert wait_for(state, 15) and state(), "the program did not answer on the bus"
    bus.close_sync(None)


def other_protocol_later():
    """Qt keeps to the protocol of the first tray icon: an XEmbed tray that goes and a
    StatusNotifier tray that comes leave the window as without a tray, and the next XEmbed
    tray gets the icon."""
    with DesktopSession(tray="none", window_manager=True) as session, \
            session.program([BIN]) as app:
        wid = wait_for(lambda: session.visible_windows(app.pid, CAPTION), 30)[0]
        session.start_tray("xembed")
        session.tray_icon_window(app.pid, 15)
        assert wait_for(lambda: session.caption(wid) == CAPTION, 10), session.caption(wid)
        session.stop_tray()
        assert wait_for(lambda: shown(session, wid), 10), "the window stayed hidden"

        session.start_tray("statusnotifier")
        through_event_loop(session, app.pid)
        assert session.caption(wid) != CAPTION, "the caption lost the time left"
        put_away(session, wid, "ok")
        assert wait_for(lambda: session.window_state(wid) == "Iconic", 10), \
            "OK hid the window behind an icon no tray shows (%s)" % session.window_state(wid)
        session.stop_tray()

        session.start_tray("xembed")
        session.tray_icon_window(app.pid, 15)
        assert wait_for(lambda: session.caption(wid) == CAPTION, 10), session.caption(wid)
        print("StatusNotifier tray after an XEmbed one: window within reach", flush=True)


def main():
    tray_comes_and_goes("xembed", "ok", crash_loop=True)
    tray_comes_and_goes("statusnotifier", "minimise")
    other_protocol_later()
    print("ok")


if __name__ == "__main__":
    main()
