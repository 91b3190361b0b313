#!/usr/bin/python3
"""A sound server that stops answering in mid-sound (its PulseAudio stopped with SIGSTOP)
does not hold the program: the sound is given up with one line on stderr and the tray
answers again while the server is still stopped, and a SIGTERM during the stall ends the
program in order (exit code 0, the sound path stored)."""

import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, stored_sound_path, wait_for  # noqa: E402
from sound import RATE, SOUND_NAME, installed_copy  # noqa: E402
from test_quit_on_signal import seconds_heard  # noqa: E402

GIVEN_UP = "quorle: the sound is given up: the sound device has taken nothing for 2 s\n"


def sound_server(session):
    return next(proc for name, proc in session.procs if name == "pulseaudio")


def new_popup(session, pid, before):
    """A popup window of pid that is not among before (the alarm's balloon is up)."""
    for wid in set(session.visible_windows(pid)) - before:
        info = session.run(["xwininfo", "-id", wid]).stdout
        if "Override Redirect State: yes" in info and "IsViewable" in info:
            return wid
    return None


def gives_up(session, proc, icon, err_path, within=30):
    """The sound is given up (a line on stderr within seconds), and then the tray menu
    opens while whatever stalled still does."""
    assert wait_for(lambda: os.path.getsize(err_path), within), "the sound was not given up"
    before = set(session.visible_windows(proc.pid))
    session.click_window(icon, button=3)
    assert wait_for(lambda: new_popup(session, proc.pid, before), 10), \
        "the tray menu did not open during the stall"
    session.run(["xdotool", "key", "Escape"], check=True)
    assert proc.poll() is None, "the program ended"


def stalled(session, app, work, then):
    """Runs app until its alarm sound plays, stops the sound server, calls then(proc, icon,
    err) and lets the server go on again; returns what the program wrote on stderr."""
    capture = os.path.join(work, "capture.raw")
    err_path = os.path.join(work, "stderr.txt")
    shutil.rmtree(os.path.join(session.env["HOME"], ".config", "Kestum"), ignore_errors=True)
    session.start_recording(capture)
    try:
        with open(err_path, "w") as err, \
                session.program([app, "-s0.3"], cwd=os.path.dirname(app), stderr=err) as proc:
            icon = session.tray_icon_window(proc.pid)
            assert wait_for(lambda: seconds_heard(capture) >= 0.2, 30, 0.01), "no sound"
            server = sound_server(session)
            server.send_signal(signal.SIGSTOP)
            try:
                then(proc, icon, err_path)
            finally:
                server.send_signal(signal.SIGCONT)
    finally:
        session.stop_recording()
    with open(err_path) as f:
        return f.read()


def main():
    binary = os.environ["QUORLE_BIN"]
    work = tempfile.mkdtemp(prefix="quorle-stall-")
    # Far longer than the test: only giving it up ends it.
    app, _ = installed_copy(binary, work, [(i * 37 % 20000) - 10000 for i in range(120 * RATE)])

    with DesktopSession(pulse=True) as session:
        err = stalled(session, app, work,
                      lambda proc, icon, err_path: gives_up(session, proc, icon, err_path))
        assert err == GIVEN_UP, "stderr: %r" % err

        def ends_on_sigterm(proc, icon, err_path):
            # Half a second into the stall: the player waits for the device by then, and
            # has not given the sound up yet unless the machine is very slow.
            time.sleep(0.5)
            proc.send_signal(signal.SIGTERM)
            assert proc.wait(15) == 0, "exit code %d" % proc.returncode
            assert wait_for(lambda: not session.window_exists(icon), 3), "icon left"

        err = stalled(session, app, work, ends_on_sigterm)
        assert err in ("", GIVEN_UP), "stderr: %r" % err
        path = stored_sound_path(session.env["HOME"])
        assert path and path.endswith(SOUND_NAME), "stored %r" % path

    shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
