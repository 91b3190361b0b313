#!/usr/bin/python3
"""Start-up against the size of the settings file: the time from the launch until the timer
is on the session bus, with 1,000, 10,000 and 100,000 preset entries, all broken (a span of
0) or all valid, and how long a SIGTERM then takes.

Usage: bench/settings_startup.py [build/bin/quorle] [limit in seconds, default 120]"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import DesktopSession  # noqa: E402

BUS_NAME = "org.example.pendly"


def write_presets(home, count, seconds):
    conf = os.path.join(home, ".config", "Kestum")
    os.makedirs(conf, exist_ok=True)
    lines = ["[Presets]", "size=%d" % count]
    for i in range(1, count + 1):
        lines.append("%d\\name=Tea %d" % (i, i))
        lines.append("%d\\seconds=%d" % (i, seconds))
    path = os.path.join(conf, "quorle.conf")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return os.path.getsize(path)


def on_bus(session):
    return "boolean true" in session.run([
        "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
        "string:" + BUS_NAME]).stdout


def one_start(session, app, limit):
    """Seconds to the bus (None past limit), seconds from SIGTERM to the end, stderr."""
    err_path = os.path.join(session.dir, "settings-startup-stderr.txt")
    with open(err_path, "w") as err:
        started = time.monotonic()
        proc = session.popen([app], cwd=os.path.dirname(app), stderr=err)
        reached = None
        while time.monotonic() - started < limit and proc.poll() is None:
            if on_bus(session):
                reached = time.monotonic() - started
                break
            time.sleep(0.01)
        sent = time.monotonic()
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(limit)
            ended = time.monotonic() - sent
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            ended = None
    with open(err_path) as f:
        return reached, ended, f.read().strip()


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    app = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                          os.path.join(root, "build", "bin", "quorle"))
    limit = float(sys.argv[2]) if len(sys.argv) > 2 else 120
    with DesktopSession() as session:
        for kind, seconds in (("broken", 0), ("valid", 180)):
            for count in (1000, 10000, 100000):
                size = write_presets(session.env["HOME"], count, seconds)
                reached, ended, err = one_start(session, app, limit)
                shown = "%.2f s" % reached if reached is not None else "not after %.0f s" % limit
                term = "%.2f s" % ended if ended is not None else "more than %.0f s" % limit
                print("%-6s %6d entries (%5d KB): on the bus %-16s SIGTERM %-10s stderr: %s"
                      % (kind, count, size // 1024, shown, term, err[:100] or "-"), flush=True)


if __name__ == "__main__":
    main()
