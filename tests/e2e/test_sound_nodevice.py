#!/usr/bin/python3
"""The alarm with no sound device at all (no sound server, an empty ALSA configuration):
the alarm completes, nothing is reported (no message box, no ALSA lines on the terminal)
and the program stays responsive. As a control, a missing sound file is reported, which
shows that the check below would see a message box."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import installed_copy  # noqa: E402
from test_sound_alarm import noisy_tone  # noqa: E402


def run_alarm(session, work, name, with_sound):
    """Starts quorle -s0.5 from a fresh installed layout; returns the process, its tray icon
    window and its output log, once the alarm's balloon (3 s) has shown and gone, or a
    window other than the balloon is up."""
    root = os.path.join(work, name)
    app, _ = installed_copy(os.environ["QUORLE_BIN"], root,
                            noisy_tone(2.0, 3) if with_sound else None)
    log = os.path.join(root, "out.log")
    proc = session.popen([app, "-s0.5"], cwd=os.path.join(root, "bin"),
                         extra_env={"ALSA_CONFIG_PATH": os.path.join(work, "empty.conf")},
                         stdout=open(log, "w"), stderr=subprocess.STDOUT)
    icon = session.tray_icon_window(proc.pid)

    def shown():
        return [w for w in session.visible_windows(proc.pid) if w != icon]

    def not_balloon():
        # The balloon, like a menu, bypasses the window manager (override-redirect).
        return [w for w in shown() if "Override Redirect State: yes" not in
                session.run(["xwininfo", "-id", w]).stdout]
    # The sound is played while the balloon shows, so it is over once the balloon has gone.
    wait_for(shown, 15)
    wait_for(lambda: not shown() or not_balloon(), 15)
    return proc, icon, log


def main():
    work = tempfile.mkdtemp(prefix="quorle-nosound-")
    open(os.path.join(work, "empty.conf"), "w").close()
    with DesktopSession(pulse=False) as session:
        proc, icon, log = run_alarm(session, work, "nodevice", with_sound=True)
        try:
            assert proc.poll() is None, "quorle ended with %s" % proc.returncode
            others = [w for w in session.visible_windows(proc.pid) if w != icon]
            assert not others, "something was shown after the alarm: %s" % others
            # Still responsive: a double click on the icon brings up the main window.
            session.click_window(icon, repeat=2)
            assert wait_for(lambda: [w for w in session.visible_windows(proc.pid)
                                     if w != icon], timeout=5), "no main window on double click"
        finally:
            proc.terminate()
            proc.wait(10)
        with open(log) as f:
            output = f.read()
        assert "ALSA" not in output, "ALSA complained:\n" + output

        # Control: a sound file that is missing is reported in a message box that stays.
        # The first run stored its sound's path at exit; this one must start from nothing.
        shutil.rmtree(os.path.join(session.env["HOME"], ".config", "Kestum"), ignore_errors=True)
        proc, icon, log = run_alarm(session, work, "missing", with_sound=False)
        try:
            assert [w for w in session.visible_windows(proc.pid) if w != icon], \
                "the missing sound file was not reported"
        finally:
            proc.terminate()
            proc.wait(10)

    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
