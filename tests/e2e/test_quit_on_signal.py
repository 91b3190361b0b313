#!/usr/bin/python3
"""A logout's SIGTERM (or SIGHUP, or Ctrl+C) ends the program like "E&xit" whenever it
comes: while the countdown runs, early in start-up, while a start-up message box is up, and
while a long alarm sound plays. Each time: exit code 0, the sound cut off, the sound path
stored, and the icon gone."""

import os
import shutil
import signal
import struct
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, stored_sound_path, wait_for  # noqa: E402
from sound import RATE, SOUND_NAME, installed_copy, read  # noqa: E402

SIGNALS = (signal.SIGTERM, signal.SIGHUP, signal.SIGINT)
LONG_SOUND_SECONDS = 20


def catches(pid, sig):
    """Whether process pid has a handler for sig (its SigCgt mask in /proc)."""
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("SigCgt:"):
                    return bool(int(line.split()[1], 16) >> (sig - 1) & 1)
    except OSError:
        pass
    return False


def message_box_up(session, pid):
    """A window of pid big enough to be a message box (the tray icon is 32 pixels)."""
    for wid in session.visible_windows(pid):
        geo = session.window_geometry(wid)
        if geo and geo[2] > 100 and geo[3] > 60:
            return True
    return False


def seconds_heard(capture):
    """From the first to the last sound sample in the capture, in seconds."""
    raw = read(capture)
    loud = [i for i, (s,) in enumerate(struct.iter_unpack("<h", raw[:len(raw) // 2 * 2])) if s]
    return (loud[-1] - loud[0]) / RATE if loud else 0.0


def run(session, app, argv, sig, ready, what, expect_icon=True, interval=0.001):
    """Starts app, waits until ready(proc), sends sig and checks the orderly end; returns
    the seconds from the signal to the end."""
    conf_dir = os.path.join(session.env["HOME"], ".config", "Kestum")
    shutil.rmtree(conf_dir, ignore_errors=True)
    label = "%s, %s" % (what, sig.name)
    with session.program([app] + argv, cwd=os.path.dirname(app)) as proc:
        icon = session.tray_icon_window(proc.pid) if expect_icon else None
        assert wait_for(lambda: ready(proc), 15, interval), label + ": never got ready"
        sent = time.monotonic()
        proc.send_signal(sig)
        rc = proc.wait(15)
        took = time.monotonic() - sent
    assert rc == 0, "%s: exit code %d" % (label, rc)
    if icon:
        assert wait_for(lambda: not session.window_exists(icon), 3), label + ": icon left"
    path = stored_sound_path(session.env["HOME"])
    assert path and path.endswith(SOUND_NAME), "%s: stored %r" % (label, path)
    print("%-40s ended %.3f s after the signal" % (label, took))
    return took


def main():
    binary = os.environ["QUORLE_BIN"]
    artifacts = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
    work = tempfile.mkdtemp(prefix="quorle-signal-")
    # A sound long enough that waiting for its end cannot pass for stopping it.
    tone = [(i * 37 % 20000) - 10000 for i in range(LONG_SOUND_SECONDS * 44100)]
    app, _ = installed_copy(binary, work, tone)

    with DesktopSession() as session:
        for sig in SIGNALS:
            run(session, binary, ["-h1"], sig, lambda p: True, "while counting")
            run(session, binary, ["-h1"], sig, lambda p: catches(p.pid, sig),
                "early in start-up", expect_icon=False)

        desktop = os.path.join(session.env["HOME"], ".config", "Control Panel")
        os.makedirs(desktop)
        with open(os.path.join(desktop, "Desktop.conf"), "w") as f:
            f.write("[WindowMetrics]\nShell Icon Size=abc\n")
        for sig in SIGNALS:
            run(session, binary, ["-h1"], sig, lambda p: message_box_up(session, p.pid),
                "with a start-up message box up")
        shutil.rmtree(desktop)

    with DesktopSession(pulse=True) as session:
        capture = os.path.join(artifacts, "quit_on_signal.raw")
        for sig in SIGNALS:
            session.start_recording(capture)
            at_signal = []

            def playing(proc):
                heard = seconds_heard(capture)
                at_signal[:] = [heard]
                return heard >= 1.0  # well inside the sound

            try:
                run(session, app, ["-s0.3"], sig, playing,
                    "while a %d s alarm sound plays" % LONG_SOUND_SECONDS, interval=0.02)
            finally:
                session.stop_recording()
            # What was heard after the signal, the capture's own lag included.
            after = seconds_heard(capture) - at_signal[0]
            print("  sound heard for %.3f s after the signal" % after)
            assert after < 1.0, "%s: the sound went on for %.1f s" % (sig.name, after)

    shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
