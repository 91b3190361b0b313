#!/usr/bin/python3
"""The about box on a real desktop: opened from the tray menu's "About...", it shows the
product's name, version and copyright line with the two red link lines, and closes with
Enter. Leaves a screenshot in QUORLE_ARTIFACTS/about.png."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import box_pixels  # noqa: E402


def about_windows(session):
    return session.visible_windows(name="^About$")


def open_about(session, pid):
    """Right-click the tray icon and pick "About...", the third entry from the bottom."""
    session.pick_from_tray_menu(session.tray_icon_window(pid), pid, ["Up", "Up", "Up"])
    return wait_for(lambda: about_windows(session), 15)


def main():
    binary = os.environ["QUORLE_BIN"]
    artifacts = os.environ.get("QUORLE_ARTIFACTS", "/tmp")
    os.makedirs(artifacts, exist_ok=True)
    shot = os.path.join(artifacts, "about.png")
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    with DesktopSession(accessibility=True) as session:
        with session.program([binary], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as app:
            found = open_about(session, app.pid)
            if not found:
                session.screenshot(shot)
                raise AssertionError("no window titled \"About\" appeared; see " + shot)
            wid = found[0]
            x, y, w, h = session.window_geometry(wid)
            check((w, h) == (300, 280), "the dialog is 300 x 280 (got %d x %d)" % (w, h))
            check(abs(x - (800 - w) // 2) <= 1 and abs(y - (600 - h) // 2) <= 1,
                  "the dialog is centred (at %d,%d)" % (x, y))

            # The link lines are red: look for red in the panel's lower part, once painted.
            red = []

            def painted():
                session.screenshot(shot)
                lower = box_pixels(shot, x + 12, y + 10 + 225 - 70, 250, 60)
                red[:] = [p for p in lower if p[0] > 180 and p[1] < 80 and p[2] < 80]
                return len(red) > 30
            wait_for(painted, 15, 0.3)
            check(len(red) > 30, "red link text in the panel (%d red pixels)" % len(red))
            # The picture sits at the panel's top left: it differs from the background.
            background = box_pixels(shot, x + 150, y + 5, 1, 1)[0]
            picture = box_pixels(shot, x + 20, y + 20, 32, 32)
            check(sum(1 for p in picture if p != background) > 100, "the picture is drawn")

            tree = session.accessible()
            if not tree:
                print("skip the texts: the accessibility tree read empty", flush=True)
            else:
                labels = {item["name"] for item in tree
                          if item["role"] == "label" and item["showing"]}
                check("Pendly" in labels, "the name line reads Pendly (labels: %s)"
                      % sorted(labels))
                check(any(name.endswith(" 1.0") for name in labels),
                      "the version line ends in 1.0")
                check(sum(1 for name in labels if "example.org" in name) == 2,
                      "both link lines are shown")

            # Enter presses the default OK button: the dialog goes, the program stays.
            session.run(["xdotool", "windowfocus", "--sync", wid])
            session.run(["xdotool", "key", "Return"], check=True)
            gone = wait_for(lambda: not about_windows(session), 5)
            check(bool(gone), "Enter closes the about box")
            check(app.poll() is None, "the program runs on")

            # A second time gives a fresh dialog.
            again = open_about(session, app.pid)
            check(bool(again), "the about box opens a second time")
            if again:
                session.run(["xdotool", "windowfocus", "--sync", again[0]])
                session.run(["xdotool", "key", "Escape"], check=True)
                check(bool(wait_for(lambda: not about_windows(session), 5)),
                      "Escape closes it")

        # A picture beside the program replaces the icon; one that is no bitmap is an error.
        folder = tempfile.mkdtemp(prefix="quorle-about-")
        try:
            copy = os.path.join(folder, "quorle")
            shutil.copy2(binary, copy)
            picture = os.path.join(folder, "quorle_icon.bmp")
            subprocess.run(["convert", "-size", "48x48", "xc:#ff00ff", "BMP3:" + picture],
                           check=True)
            with session.program([copy], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as app:
                found = open_about(session, app.pid)
                check(bool(found), "the about box opens with a picture beside the program")
                if found:
                    pic_shot = os.path.join(artifacts, "about_picture.png")
                    x, y, _, _ = session.window_geometry(found[0])

                    def magenta():
                        session.screenshot(pic_shot)
                        inside = box_pixels(pic_shot, x + 20, y + 20, 48, 48)
                        return sum(1 for p in inside if p == (255, 0, 255))
                    wait_for(lambda: magenta() == 48 * 48, 15, 0.3)
                    magenta = magenta()
                    check(magenta == 48 * 48, "the bitmap is shown at the panel's top left "
                          "(%d of %d pixels)" % (magenta, 48 * 48))
                    session.run(["xdotool", "windowfocus", "--sync", found[0]])
                    session.run(["xdotool", "key", "Return"], check=True)
                    wait_for(lambda: not about_windows(session), 5)

                with open(picture, "wb") as f:
                    f.write(b"BM but no bitmap")
                found = open_about(session, app.pid)
                check(not found, "no about box for a picture that cannot be loaded")
                boxes = wait_for(lambda: session.visible_windows(name="^quorle$"), 5)
                check(bool(boxes), "the error is shown in a message box")
                session.screenshot(os.path.join(artifacts, "about_error.png"))
                if boxes:
                    session.run(["xdotool", "windowfocus", "--sync", boxes[0]])
                    session.run(["xdotool", "key", "Return"], check=True)
                    check(bool(wait_for(lambda: not session.visible_windows(name="^quorle$"), 5)),
                          "the message box closes")
                check(app.poll() is None, "the program runs on after the error")
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    print("screenshots: " + shot + " and about_picture.png, about_error.png beside it")
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
