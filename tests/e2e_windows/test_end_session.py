#!/usr/bin/python3
"""The end of the Windows session under wine: `wineboot --end-session`, with and without
--force, while quorle.exe runs with its window never shown, shown, or shown and hidden
again. Each time the program stores the sound path before it is ended, as at "E&xit". In
the shown states a new path is typed into the window first: a store of the setup dialog's
own copy (the default) alone does not pass.

With a number as its argument it runs each case that many times and prints how often the
path was stored, for measuring a build (QUORLE_EXE)."""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import SOUND_NAME  # noqa: E402
from wine_prefix import (  # noqa: E402
    CAPTION, SETUP_KEY, WINE, docked_icon, no_icon_left, show_sound_field, stored_path, wine_on,
    windows_path, with_live_icon)

EXE = os.environ["QUORLE_EXE"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
NEW_PATH = "C:\\end-session.wav"
STATES = ("never shown", "shown", "shown and hidden")


def show_and_type_path(session, proc, icon):
    """The new path typed into the sound field of the window's Setup page; the window's
    geometry."""
    shown = show_sound_field(session, proc.pid, icon,
                             os.path.join(ARTIFACTS, "wine_end_session_menu.png"))
    session.run(["xdotool", "key", "ctrl+a"], check=True)
    session.run(["xdotool", "type", NEW_PATH], check=True)
    return shown


def one_run(session, app, cwd, state, force):
    """The path stored after the session's end in this state; None when none was."""
    return with_live_icon(session, lambda: end_session(session, app, cwd, state, force))


def end_session(session, app, cwd, state, force):
    """One start of the program, taken to this state and then to the session's end."""
    subprocess.run([WINE, "reg", "delete", SETUP_KEY, "/v", "soundfilename", "/f"],
                   env=session.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    no_icon_left(session)
    with session.program(app, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL) as proc:
        icon = docked_icon(session)
        if state != "never shown":
            x, y, _, _ = show_and_type_path(session, proc, icon)
            if state == "shown and hidden":
                # OK hides the window (the layout is fixed).
                session.click_at(x + 370, y + 287)
                assert wait_for(lambda: not session.visible_windows(proc.pid, CAPTION), 10), \
                    "the window did not hide"
        argv = [WINE, "wineboot", "--end-session"] + (["--force"] if force else [])
        subprocess.run(argv, env=session.env, timeout=120, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            proc.wait(30)
        except subprocess.TimeoutExpired:
            raise AssertionError("quorle.exe still runs after the session's end")
    return stored_path(session)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    work = tempfile.mkdtemp(prefix="quorle-endsession-")
    root = os.path.join(work, "Pendly")
    os.makedirs(os.path.join(root, "bin"))
    shutil.copy2(EXE, os.path.join(root, "bin", "quorle.exe"))
    default = windows_path(os.path.join(root, "bin")) + "\\..\\sounds\\" + SOUND_NAME
    failures = []
    with DesktopSession() as session:
        with wine_on(session):
            app = [WINE, os.path.join(root, "bin", "quorle.exe")]
            for state in STATES:
                expected = default if state == "never shown" else NEW_PATH
                for force in (False, True):
                    case = "%s, %s" % (state, "--force" if force else "no --force")
                    stored = [one_run(session, app, os.path.join(root, "bin"), state, force)
                              for _ in range(runs)]
                    good = sum(1 for s in stored if s == expected)
                    print("%-32s path stored in %d of %d runs%s" % (
                        case, good, runs, "" if good == runs else ": %r" % stored))
                    if good != runs:
                        failures.append(case)
    shutil.rmtree(work, ignore_errors=True)
    assert not failures, "the path was not stored: " + "; ".join(failures)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
