#!/usr/bin/python3
"""The end of the Windows session under wine while quorle.exe has a dialog, a message box or
a menu open, on a bare desktop (no X window manager: wine manages the windows itself, as
Windows does):
- the session's messages sent to the copy's windows as at a logoff, with the preset editor,
  the sound file dialog, a message box, the about box or the tray menu open: the copy has
  answered and ended within 1 s of the question, and the sound path typed into the window
  before is stored;
- a logoff (`wineboot --end-session`, whose own start takes a good part of a second) with
  the preset editor open: the copy ends within 3 s of its start, the path stored;
- a logoff called off (WM_QUERYENDSESSION, then WM_ENDSESSION with FALSE) and a close
  request withdrawn (WM_CLOSE, then the setup's withdrawal) with the preset editor open:
  the copy goes on once the editor is closed.

With a number as its argument it runs each logoff case that many times and prints the
seconds each took, for measuring a build (QUORLE_EXE)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from wine_prefix import (  # noqa: E402
    SETUP_KEY, WINE, docked_icon, no_icon_left, open_menu_or_dead, show_sound_field,
    stored_path, wine_on, with_live_icon)

EXE = os.environ["QUORLE_EXE"]
SESSION_MESSAGE = os.environ["QUORLE_SESSION_MESSAGE"]
WINDOW_CLASS = os.environ["QUORLE_APP_ID"]  # the copy's session window
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# No such file: "Test sound..." then says so in a message box.
NEW_PATH = "C:\\logoff-dialog.wav"
ANSWER_SECONDS = 1.0
# From wineboot's start, which costs wine's start of a program (Windows warns at 5 s).
LOGOFF_SECONDS = 3.0
# How long a copy that was told to go on is watched for ending after all.
GOES_ON_SECONDS = 3


def screenshot(session, name):
    return os.path.join(ARTIFACTS, "wine_logoff_%s.png" % name.replace(" ", "_"))


def new_windows(session, proc, before, what):
    """The copy's windows that showed since before, once one has."""
    shown = wait_for(lambda: set(session.visible_windows(proc.pid)) - before, 20, 0.2)
    if not shown:
        session.screenshot(screenshot(session, what))
    assert shown, "%s did not open" % what
    return shown


def keys_in_window(session, proc, keys, what):
    """Keys pressed in the window's sound field (after the path typed there); the windows
    they opened."""
    before = set(session.visible_windows(proc.pid))
    session.run(["xdotool", "key", "--delay", "100"] + keys, check=True)
    return new_windows(session, proc, before, what)


def click_in_window(session, proc, window, at, what):
    """A click at a place in the window (the layout is fixed); the windows it opened."""
    before = set(session.visible_windows(proc.pid))
    session.click_at(window[0] + at[0], window[1] + at[1])
    return new_windows(session, proc, before, what)


def open_preset_editor(session, proc, icon, window):
    return click_in_window(session, proc, window, (157, 118), "the preset editor")


def open_file_dialog(session, proc, icon, window):
    return keys_in_window(session, proc, ["Tab", "space"], "the file dialog")  # browse


def open_message_box(session, proc, icon, window):
    # "Test sound..." with a path to no file.
    return click_in_window(session, proc, window, (66, 118), "the message box")


def open_about_box(session, proc, icon, window):
    before = set(session.visible_windows(proc.pid))
    session.pick_from_tray_menu(icon, proc.pid, ["Up", "Up", "Up"])  # "About..."
    return new_windows(session, proc, before, "the about box")


def open_tray_menu(session, proc, icon, window):
    before = set(session.visible_windows(proc.pid))
    open_menu_or_dead(session, icon, proc.pid, screenshot(session, "tray menu"))
    return new_windows(session, proc, before, "the tray menu")


DIALOGS = (
    ("the preset editor", open_preset_editor),
    ("the sound file dialog", open_file_dialog),
    ("a message box", open_message_box),
    ("the about box", open_about_box),
    ("the tray menu", open_tray_menu),
)


def start_with_typed_path(session, root):
    """A copy with its window shown and a new sound path typed into its field (not yet
    stored: the field still has the focus); the copy, its icon and the window's geometry."""
    subprocess.run([WINE, "reg", "delete", SETUP_KEY, "/v", "soundfilename", "/f"],
                   env=session.env, **QUIET)
    no_icon_left(session)
    proc = session.popen([WINE, os.path.join(root, "bin", "quorle.exe")],
                         cwd=os.path.join(root, "bin"), **QUIET)
    icon = docked_icon(session)
    window = show_sound_field(session, proc.pid, icon, screenshot(session, "menu"))
    session.run(["xdotool", "key", "ctrl+a"], check=True)
    session.run(["xdotool", "type", NEW_PATH], check=True)
    return proc, icon, window


