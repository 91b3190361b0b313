#!/usr/bin/python3
"""What a sound server that stops answering in mid-sound costs: its PulseAudio is stopped
(SIGSTOP) a fifth of a second into a long alarm sound, then
- "freeze": the time until the program answers the tray again (a right click made 1 s into
  the stall opens the menu once the program reads its events);
- "SIGTERM": the time from a SIGTERM sent 1 s into the stall to the program's end.

Usage: bench/sound_stall.py [build/bin/quorle] [runs] [limit in seconds]"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import RATE, installed_copy  # noqa: E402
from test_quit_on_signal import seconds_heard  # noqa: E402
from test_sound_server_stall import new_popup, sound_server  # noqa: E402


def stalled_run(app, mode, limit, work):
    """Seconds from the stop (freeze) or from the SIGTERM (SIGTERM) to the answer."""
    with DesktopSession(pulse=True) as session:
        capture = os.path.join(work, "capture.raw")
        session.start_recording(capture)
        err = open(os.path.join(work, "stderr.txt"), "w+")
        with session.program([app, "-s0.3"], cwd=os.path.dirname(app), stderr=err) as proc:
            icon = session.tray_icon_window(proc.pid)
            assert wait_for(lambda: seconds_heard(capture) >= 0.2, 30, 0.01), "no sound"
            pulse = sound_server(session)
            pulse.send_signal(signal.SIGSTOP)
            stopped = time.monotonic()
            try:
                # Until the player has filled what the stopped server's stream still took.
                time.sleep(1)
                if mode == "freeze":
                    # The alarm's balloon is up already: the menu is the new popup.
                    before = set(session.visible_windows(proc.pid))
                    session.click_window(icon, button=3)
                    menu = wait_for(lambda: new_popup(session, proc.pid, before), limit, 0.05)
                    took = time.monotonic() - stopped
                    session.run(["xdotool", "key", "Escape"])
                    result = took if menu else None
                else:
                    sent = time.monotonic()
                    proc.send_signal(signal.SIGTERM)
                    try:
                        proc.wait(limit)
                        result = time.monotonic() - sent
                    except subprocess.TimeoutExpired:
                        result = None
            finally:
                pulse.send_signal(signal.SIGCONT)
        err.seek(0)
        return result, err.read().strip()


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(root, "build", "bin", "quorle"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 180
    work = tempfile.mkdtemp(prefix="quorle-stall-")
    # Longer than any stall measured, so that the sound's own end cannot end one.
    tone = [(i * 37 % 20000) - 10000 for i in range(300 * RATE)]
    app, _ = installed_copy(binary, work, tone)
    for mode in ("freeze", "SIGTERM"):
        for run in range(runs):
            took, err = stalled_run(app, mode, limit, work)
            shown = "%.3f s" % took if took is not None else "more than %.0f s" % limit
            print("%-8s run %d: %s   stderr: %s" % (mode, run + 1, shown, err or "-"), flush=True)
    shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
