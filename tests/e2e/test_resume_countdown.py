#!/usr/bin/python3
"""Picking up the countdown at start, for real: with Timer/resume on in a fresh HOME, a
running countdown survives kill -9 (the next start without a span goes on with it), a paused
one comes back paused, one whose end passed while nothing ran rings at once with "Time is
up!", a record that cannot be read is named on stderr and the program starts stopped, and a
start with a span begins anew. With the choice off nothing is written down."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, end, wait_for  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", "/tmp")
NAME = "org.example.pendly"
PATH = "/org/example/pendly"
IFACE = "org.example.pendly.Timer"


class Run:
    """One run of the program in the session; killed with SIGKILL, as a crash."""

    def __init__(self, session, args, name):
        self.session = session
        self.log_path = os.path.join(ARTIFACTS, "resume_%s.log" % name)
        self.log = open(self.log_path, "w")
        self.proc = session.popen([BIN] + args, cwd=os.path.dirname(BIN), stdout=self.log,
                                  stderr=self.log)
        assert wait_for(lambda: self.get("State") is not None or self.proc.poll() is not None,
                        30, 0.1), "the timer never came on the bus"
        assert self.proc.poll() is None, "quorle ended with %s" % self.proc.returncode

    def get(self, prop):
        # Asked only of a running program: a call to a name nobody owns could start one.
        owner = self.session.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                  "--object-path", "/org/freedesktop/DBus", "--method",
                                  "org.freedesktop.DBus.NameHasOwner", NAME], timeout=10)
        if "true" not in owner.stdout:
            return None
        out = self.session.run(["gdbus", "call", "--session", "--dest", NAME, "--object-path",
                                PATH, "--method", "org.freedesktop.DBus.Properties.Get", IFACE,
                                prop], timeout=10)
        if out.returncode != 0:
            return None
        value = re.search(r"<(.*)>", out.stdout).group(1)
        return value.strip("'").split(" ")[-1]

    def call(self, method):
        out = self.session.run(["gdbus", "call", "--session", "--dest", NAME, "--object-path",
                                PATH, "--method", IFACE + "." + method], timeout=10)
        assert out.returncode == 0, out.stderr

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait(10)
        self.log.close()
        # The bus name goes with the process.
        assert wait_for(lambda: self.get("State") is None, 10, 0.1), "the name stays"

    def stderr(self):
        self.log.flush()
        with open(self.log_path) as f:
            return f.read()


def conf_path(session):
    return os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")


def write_conf(session, resume, record=None):
    path = conf_path(session)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("[Timer]\nresume=%s\n" % resume)
        if record is not None:
            f.write('countdown="%s"\n' % record)


def record(session):
    """The countdown as written down, None when nothing is."""
    try:
        with open(conf_path(session)) as f:
            text = f.read()
    except FileNotFoundError:
        return None
    found = re.search(r'^countdown="?([^"\n]*)"?$', text, re.M)
    return found.group(1) if found else None


def main():
    with DesktopSession(notifications="plain") as session:
        # A running countdown survives a crash, on the boot clock.
        write_conf(session, "true")
        first = Run(session, ["-m10"], "first")
        assert wait_for(lambda: (record(session) or "").startswith("running "), 10), \
            record(session)
        assert "bootid=" in record(session), record(session)
        first.kill()
        second = Run(session, [], "second")
        assert second.get("State") == "active", second.get("State")
        left = int(second.get("Remaining"))
        assert 540 < left <= 600, left

        # Paused: kill -9 right after the pause, and it comes back paused with its span.
        second.call("Pause")
        assert wait_for(lambda: (record(session) or "").startswith("paused "), 10), \
            record(session)
        paused = int(second.get("Remaining"))
        second.kill()
        third = Run(session, [], "third")
        assert third.get("State") == "inactive", third.get("State")
        assert abs(int(third.get("Remaining")) - paused) <= 1, (third.get("Remaining"), paused)

        # A start with a span begins anew and is written down.
        third.kill()
        fourth = Run(session, ["-m5"], "fourth")
        assert 290 < int(fourth.get("Remaining")) <= 300
        assert wait_for(lambda: (record(session) or "").startswith("running "), 10)
        fourth.kill()

        # The end passed while nothing ran (another boot: no boot id): the alarm at once.
        ended = int((time.time() - 90) * 1000)
        write_conf(session, "true",
                   "running wall=%d boot=1 started=60000" % ended)
        fifth = Run(session, [], "fifth")
        assert wait_for(lambda: fifth.get("State") == "alarm", 10), fifth.get("State")
        assert wait_for(lambda: any(n["body"].startswith("Time is up!")
                                    for n in session.notifications.sent()), 10), \
            session.notifications.sent()
        assert wait_for(lambda: (record(session) or "").startswith("alarm "), 10), \
            record(session)
        fifth.kill()

        # Records that cannot be used: one line on stderr each, and the timer stopped.
        for bad in ["garbage", "paused left=-5000 started=0",
                    "running wall=%d boot=0 started=0" % ((time.time() + 24856 * 86400) * 1000)]:
            write_conf(session, "true", bad)
            run = Run(session, [], "bad")
            assert run.get("State") == "inactive" and run.get("Remaining") == "0", bad
            lines = [l for l in run.stderr().splitlines() if "countdown" in l]
            assert len(lines) == 1, run.stderr()
            run.kill()

        # With the choice off, a countdown is not written down and none is picked up.
        write_conf(session, "false", "paused left=60000 started=60000")
        off = Run(session, ["-m3"], "off")
        off.call("Pause")  # answered once the pause is done, writes and all
        assert record(session) == "paused left=60000 started=60000", record(session)
        off.kill()
        again = Run(session, [], "again")
        assert again.get("State") == "inactive" and again.get("Remaining") == "0"
        end(again.proc)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
