#!/usr/bin/python3
"""Takes the screenshots of the README and the AppStream metadata on the end-to-end tests'
private desktop (800x600, openbox, trayer): the tray icon with its tool-tip, the Timer page
while counting, the Setup page, the about box and the alarm's message. Usage:
screenshots.py PROGRAM FOLDER [LOCALE [FONT_DPI]]; scripts/screenshots.sh optimises what it
writes. FONT_DPI 144 shows the fonts 1.5 times as large, the rest of the window unscaled."""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402

INSTALLED_SOUND = "/usr/share/pendly/sounds/33789__mirel__5-beep-c.wav"
PAD = 12  # around the tray and what it shows
TRAY_AREA = (200, 100)  # the least area of the tray's pictures
BACKGROUND = 0x3A5A78  # a calm desktop blue instead of Xvfb's black


def popups(session, pid, icon):
    """Geometries of pid's visible override-redirect windows (tool-tip, balloon) but the icon."""
    found = []
    for wid in session.visible_windows(pid):
        if wid == icon:
            continue
        info = session.run(["xwininfo", "-id", wid]).stdout
        if "Override Redirect State: yes" in info and "IsViewable" in info:
            geo = session.window_geometry(wid)
            if geo and geo[2] > 20 and geo[3] > 10:
                found.append(geo)
    return found


def crop_around(session, boxes, path):
    """A screenshot of at least TRAY_AREA that holds boxes with a margin, at the screen's
    top right where the tray sits."""
    left = max(0, min(x for x, _, _, _ in boxes) - PAD)
    top = max(0, min(y for _, y, _, _ in boxes) - PAD)
    right = min(800, max(x + w for x, _, w, _ in boxes) + PAD)
    bottom = min(600, max(y + h for _, y, _, h in boxes) + PAD)
    left = max(0, min(left, right - TRAY_AREA[0]))
    bottom = min(600, max(bottom, top + TRAY_AREA[1]))
    whole = path + ".screen.png"
    session.screenshot(whole)
    subprocess.run(["convert", whole, "-crop", "%dx%d+%d+%d" % (right - left, bottom - top,
                    left, top), "+repage", path], check=True)
    os.remove(whole)


def window(session, wid, path):
    """The window with its frame, as the window manager draws it."""
    session.run(["import", "-frame", "-window", wid, path], check=True)


def paint_background(session):
    from Xlib import display as xdisplay
    screen = xdisplay.Display(session.env["DISPLAY"])
    root = screen.screen().root
    root.change_attributes(background_pixel=BACKGROUND)
    root.clear_area(0, 0, 0, 0)
    screen.sync()
    screen.close()


def caption_of(session, wid):
    return session.run(["xdotool", "getwindowname", wid]).stdout.strip()


def main():
    program, folder = sys.argv[1], sys.argv[2]
    locale = sys.argv[3] if len(sys.argv) > 3 else "C.UTF-8"
    os.makedirs(folder, exist_ok=True)
    out = lambda name: os.path.join(folder, name + ".png")  # noqa: E731
    env = {"LANG": locale, "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
    if len(sys.argv) > 4:
        env.update(QT_FONT_DPI=sys.argv[4], QT_ENABLE_HIGHDPI_SCALING="0")
    with DesktopSession(pulse=True, accessibility=True, window_manager=True) as session:
        paint_background(session)
        # The Setup page shows the sound where the package installs it, not the build tree.
        conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
        os.makedirs(os.path.dirname(conf), exist_ok=True)
        with open(conf, "w") as f:
            f.write("[Setup]\nsoundfilename=" + INSTALLED_SOUND + "\n")
        with session.program([program, "-m25"], extra_env=env) as app:
            icon = session.tray_icon_window(app.pid)

            # The tray: the icon counting, its tool-tip showing.
            x, y, w, h = session.window_geometry(icon)
            session.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
            tips = wait_for(lambda: popups(session, app.pid, icon), 10, 0.2)
            assert tips, "no tool-tip showed"
            crop_around(session, [(x, y, w, h)] + tips, out("tray"))
            session.run(["xdotool", "mousemove", "400", "400"])

            # The window on the Timer page, counting, then on the Setup page.
            session.click_window(icon, button=1, repeat=2)
            shown = wait_for(lambda: [w for w in session.visible_windows(app.pid)
                                      if caption_of(session, w).startswith("Kestum")], 10)
            assert shown, "the window did not show"
            wid = shown[0]
            session.run(["xdotool", "windowmove", wid, "60", "40"])
            wait_for(lambda: session.window_geometry(wid)[:2] != (0, 0), 3)
            window(session, wid, out("timer"))
            tab = wait_for(lambda: [o for o in session.accessible() if o["role"] == "page tab"
                                    and o["showing"]], 5)
            x, y, w, h = tab[-1]["box"]
            session.click_at(x + w // 2, y + h // 2)
            wait_for(lambda: any(o["role"] == "text" and o["showing"]
                                 for o in session.accessible()), 5)
            window(session, wid, out("setup"))
            session.run(["xdotool", "key", "--window", wid, "Escape"])

            # The about box, from the tray menu's "About...", the third entry from the end.
            session.pick_from_tray_menu(icon, app.pid, ["Up", "Up", "Up"])
            about = wait_for(lambda: [w for w in session.visible_windows(app.pid)
                                      if w != wid and not caption_of(session, w)
                                      .startswith("Kestum") and w != icon
                                      and session.window_geometry(w)[2] > 100], 10)
            assert about, "the about box did not show"
            window(session, about[0], out("about"))
            session.run(["xdotool", "key", "--window", about[0], "Escape"])

        # The alarm: the icon in its alarm colours and the message at the tray, with the
        # build's own sound (that one plays).
        os.remove(conf)
        with session.program([program, "-s3"], extra_env=env) as app:
            icon = session.tray_icon_window(app.pid)
            balloon = wait_for(lambda: popups(session, app.pid, icon), 20, 0.2)
            assert balloon, "no alarm message showed"
            crop_around(session, [session.window_geometry(icon)] + balloon, out("alarm"))


if __name__ == "__main__":
    main()
