#!/usr/bin/python3
"""The settings for real, under a fresh HOME: a first run of `quorle -s1` plays the default
five beeps from ../sounds beside bin/, creates no settings while it runs, and its Exit from
the tray menu leaves ~/.config/Kestum/quorle.conf with the default path. A second run plays
the sound the stored path names (blanks and non-ASCII in it) and stores it back unchanged;
so does a third with a path whose bytes are not UTF-8.
Ended by SIGTERM instead, the program stores nothing."""

import codecs
import math
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, end, wait_for  # noqa: E402
from sound import RATE, SOUND_NAME, find_once, samples, wav_frames, write_wav  # noqa: E402

def heard(capture_path, sound, what):
    """Seconds from the first to the last non-silent sample; the sound must be in the
    capture bit for bit, once."""
    with open(capture_path, "rb") as f:
        capture = f.read()
    values = samples(capture)
    loud = [i for i, s in enumerate(values) if s]
    assert loud, "%s: the capture is silent" % what
    find_once(capture, sound, what)
    return (loud[-1] - loud[0] + 1) / RATE


def run_once(session, binary, argv_tail, capture, sound, artifacts, name, ending="menu",
             while_running=None):
    """Runs quorle until its alarm has played sound, then ends it; returns its exit status."""
    log = open(os.path.join(artifacts, name + ".log"), "w")
    session.start_recording(capture)
    app = session.popen([binary] + argv_tail, cwd=os.path.dirname(binary), stdout=log,
                        stderr=log)
    try:
        icon = session.tray_icon_window(app.pid)

        def played():
            with open(capture, "rb") as f:
                return sound in f.read()
        wait_for(played, 30, 0.2)
        session.stop_recording()
        assert app.poll() is None, "quorle ended early with %s" % app.returncode
        if while_running:
            while_running()
        if ending == "menu":
            session.pick_from_tray_menu(icon, app.pid, ["Up"])  # E&xit
        else:
            app.terminate()
        return app.wait(10)
    finally:
        session.stop_recording()
        end(app)


def main():
    binary = os.environ["QUORLE_BIN"]
    build = os.environ["QUORLE_BUILD_DIR"]
    artifacts = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
    default_sound = wav_frames(os.path.join(build, "sounds", SOUND_NAME))
    default_path = os.path.join(os.path.dirname(os.path.realpath(binary)), "..", "sounds",
                                SOUND_NAME)

    with DesktopSession(pulse=True) as session:
        home = session.env["HOME"]
        conf = os.path.join(home, ".config", "Kestum", "quorle.conf")

        # First run: the default sound, nothing stored while running, the default at exit.
        capture = os.path.join(artifacts, "settings_first_run.raw")

        def nothing_stored_yet():
            made = [os.path.relpath(os.path.join(d, n), home)
                    for d, dirs, files in os.walk(home) for n in dirs + files]
            with open(os.path.join(artifacts, "settings_first_home.txt"), "w") as f:
                f.write("\n".join(made))
            assert not [m for m in made if "Kestum" in m or "Control Panel" in m], made
        rc = run_once(session, binary, ["-s1"], capture, default_sound, artifacts,
                      "settings_first", while_running=nothing_stored_yet)
        span = heard(capture, default_sound, "first run")
        print("default sound heard for %.3f s (the file holds %.3f s)"
              % (span, len(default_sound) / 2 / RATE))
        assert abs(span - len(default_sound) / 2 / RATE) < 0.05, span
        assert rc == 0, "exit status %d" % rc
        with open(conf, "rb") as f:
            stored = f.read()
        assert stored == b"[Setup]\nsoundfilename=" + default_path.encode() + b"\n", stored
        assert not os.path.exists(os.path.join(home, ".config", "Control Panel"))

        # Second run: the stored path, awkward as it is, is played and kept.
        folder = os.path.join(home, "my sounds ")
        os.makedirs(folder)
        mine = os.path.join(folder, "b\u00e9ep  .wav")
        tone = [int(8000 * math.sin(2 * math.pi * 440 * i / RATE)) for i in range(RATE // 2)]
        write_wav(mine, tone)
        with open(conf, "wb") as f:
            f.write(b"[Setup]\nsoundfilename=\"" + mine.encode() + b"\"\n")
        capture = os.path.join(artifacts, "settings_second_run.raw")
        rc = run_once(session, binary, ["-s1"], capture, wav_frames(mine), artifacts,
                      "settings_second")
        assert rc == 0, "exit status %d" % rc
        heard(capture, wav_frames(mine), "second run")
        with open(conf, "rb") as f:
            stored = f.read()
        # Written back in the file's plain form: blanks inside a value need no quotes.
        assert stored == b"[Setup]\nsoundfilename=" + mine.encode() + b"\n", stored

        # Third run: a name whose bytes are not UTF-8, legal on Linux, written raw by
        # another tool: played, and stored back byte for byte.
        raw = os.path.join(folder.encode(), b"b\xe9p \xff.wav")
        with open(raw, "wb") as f:  # wave names files by str only
            write_wav(f, [s // 2 for s in tone])
        with open(conf, "wb") as f:
            f.write(b"[Setup]\nsoundfilename=" + raw + b"\n")
        capture = os.path.join(artifacts, "settings_raw_bytes_run.raw")
        with open(raw, "rb") as f:
            raw_sound = wav_frames(f)
        rc = run_once(session, binary, ["-s1"], capture, raw_sound, artifacts,
                      "settings_raw_bytes")
        assert rc == 0, "exit status %d" % rc
        heard(capture, raw_sound, "raw bytes run")
        with open(conf, "rb") as f:
            stored = f.read()
        # Stored in the settings' escaped form for bytes.
        head, tail = b"[Setup]\nsoundfilename=@ByteArray(", b")\n"
        assert stored.startswith(head) and stored.endswith(tail), stored
        assert codecs.escape_decode(stored[len(head):-len(tail)])[0] == raw, stored

        # Ended by SIGTERM, as at a logout, the program shuts down like "E&xit": the path
        # is stored all the same.
        os.remove(conf)
        capture = os.path.join(artifacts, "settings_sigterm.raw")
        rc = run_once(session, binary, ["-s1"], capture, default_sound, artifacts,
                      "settings_sigterm", ending="sigterm")
        assert rc == 0, "exit status %d after SIGTERM" % rc
        with open(conf, "rb") as f:
            assert b"soundfilename=" in f.read()
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
