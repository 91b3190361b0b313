#!/usr/bin/python3
"""On a desktop with a window manager and no tray the window is the program's face: it
shows at start with the hint in its caption, minimising and OK leave it on the taskbar
(Iconic, not Withdrawn), and right click or the context-menu key opens the tray menu's
commands on it. At the alarm the minimised window asks for attention."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from test_window_and_menu import menu_rows  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", "/tmp")
CAPTION = "Kestum quorle Setup"
# The window's menu while counting: the tray menu's eleven entries and "Save as preset..."
# after Set time...: only Start is greyed.
ENABLED = [True, True, True, True, True, True, True, True, False, True, True, True]


def menu_entries(session, menu, name):
    """Whether each text row of the menu is enabled, once all of them are painted."""
    shot = os.path.join(ARTIFACTS, name)
    rows = wait_for(lambda: [e for _, e in menu_rows(session.screenshot(shot), menu)]
                    if len(menu_rows(session.screenshot(shot), menu)) == len(ENABLED) else None,
                    15, 0.2)
    return rows


def background_point(session):
    """A point of the timer page's background: midway between the Seconds - button and
    the Reset button, in the empty band between their rows."""
    def boxes():
        found = {o["name"]: o["box"] for o in session.accessible()
                 if o["role"] == "push button" and o["showing"] and o["box"]}
        return found if {"Seconds -", "Reset"} <= found.keys() else None
    found = wait_for(boxes, 30, 0.5)
    assert found, "no Seconds - or Reset button on the window"
    minus, reset = found["Seconds -"], found["Reset"]
    return (minus[0] + reset[0] + reset[2]) // 2, (minus[1] + minus[3] + reset[1]) // 2


def main():
    with DesktopSession(tray="none", window_manager=True, accessibility=True) as session, \
            session.program([BIN, "-m5"]) as app:
        windows = wait_for(lambda: session.visible_windows(app.pid, CAPTION), 30)
        assert windows, "no window showed at start"
        wid = windows[0]
        assert session.window_state(wid) == "Normal", session.window_state(wid)
        # The hint leads the caption, and follows the countdown.
        first = session.caption(wid)
        assert re.fullmatch(r"(5 min, 0|4 min, 5\d) sec – " + CAPTION, first), first
        assert wait_for(lambda: session.caption(wid) != first, 5), "the caption stands still"

        # Minimising and OK keep the taskbar entry.
        session.run(["xdotool", "windowminimize", "--sync", wid], check=True)
        assert wait_for(lambda: session.window_state(wid) == "Iconic", 10), \
            session.window_state(wid)
        session.run(["xdotool", "windowmap", wid])
        session.run(["xdotool", "windowactivate", "--sync", wid])
        assert wait_for(lambda: session.window_state(wid) == "Normal", 10)
        session.run(["xdotool", "key", "Return"], check=True)
        assert wait_for(lambda: session.window_state(wid) == "Iconic", 10), \
            "OK did not minimise: " + str(session.window_state(wid))
        assert app.poll() is None

        # The tray menu's commands on the window: a right click on its background...
        session.run(["xdotool", "windowmap", wid])
        session.run(["xdotool", "windowactivate", "--sync", wid])
        assert wait_for(lambda: session.window_state(wid) == "Normal", 10)
        # Aim at the timer page's empty band between the + and - buttons and the Start row,
        # placed from the widgets themselves: xdotool's window position is off by the
        # window manager's frame, and a guess near the OK button or a flat button (which
        # take the right button themselves) opens no menu.
        x, y = background_point(session)
        session.click_at(x, y, button=3)
        menu = session.popup_menu(app.pid)
        pointer = session.run(["xdotool", "getmouselocation"]).stdout.strip()
        assert menu, "no menu on a right click at %d,%d (%s)" % (x, y, pointer)
        entries = menu_entries(session, menu, "no_tray_context_menu.png")
        assert entries == ENABLED, entries
        session.run(["xdotool", "key", "Escape"], check=True)
        assert wait_for(lambda: not session.popup_menu(app.pid, 0.2), 5)
        # ...and the context-menu key, whose entries run the commands: Set/add 1 hour.
        session.run(["xdotool", "windowactivate", "--sync", wid])
        session.run(["xdotool", "key", "Menu"], check=True)
        menu = session.popup_menu(app.pid)
        assert menu, "no menu on the context-menu key"
        assert menu_entries(session, menu, "no_tray_context_key.png") == ENABLED
        session.run(["xdotool", "key", "Down", "Down", "Down", "Down", "Return"], check=True)
        assert wait_for(lambda: session.caption(wid).startswith("1 hours, 4 min"), 10), \
            session.caption(wid)

        # Closing still ends the program (the window manager's close, as the close box).
        session.run(["xdotool", "windowactivate", "--sync", wid])
        session.run(["xdotool", "key", "alt+F4"], check=True)
        assert wait_for(lambda: app.poll() is not None, 15), "closing did not end it"

    # The alarm with no balloon to show: the minimised window demands attention.
    with DesktopSession(tray="none", window_manager=True) as session, \
            session.program([BIN, "-s4"]) as app:
        wid = wait_for(lambda: session.visible_windows(app.pid, CAPTION), 30)[0]
        session.run(["xdotool", "windowactivate", "--sync", wid])
        session.run(["xdotool", "key", "Return"], check=True)
        assert wait_for(lambda: session.window_state(wid) == "Iconic", 10)
        assert wait_for(lambda: session.caption(wid).startswith("ALARM! Time is up! – "), 30), \
            session.caption(wid)
        assert wait_for(lambda: "_NET_WM_STATE_DEMANDS_ATTENTION" in session.run(
            ["xprop", "-id", wid, "_NET_WM_STATE"]).stdout, 10), "no call for attention"
    print("ok")


if __name__ == "__main__":
    main()
