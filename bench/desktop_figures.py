#!/usr/bin/python3
"""Resource figures of the running program on the private desktop: time from start to the
icon embedded in the tray, resident memory, and CPU while counting and while idle.

Usage: bench/desktop_figures.py [build/bin/quorle] [seconds per phase]"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    fields = open("/proc/%d/stat" % pid).read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def rss_mib(pid):
    for line in open("/proc/%d/status" % pid):
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def cpu_share(pid, seconds):
    before, start = cpu_seconds(pid), time.time()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.time() - start)


def measure(binary, args, seconds):
    with DesktopSession() as session:
        started = time.time()
        app = session.popen([binary] + args, cwd=os.path.dirname(binary))
        try:
            session.tray_icon_window(app.pid)
            embedded_ms = 1000 * (time.time() - started)
            time.sleep(1)
            share = cpu_share(app.pid, seconds)
            return embedded_ms, rss_mib(app.pid), share
        finally:
            app.terminate()
            app.wait(10)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                             os.path.join(root, "build", "bin", "quorle"))
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20
    counting = measure(binary, ["-h1"], seconds)
    idle = measure(binary, [], seconds)
    print("start to icon embedded: %.0f ms" % counting[0])
    print("resident memory while counting: %.1f MiB" % counting[1])
    print("CPU while counting: %.3f %% of a core" % counting[2])
    print("CPU while idle: %.3f %% of a core" % idle[2])


if __name__ == "__main__":
    main()
