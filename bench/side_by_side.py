#!/usr/bin/python3
"""Pendly side by side with a bare Qt tray and, where installed, KTeaTime, each on its own
private desktop with a tray (tests/e2e/harness.py):

- instructions from start until idle 3 s after the icon is in the tray (callgrind);
- instructions over 30 s of counting a five-minute span (callgrind, counters zeroed once the
  icon is in the tray and the count has settled), and over a later 30 s of the same count,
  from LATER s after its start, once a round of the hand has been drawn;
- resident memory when idle (/proc, without valgrind), and the wake-ups of 10 idle seconds,
  also while paused (Pendly, paused over its D-Bus interface);
- how late the alarm comes: from the spawn of a three-second timer to its Notify on the
  desktop's notification service (the stand-in of tests/e2e/notifications.py), minus the
  three seconds, LATE_RUNS times each;
- where Pendly's start-up instructions go: its first ten functions, inclusive.

Instruction counts do not move with the machine's load; they vary by a few per cent from run
to run (timers, the X server's replies).

Usage: bench/side_by_side.py --quorle BIN --bare BIN [--kteatime BIN] [--baseline BIN]
                             [--keep DIR]"""

import argparse
import contextlib
import glob
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession, end  # noqa: E402

SETTLE = 3        # seconds of idle after the icon is in the tray
COUNTING = 30     # seconds of counting measured
LATER = 63        # seconds into the count where the later window starts
UNDER_VALGRIND = 180  # how long a program may take to reach the tray under callgrind
LATE_RUNS = 5
LATE_SPAN = 3     # seconds the timers of the lateness runs count


def status(pid, key):
    for line in open("/proc/%d/status" % pid):
        if line.startswith(key + ":"):
            return int(line.split()[1])
    return 0


def wakeups(pid):
    """Context switches of all the process's threads so far."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        for line in open("/proc/%d/task/%s/status" % (pid, task)):
            if "ctxt_switches" in line:
                total += int(line.split()[1])
    return total


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith("totals:") or line.startswith("summary:"):
                return int(line.split()[1])
    raise RuntimeError("no totals in " + path)


class Callgrind:
    """A program under callgrind in a private desktop; dumps taken with callgrind_control."""

    def __init__(self, session, argv, out_dir, name):
        self.session, self.out_dir, self.name = session, out_dir, name
        self.prefix = os.path.join(out_dir, name + ".callgrind")
        self.proc = session.popen(["valgrind", "--tool=callgrind", "--vgdb=yes",
                                   "--callgrind-out-file=" + self.prefix] + argv,
                                  cwd=os.path.dirname(argv[0]), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.dumps = 0

    def control(self, *args):
        subprocess.run(["callgrind_control"] + list(args) + [str(self.proc.pid)], check=True,
                       capture_output=True, env=self.session.env)

    def dump(self):
        """Writes the counts since the start or the last zeroing; returns the file."""
        before = set(glob.glob(self.prefix + "*"))
        self.control("--dump")
        self.dumps += 1
        deadline = time.time() + 60
        while time.time() < deadline:
            new = [p for p in set(glob.glob(self.prefix + "*")) - before]
            if new:
                time.sleep(0.5)  # let it finish writing
                return new[0]
            time.sleep(0.2)
        raise RuntimeError("callgrind wrote no dump for " + self.name)

    def stop(self):
        end(self.proc, timeout=30)


@contextlib.contextmanager
def settled_under_callgrind(argv, out_dir, name):
    """argv under callgrind on its own desktop, SETTLE seconds after its icon is in the tray."""
    with DesktopSession() as session:
        run = Callgrind(session, argv, out_dir, name)
        try:
            session.tray_icon_window(run.proc.pid, timeout=UNDER_VALGRIND)
            time.sleep(SETTLE)
            yield run
        finally:
            run.stop()


def start_instructions(argv, out_dir, name):
    """Instructions from start until SETTLE seconds after the icon is in the tray."""
    with settled_under_callgrind(argv, out_dir, name + "-start") as run:
        path = run.dump()
        return callgrind_total(path), path


def counting_instructions(argv, out_dir, name):
    """Instructions over COUNTING seconds while a countdown runs, from its start and from
    LATER seconds into it."""
    with settled_under_callgrind(argv, out_dir, name + "-count") as run:
        began = time.monotonic()
        run.control("--zero")
        time.sleep(COUNTING)
        first = callgrind_total(run.dump())
        time.sleep(max(0, LATER - (time.monotonic() - began)))
        run.control("--zero")
        time.sleep(COUNTING)
        return first, callgrind_total(run.dump())


def idle_figures(argv):
    """Resident memory (MB) and wake-ups over 10 s, SETTLE seconds after the icon shows."""
    with DesktopSession() as session:
        with session.program(argv, cwd=os.path.dirname(argv[0]), stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL) as proc:
            session.tray_icon_window(proc.pid, timeout=30)
            time.sleep(SETTLE)
            before = wakeups(proc.pid)
            time.sleep(10)
            return status(proc.pid, "VmRSS") / 1000.0, wakeups(proc.pid) - before


def paused_wakeups(argv):
    """Wake-ups over 10 s of a span paused over the D-Bus interface."""
    with DesktopSession() as session:
        with session.program(argv + ["-m5"], cwd=os.path.dirname(argv[0]),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
            session.tray_icon_window(proc.pid, timeout=30)
            name = "org.example.pendly.instance%d" % proc.pid
            call = session.run(["timeout", "10", "gdbus", "call", "--session", "--dest", name,
                                "--object-path", "/org/example/pendly", "--method",
                                "org.example.pendly.Timer.Pause"])
            if call.returncode != 0:
                return None
            time.sleep(SETTLE)
            before = wakeups(proc.pid)
            time.sleep(10)
            return wakeups(proc.pid) - before


def lateness(argv):
    """Milliseconds from spawn to the alarm's Notify beyond LATE_SPAN, one per run."""
    late = []
    for _ in range(LATE_RUNS):
        with DesktopSession(tray="statusnotifier", notifications="plain") as session:
            spawned = time.time()
            with session.program(argv, cwd=os.path.dirname(argv[0]), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL):
                sent = session.notifications.wait_for(1, timeout=LATE_SPAN + 30)
                late.append((sent[0]["time"] - spawned - LATE_SPAN) * 1000.0)
    return late