def stop(proc):
    if proc.poll() is None:
        proc.kill()
        proc.wait(10)


def logoff_with(session, root, what, open_dialog, real):
    """Seconds from the session's question to the copy's end, with what open: as the copy's
    windows are sent the session's messages (real: from the logoff's start, by wineboot)."""
    proc, icon, window = start_with_typed_path(session, root)
    try:
        open_dialog(session, proc, icon, window)
        session.screenshot(screenshot(session, what))
        if real:
            asked = time.monotonic()
            subprocess.run([WINE, "wineboot", "--end-session"], env=session.env, timeout=120,
                           **QUIET)
            try:
                status = proc.wait(30)
            except subprocess.TimeoutExpired:
                raise AssertionError("logoff with %s open: the copy still runs 30 s later" % what)
            took = time.monotonic() - asked
        else:
            out = session.run([WINE, SESSION_MESSAGE, WINDOW_CLASS, "end"],
                              stdin=subprocess.DEVNULL, timeout=120)
            assert out.returncode == 0, \
                "the session's messages with %s open: the copy still runs 10 s later" % what
            [_, milliseconds] = out.stdout.split()
            status = proc.wait(30)
            took = int(milliseconds) / 1000
        assert status == 0, "logoff with %s open: ended with %s" % (what, status)
    finally:
        stop(proc)
    assert stored_path(session) == NEW_PATH, \
        "logoff with %s open: the path was not stored (%r)" % (what, stored_path(session))
    return took


def session_message(session, proc, *messages):
    out = session.run([WINE, SESSION_MESSAGE, WINDOW_CLASS] + list(messages),
                      stdin=subprocess.DEVNULL, timeout=60)
    assert out.returncode == 0, "the copy's window did not answer %s%s" % (
        messages, "" if proc.poll() is None else ": the copy ended")
    return out.stdout.split()


def goes_on_after_withdrawal(session, root, what, messages):
    """With the preset editor open, the messages sent and the editor then closed: the copy
    runs on and its tray menu opens."""
    proc, icon, window = start_with_typed_path(session, root)
    try:
        [editor] = open_preset_editor(session, proc, icon, window)
        session_message(session, proc, *messages)
        session.run(["xdotool", "windowfocus", "--sync", editor])
        session.run(["xdotool", "key", "Escape"], check=True)
        assert wait_for(lambda: editor not in session.visible_windows(proc.pid), 20, 0.2), \
            "%s: the preset editor did not close" % what
        closed = time.monotonic()
        ended = wait_for(lambda: proc.poll() is not None, GOES_ON_SECONDS, 0.05)
        assert not ended, "%s: the copy ended %.2f s after the editor closed" % (
            what, time.monotonic() - closed)
        open_menu_or_dead(session, icon, proc.pid, screenshot(session, what))
        session.run(["xdotool", "key", "Escape"], check=True)
        assert proc.poll() is None, "%s: the copy ended" % what
    finally:
        stop(proc)
    print("%s with the preset editor open: the copy goes on after the editor closed" % what)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    work = tempfile.mkdtemp(prefix="quorle-logoff-dialogs-")
    root = os.path.join(work, "Pendly")
    os.makedirs(os.path.join(root, "bin"))
    shutil.copy2(EXE, os.path.join(root, "bin", "quorle.exe"))
    slow = []

    def measure(what, open_dialog, real, limit):
        took = [with_live_icon(session, lambda: logoff_with(session, root, what, open_dialog,
                                                            real))
                for _ in range(runs)]
        print("%s with %s open: ended in %s s" % (
            "logoff" if real else "session's messages", what,
            ", ".join("%.2f" % t for t in took)), flush=True)
        if max(took) > limit:
            slow.append("%s%s (%.2f s)" % ("logoff, " if real else "", what, max(took)))

    with DesktopSession() as session, wine_on(session):
        for what, open_dialog in DIALOGS:
            measure(what, open_dialog, False, ANSWER_SECONDS)
        measure("the preset editor", open_preset_editor, True, LOGOFF_SECONDS)
        for what, messages in (("a logoff called off", ["query", "cancel"]),
                               ("a close request withdrawn", ["close", "withdraw"])):
            with_live_icon(session, lambda: goes_on_after_withdrawal(session, root, what,
                                                                     messages))
    shutil.rmtree(work, ignore_errors=True)
    assert not slow, "too slow: " + "; ".join(slow)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
