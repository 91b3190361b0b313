#!/usr/bin/python3
"""The tray menu and the window on a real desktop: a click opens the menu with Pause and
Start greyed, "Set/add 1 min" starts a minute, a double click shows the window counting
down in green, a right-button press on + adds like a left one, minimising hides the
window, and "E&xit" ends the program."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import count, load_rgb, pixel  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", "/tmp")
CAPTION = "Kestum quorle Setup"


def menu_rows(shot, menu):
    """The menu's text rows from top to bottom as (centre y, enabled)."""
    x, y, w, h = menu
    image = load_rgb(shot, menu)
    rows, band = [], []
    for row in range(h):
        darkest = min(sum(pixel(image, col, row)) // 3 for col in range(20, w - 10))
        if darkest < 200:
            band.append((row, darkest))
        elif band:
            rows.append(band)
            band = []
    text = [b for b in rows if len(b) >= 5]  # separators are thin lines
    return [(y + (b[0][0] + b[-1][0]) // 2, min(d for _, d in b) < 90) for b in text]


def open_menu(session, app, icon, name):
    session.click_window(icon, button=1)
    menu = session.popup_menu(app.pid)
    assert menu, "the menu did not open"
    # The menu is on the screen before it is painted: then its eleven entries show.
    shot = os.path.join(ARTIFACTS, name)
    rows = []

    def painted():
        rows[:] = menu_rows(session.screenshot(shot), menu)
        return len(rows) == 11
    wait_for(painted, 15, 0.2)
    return menu, rows


def labels(session):
    return [i for i in session.accessible() if i["role"] == "label" and i["showing"]]


def digits(session):
    """The four digit fields, left to right (the large labels under the captions)."""
    fields = [i for i in labels(session) if i["box"] and i["box"][3] == 50 and i["box"][2] == 60]
    # A field reads as its digits and its unit ("05 minutes").
    return [i["name"].split()[0] for i in sorted(fields, key=lambda i: i["box"][0])]


def main():
    with DesktopSession(accessibility=True, window_manager=True) as session:
        with session.program([BIN], cwd=os.path.dirname(BIN)) as app:
            icon = session.tray_icon_window(app.pid)

            # Hidden: a left click opens the menu, Pause and Start greyed.
            menu, rows = open_menu(session, app, icon, "menu_at_start.png")
            assert [enabled for _, enabled in rows] == \
                [True, True, True, True, True, True, False, False, True, True, True], rows
            assert not session.visible_windows(name=CAPTION), "window shown by a click"

            # "Set/add 1 min" starts a minute.
            session.click_at(menu[0] + menu[2] // 2, rows[1][0])
            hint = session.tooltip_of(icon)
            assert hint in ("1 min, 0 sec", "59 sec", "58 sec"), hint

            # A double click shows the window on the Timer page, counting down in green.
            session.click_window(icon, button=1, repeat=2)
            window = wait_for(lambda: session.visible_windows(name=CAPTION), 5)
            assert window, "the double click did not show the window"
            window = window[0]
            # The accessible tree fills in as the window is first painted.
            wait_for(lambda: len(digits(session)) == 4, 15)
            shown = digits(session)
            assert shown[:2] == ["0", "00"] and shown[2] in ("00", "01"), shown
            shot = session.screenshot(os.path.join(ARTIFACTS, "window_counting.png"))
            field = [i for i in labels(session) if i["box"] and i["box"][2] == 60
                     and i["box"][3] == 50][3]["box"]
            green = count(load_rgb(shot, field), lambda p: p[1] > 90 and p[0] < 60 and p[2] < 60)
            assert green > 50, "the digits are not green (%d pixels)" % green
            assert not session.popup_menu(app.pid, timeout=0.5), "the double click opened the menu"

            # A right-button press on the minutes + adds a minute like a left one.
            before = digits(session)
            plus = sorted((i for i in session.accessible()
                           if i["role"] == "push button" and i["name"].endswith(" +")),
                          key=lambda i: i["box"][0])
            assert len(plus) == 4, plus
            bx, by, bw, bh = plus[2]["box"]
            session.click_at(bx + bw // 2, by + bh // 2, button=3)
            wait_for(lambda: int(digits(session)[2]) == int(before[2]) + 1, 15)
            after = digits(session)
            assert int(after[2]) == int(before[2]) + 1, (before, after)
            session.screenshot(os.path.join(ARTIFACTS, "window_after_right_press.png"))

            # Minimising hides the window from the screen.
            session.run(["xdotool", "windowminimize", window], check=True)
            assert wait_for(lambda: not session.visible_windows(name=CAPTION), 5), \
                "the minimised window is still on the screen"

            # "E&xit" ends the program.
            menu, rows = open_menu(session, app, icon, "menu_counting.png")
            assert [enabled for _, enabled in rows][6:8] == [True, False], rows
            session.click_at(menu[0] + menu[2] // 2, rows[-1][0])
            assert app.wait(10) == 0
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