def top_functions(path, count=10):
    """The first functions by inclusive instructions, below the program's entry."""
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                         capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        m = re.match(r"\s*([\d,]+) \(\s*([\d.]+)%\)\s+(\S.*)", line)
        if m and "PROGRAM TOTALS" not in line:
            rows.append((int(m.group(1).replace(",", "")), m.group(3)))
    skip = ("main", "(below main)", "__libc_start", "_start", "0x", "_dl_start",
            "QCoreApplication::exec", "QApplication::exec", "QEventLoop::exec")
    picked = []
    for n, fn in rows:
        name = re.sub(r"^.*?:", "", fn, count=1) if ":" in fn.split("(")[0] else fn
        short = name.split(" [")[0]
        if any(short.startswith(s) for s in skip) or short.endswith("'2") or \
                short in [p for _, p in picked]:
            continue
        picked.append((n, short[:110]))
        if len(picked) == count:
            break
    return picked


def mega(n):
    return "%.1f M" % (n / 1e6)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quorle", required=True)
    ap.add_argument("--bare", required=True)
    ap.add_argument("--kteatime")
    ap.add_argument("--baseline", help="an earlier build of Pendly, measured in the same run")
    ap.add_argument("--keep", help="keep the callgrind files in this folder")
    args = ap.parse_args()
    out_dir = args.keep or tempfile.mkdtemp(prefix="quorle-bench-")
    os.makedirs(out_dir, exist_ok=True)

    quorle = [os.path.abspath(args.quorle)]
    bare = [os.path.abspath(args.bare)]
    tea = [args.kteatime] if args.kteatime else None

    q_start, q_file = start_instructions(quorle, out_dir, "pendly")
    b_start, _ = start_instructions(bare, out_dir, "bare")
    q_count = counting_instructions(quorle + ["-m5"], out_dir, "pendly")
    q_rss, q_wake = idle_figures(quorle)
    q_paused = paused_wakeups(quorle)
    b_rss, _ = idle_figures(bare)
    q_late = lateness(quorle + ["-s%d" % LATE_SPAN])
    if args.baseline:
        base = [os.path.abspath(args.baseline)]
        e_start, _ = start_instructions(base, out_dir, "baseline")
        e_count = counting_instructions(base + ["-m5"], out_dir, "baseline")
        e_rss, _ = idle_figures(base)
    if tea:
        t_late = lateness(tea + ["-t", str(LATE_SPAN)])
        t_start, _ = start_instructions(tea, out_dir, "kteatime")
        t_count = counting_instructions(tea + ["-t", "300"], out_dir, "kteatime")
        t_rss, _ = idle_figures(tea)

    print("| | Pendly | bare Qt tray | KTeaTime |")
    print("|---|---|---|---|")
    print("| instructions, start until idle %d s after the icon is in the tray | %s | %s "
          "(Pendly %.2fx) | %s |" % (SETTLE, mega(q_start), mega(b_start), q_start / b_start,
                                     mega(t_start) if tea else "-"))
    for label, q, t in (("", q_count[0], t_count[0] if tea else None),
                        (", from %d s into the count" % LATER, q_count[1],
                         t_count[1] if tea else None)):
        print("| instructions over %d s of counting (`-m5`)%s | %s | - | %s |" % (
            COUNTING, label, mega(q), "%s (Pendly %.2fx)" % (mega(t), q / t) if tea else "-"))
    print("| resident memory, idle | %.1f MB | %.1f MB (Pendly %.2fx) | %s |" % (
        q_rss, b_rss, q_rss / b_rss,
        "%.1f MB (Pendly %.2fx)" % (t_rss, q_rss / t_rss) if tea else "-"))
    print("| wake-ups over 10 s idle | %d | | |" % q_wake)
    print("| wake-ups over 10 s paused | %s | | |" % ("-" if q_paused is None else q_paused))
    late_row = "| alarm after its moment, median of %d (`-s%d`), ms | %.0f (%s) | | %s |"
    print(late_row % (LATE_RUNS, LATE_SPAN, statistics.median(q_late),
                      " ".join("%.0f" % x for x in q_late),
                      "%.0f (Pendly %.2fx)" % (statistics.median(t_late),
                                               statistics.median(q_late)
                                               / statistics.median(t_late)) if tea else "-"))
    if args.baseline:
        print("| the baseline build: start, counting, later counting, idle memory | %s | %s, %s "
              "| %.1f MB |" % (mega(e_start), mega(e_count[0]), mega(e_count[1]), e_rss))
    print()
    print("Pendly's start-up, first ten functions by inclusive instructions:")
    for n, fn in top_functions(q_file):
        print("  %8s  %s" % (mega(n), fn))
    if not args.keep:
        shutil.rmtree(out_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
