#!/usr/bin/python3
"""A sound file on a file system that stops answering (a user-space one whose server is
stopped, so that opening the file waits in the kernel) does not hold the program: at the
alarm the sound is given up after 2 s with one line on stderr and the tray answers while the
file system still hangs, and a SIGTERM during the hanging open ends the program in order
within 1 s (exit code 0, the icon gone). Skipped (exit code 77) where the machine has no
FUSE."""

import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from stallfs import Mounted, waits_on_it, why_no_fuse  # noqa: E402
from test_sound_server_stall import gives_up  # noqa: E402

GIVEN_UP = "quorle: the sound is given up: the sound file has given nothing for 2 s\n"
SKIP = 77


# A thread left in the kernel's wait on the stopped file system cannot be stopped, and the
# sanitizer build's leak check at exit waits to stop every thread: it is left out here.
NO_LEAK_CHECK = {"ASAN_OPTIONS": "detect_leaks=0"}


def settings_with_sound(home, path):
    conf = os.path.join(home, ".config", "Kestum")
    shutil.rmtree(conf, ignore_errors=True)
    os.makedirs(conf)
    with open(os.path.join(conf, "quorle.conf"), "w") as f:
        f.write("[Setup]\nsoundfilename=%s\n" % path)


def at_stalled_open(session, app, fs, work, then):
    """Runs app into its alarm with the sound file on fs, stopped, waits until the program
    waits for the file and calls then(proc, icon, err_path); returns what the program wrote
    on stderr."""
    settings_with_sound(session.env["HOME"], fs.path())
    err_path = os.path.join(work, "stderr.txt")
    with open(err_path, "w") as err, \
            session.program([app, "-s3"], cwd=os.path.dirname(app), stderr=err,
                            extra_env=NO_LEAK_CHECK) as proc:
        icon = session.tray_icon_window(proc.pid)
        fs.stop()
        try:
            assert wait_for(lambda: waits_on_it(proc.pid), 30, 0.01), \
                "the program never opened the sound file"
            then(proc, icon, err_path)
        finally:
            fs.go_on()
    with open(err_path) as f:
        return f.read()


def main():
    why = why_no_fuse()
    if why:
        print("skipped: " + why)
        sys.exit(SKIP)
    app = os.environ["QUORLE_BIN"]
    work = tempfile.mkdtemp(prefix="quorle-filestall-")
    mountpoint = os.path.join(work, "share")
    os.mkdir(mountpoint)
    try:
        fs = Mounted(mountpoint)
    except OSError as e:
        print("skipped: %s" % e)
        sys.exit(SKIP)
    try:
        with DesktopSession() as session:
            # The bound is 2 s; 10 leaves room for a loaded machine.
            err = at_stalled_open(
                session, app, fs, work,
                lambda proc, icon, err_path: gives_up(session, proc, icon, err_path, 10))
            assert err == GIVEN_UP, "stderr: %r" % err

            def ends_on_sigterm(proc, icon, err_path):
                sent = time.monotonic()
                proc.send_signal(signal.SIGTERM)
                assert proc.wait(15) == 0, "exit code %d" % proc.returncode
                took = time.monotonic() - sent
                print("SIGTERM during the hanging open: ended %.3f s after it" % took)
                assert took < 1.0, "ended %.3f s after SIGTERM" % took
                assert wait_for(lambda: not session.window_exists(icon), 3), "icon left"

            err = at_stalled_open(session, app, fs, work, ends_on_sigterm)
            assert err == "", "stderr: %r" % err
    finally:
        fs.close()
    shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
