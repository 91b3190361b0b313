#!/usr/bin/python3
"""A logout's SIGTERM (or SIGHUP, or Ctrl+C) ends the program like "E&xit": exit code 0, the
icon gone, and the sound path stored."""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402

BIN = os.environ["QUORLE_BIN"]


def main():
    for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        with DesktopSession() as session:
            with session.program([BIN, "-h1"], cwd=os.path.dirname(BIN)) as app:
                icon = session.tray_icon_window(app.pid)
                app.send_signal(sig)
                rc = app.wait(10)
                assert rc == 0, "%s: exit code %d" % (sig.name, rc)
                assert wait_for(lambda: not session.window_exists(icon), 3), sig.name
                conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
                text = open(conf).read()
                assert "soundfilename=" in text and "33789__mirel__5-beep-c.wav" in text, text
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
