#!/usr/bin/python3
"""What timers added beside the first cost, in one run on private desktops with a tray
(tests/e2e/harness.py):

- instructions over 30 s of counting a five-minute span alone, and with nine more timers
  counting beside it (callgrind, counters zeroed once the icon is in the tray and the count
  has settled); the goal is at most 1.25 times the one timer's;
- resident memory when idle with none and with nineteen paused timers (/proc, without
  valgrind): what one timer adds.

The added timers come from the record a run with resume on leaves (Timer/timers), written
before the start, so that nothing but the program itself runs while it is measured.

Usage: bench/several_timers.py --quorle BIN"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession  # noqa: E402
from side_by_side import (COUNTING, SETTLE, UNDER_VALGRIND, Callgrind,  # noqa: E402
                          callgrind_total, mega, status)


def settings(home, lines):
    """Resume on, and the timers' record as a run would leave it (another boot's, so that the
    wall clock places their ends)."""
    folder = os.path.join(home, ".config", "Kestum")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "quorle.conf"), "w") as f:
        f.write("[Timer]\nresume=true\ntimers=\"%s\"\n" % "\\n".join(lines))


def running(count):
    now = int(time.time() * 1000)
    return ["running wall=%d boot=0 bootid=another-boot started=%d\tTimer %d"
            % (now + span, span, n + 2)
            for n, span in enumerate((600 + 60 * i) * 1000 for i in range(count))]


def paused(count):
    return ["paused left=%d started=%d\tTimer %d" % (span, span, n + 2)
            for n, span in enumerate((600 + 60 * i) * 1000 for i in range(count))]


def counting(argv, lines, out_dir, name):
    with DesktopSession() as session:
        settings(session.env["HOME"], lines)
        run = Callgrind(session, argv + ["-m5"], out_dir, name)
        try:
            session.tray_icon_window(run.proc.pid, timeout=UNDER_VALGRIND)
            # The icon shows before the timers come back; under callgrind their start takes
            # seconds more.
            time.sleep(SETTLE + 7)
            run.control("--zero")
            time.sleep(COUNTING)
            return callgrind_total(run.dump())
        finally:
            run.stop()


def idle_memory(argv, lines):
    with DesktopSession() as session:
        settings(session.env["HOME"], lines)
        with session.program(argv, cwd=os.path.dirname(argv[0]), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL) as proc:
            session.tray_icon_window(proc.pid, timeout=30)
            time.sleep(SETTLE)
            return status(proc.pid, "VmRSS")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quorle", required=True)
    args = ap.parse_args()
    out_dir = tempfile.mkdtemp(prefix="quorle-timers-")
    quorle = [os.path.abspath(args.quorle)]

    one = counting(quorle, [], out_dir, "one")
    ten = counting(quorle, running(9), out_dir, "ten")
    alone = idle_memory(quorle, [])
    twenty = idle_memory(quorle, paused(19))
    print("30 s of counting, one timer:   %s" % mega(one))
    print("30 s of counting, ten timers:  %s = %.2fx one (goal <= 1.25x)" % (mega(ten), ten / one))
    print("idle memory, no added timers:  %.1f MB" % (alone / 1000.0))
    print("idle memory, 19 paused timers: %.1f MB = %.0f KB a timer (goal < 50 KB)"
          % (twenty / 1000.0, (twenty - alone) / 19.0))


if __name__ == "__main__":
    main()
