#!/usr/bin/python3
"""The end of the Windows session and a close request as quorle.exe meets them under wine:
- two copies and another program at one logoff (`wineboot --end-session`): all three hear
  of it and end within 5 s, and the copies store the sound path;
- a logoff while the alarm plays a 20 s sound: the sound stops and the copy ends within
  5 s, its path stored;
- a 200 MB alarm sound streams: the copy's memory grows by less than 16 MB while it plays,
  and a close request (taskkill, as the installer sends it) during it ends the copy within
  5 s;
- a settings key the user may only read: the copy reads the stored path, and at the
  session's end says once on standard error that it cannot store it, within 5 s;
- logoffs called off (WM_QUERYENDSESSION, then WM_ENDSESSION with FALSE, as Windows sends
  them when another program refuses) while the alarm's sound plays and between its
  repeats: the sound is cut at the query and the next repeat is heard after each, and a
  real logoff afterwards ends the copy within 5 s, its path stored."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import RATE, SOUND_NAME, samples, write_wav  # noqa: E402
from wine_prefix import (  # noqa: E402
    SETUP_KEY, WINE, docked_icons, no_icon_left, stored_path, wine_on, windows_path)

EXE = os.environ["QUORLE_EXE"]
WITNESS = os.environ["QUORLE_WITNESS"]
READ_ONLY_KEY = os.environ["QUORLE_READ_ONLY_KEY"]
SESSION_MESSAGE = os.environ["QUORLE_SESSION_MESSAGE"]
WINDOW_CLASS = os.environ["QUORLE_APP_ID"]  # the copy's session window
ALARM_KEY = SETUP_KEY.rsplit("\\", 1)[0] + "\\Alarm"
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
ANSWER_SECONDS = 5
LONG_SOUND_SECONDS = 20
HUGE_SOUND_BYTES = 200 * 1000 * 1000
MEMORY_GROWTH_LIMIT = 16 * 1024 * 1024
REPEAT_SOUND_SECONDS = 6
REPEAT_SECONDS = 5  # the shortest the Setup page offers


def tone(seconds):
    """A loud square wave of 441 Hz."""
    period = [9000] * 50 + [-9000] * 50
    return period * int(seconds * RATE / len(period))


def write_huge_wav(path, size):
    """A 16-bit mono WAV file of about size bytes, the tone over and over."""
    second = struct.pack("<%dh" % RATE, *tone(1))
    repeats = size // len(second)
    with open(path, "wb") as f:
        data = repeats * len(second)
        f.write(b"RIFF" + struct.pack("<I", 36 + data) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", data))
        for _ in range(repeats):
            f.write(second)


def install_copy(work, name, sound):
    """bin\\quorle.exe with the given default sound in sounds\\; its folder and the path of
    that sound as the program stores it."""
    root = os.path.join(work, name)
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "sounds"))
    shutil.copy2(EXE, os.path.join(root, "bin", "quorle.exe"))
    sound(os.path.join(root, "sounds", SOUND_NAME))
    return root, windows_path(os.path.join(root, "bin")) + "\\..\\sounds\\" + SOUND_NAME


class Loudness:
    """Seconds of loud sound in a growing capture, reading only what came since last time."""

    def __init__(self, capture):
        self.capture, self.read, self.loud, self.last_loud = capture, 0, 0, 0

    def _take(self):
        with open(self.capture, "rb") as f:
            f.seek(self.read)
            data = f.read()
        data = data[:len(data) // 2 * 2]
        first = self.read // 2
        self.read += len(data)
        for i, s in enumerate(samples(data)):
            if abs(s) > 500:
                self.loud += 1
                self.last_loud = first + i + 1

    def seconds(self):
        self._take()
        return self.loud / RATE

    def quiet_seconds(self):
        """Seconds of capture since the last loud sample."""
        self._take()
        return (self.read // 2 - self.last_loud) / RATE


def resident_bytes(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return 0


def forget_path(session):
    subprocess.run([WINE, "reg", "delete", SETUP_KEY, "/v", "soundfilename", "/f"],
                   env=session.env, **QUIET)


def end_session(session):
    """Ends the wine session as a logoff does; the time it was asked at."""
    asked = time.monotonic()
    subprocess.run([WINE, "wineboot", "--end-session"], env=session.env, timeout=120, **QUIET)
    return asked


def ended_within(procs, since, what):
    """Waits for every process to end; each must have ended ANSWER_SECONDS after since."""
    for name, proc in procs:
        try:
            status = proc.wait(max(0.1, since + ANSWER_SECONDS - time.monotonic()))
        except subprocess.TimeoutExpired:
            raise AssertionError("%s: %s still runs %d s after the request"
                                 % (what, name, ANSWER_SECONDS))
        assert status == 0, "%s: %s ended with %s" % (what, name, status)
    return time.monotonic() - since


def start(session, root, args=()):
    return session.popen([WINE, os.path.join(root, "bin", "quorle.exe")] + list(args),
                         cwd=os.path.join(root, "bin"), **QUIET)


def start_alarm(session, root, loudness):
    """A copy whose alarm rings a second after its start, once its sound is heard."""
    proc = start(session, root, ["-s1"])
    assert wait_for(lambda: loudness.seconds() > 0.5, 60, 0.2), "the alarm sound was not heard"
    return proc


def two_copies_and_another(session, work, root, stored):
    forget_path(session)
    no_icon_left(session)
    first = start(session, root)
    assert wait_for(lambda: len(docked_icons(session)) == 1, 60, 0.2), "no icon docked"
    second = start(session, root)
    assert wait_for(lambda: len(docked_icons(session)) == 2, 60, 0.2), \
        "the second copy's icon did not dock"
    idle = max(resident_bytes(first.pid), resident_bytes(second.pid))
    mark = os.path.join(work, "witness.mark")
    witness = session.popen([WINE, WITNESS, windows_path(mark)], **QUIET)
    assert wait_for(lambda: os.path.exists(mark + ".ready"), 30, 0.1), "the witness never started"
    took = ended_within([("the first copy", first), ("the second copy", second),
                         ("the other program", witness)], end_session(session),
                        "two copies and another program")
    assert os.path.exists(mark), "the other program did not hear of the session's end"
    assert stored_path(session) == stored, "the copies stored no path"
    print("logoff, two copies and another program: all ended in %.1f s" % took)
    return idle


def logoff_during_sound(session, work, root, stored):
    forget_path(session)
    no_icon_left(session)
    capture = os.path.join(ARTIFACTS, "wine_logoff_sound.raw")
    session.start_recording(capture)
    try:
        loudness = Loudness(capture)
        proc = start_alarm(session, root, loudness)
        took = ended_within([("the copy", proc)], end_session(session), "logoff during a sound")
    finally:
        session.stop_recording()
    loud = loudness.seconds()
    assert loud < LONG_SOUND_SECONDS / 2, "%.1f s of the sound were heard" % loud
    assert stored_path(session) == stored, "the copy stored no path"
    print("logoff during a %d s sound: ended in %.1f s after %.1f s of sound"
          % (LONG_SOUND_SECONDS, took, loud))


def close_during_huge_sound(session, root, stored, idle):
    forget_path(session)
    no_icon_left(session)
    capture = os.path.join(ARTIFACTS, "wine_huge_sound.raw")
    session.start_recording(capture)
    peak = [0]
    try:
        loudness = Loudness(capture)
        proc = start(session, root, ["-s1"])

        def played_a_while():
            peak[0] = max(peak[0], resident_bytes(proc.pid))
            return loudness.seconds() > 2
        assert wait_for(played_a_while, 60, 0.2), "the 200 MB sound was not heard"
        asked = time.monotonic()
        session.run([WINE, "taskkill", "/im", "quorle.exe"], stdin=subprocess.DEVNULL)
        took = ended_within([("the copy", proc)], asked, "close request during a sound")
    finally:
        session.stop_recording()
    assert stored_path(session) == stored, "the copy stored no path"
    growth = peak[0] - idle
    print("200 MB sound: %.1f MB resident while it played, %.1f MB idle; closed in %.1f s"
          % (peak[0] / 1e6, idle / 1e6, took))
    assert growth < MEMORY_GROWTH_LIMIT, "memory grew by %.1f MB" % (growth / 1e6)


def read_only_key_at_logoff(session, work, root):
    kept = "C:\\kept.wav"
    subprocess.run([WINE, "reg", "add", SETUP_KEY, "/v", "soundfilename", "/t", "REG_SZ",
                    "/d", kept, "/f"], env=session.env, check=True, **QUIET)
    key = SETUP_KEY.split("\\", 1)[1]
    subprocess.run([WINE, READ_ONLY_KEY, key], env=session.env, check=True, **QUIET)
    errors = os.path.join(work, "read_only_key.err")
    try:
        no_icon_left(session)
        with open(errors, "wb") as err:
            proc = session.popen([WINE, os.path.join(root, "bin", "quorle.exe")],
                                 cwd=os.path.join(root, "bin"), stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL, stderr=err)
        assert wait_for(lambda: len(docked_icons(session)) == 1, 60, 0.2), "no icon docked"
        took = ended_within([("the copy", proc)], end_session(session), "read-only key")
    finally:
        subprocess.run([WINE, READ_ONLY_KEY, "--writable", key], env=session.env, **QUIET)
    with open(errors, encoding="utf-8", errors="replace") as f:
        said = [line.strip() for line in f if "Failed to set data" in line]
    assert len(said) == 1, "messages about the key: %r" % said
    assert stored_path(session) == kept, "the read-only key changed"
    print("logoff with a read-only settings key: ended in %.1f s, said once: %s" % (took, said[0]))


def session_message(session, *messages):
    """Sends the session's messages to the one copy's window; their answers."""
    out = session.run([WINE, SESSION_MESSAGE, WINDOW_CLASS] + list(messages),
                      stdin=subprocess.DEVNULL, timeout=60)
    assert out.returncode == 0, "the copy's window did not answer %s" % (messages,)
    return out.stdout.split()


def heard_again(loudness, proc, what):
    """Waits for the next repeat of the alarm's sound (a second of it)."""
    before = loudness.seconds()
    assert wait_for(lambda: loudness.seconds() > before + 1, REPEAT_SECONDS + 30, 0.2), \
        "%s: the alarm's sound was not heard again" % what
    assert proc.poll() is None, "%s: the copy ended" % what


def cancelled_logoffs(session, root, stored):
    forget_path(session)
    no_icon_left(session)
    subprocess.run([WINE, "reg", "add", ALARM_KEY, "/v", "repeatseconds", "/t", "REG_SZ",
                    "/d", str(REPEAT_SECONDS), "/f"], env=session.env, check=True, **QUIET)
    capture = os.path.join(ARTIFACTS, "wine_cancelled_logoff.raw")
    session.start_recording(capture)
    try:
        loudness = Loudness(capture)
        proc = start_alarm(session, root, loudness)
        # A logoff called off while the sound plays: the query cuts it, the repeat comes.
        assert session_message(session, "query") == ["query", "1"]
        assert wait_for(lambda: loudness.quiet_seconds() > 0.5, 10, 0.2), \
            "the sound went on after the query"
        cut = loudness.seconds()
        assert cut < REPEAT_SOUND_SECONDS - 2, "%.1f s of the sound were heard" % cut
        session_message(session, "cancel")
        heard_again(loudness, proc, "a logoff called off during the sound")
        # Two queries and one cancel between two sounds of the alarm.
        assert wait_for(lambda: loudness.quiet_seconds() > 0.5, REPEAT_SOUND_SECONDS + 30,
                        0.2), "the repeated sound did not end"
        session_message(session, "query", "query", "cancel")
        heard_again(loudness, proc, "a logoff called off between the sounds")
        took = ended_within([("the copy", proc)], end_session(session),
                            "logoff after logoffs called off")
    finally:
        session.stop_recording()
        subprocess.run([WINE, "reg", "delete", ALARM_KEY, "/f"], env=session.env, **QUIET)
    assert stored_path(session) == stored, "the copy stored no path"
    print("logoffs called off during and between the alarm's sounds: %.1f s of the first "
          "heard before the cut, the repeats heard after each; the real logoff ended the "
          "copy in %.1f s" % (cut, took))


def main():
    work = tempfile.mkdtemp(prefix="quorle-logoff-")
    long_root, long_stored = install_copy(
        work, "Long", lambda path: write_wav(path, tone(LONG_SOUND_SECONDS)))
    huge_root, huge_stored = install_copy(
        work, "Huge", lambda path: write_huge_wav(path, HUGE_SOUND_BYTES))
    repeat_root, repeat_stored = install_copy(
        work, "Repeat", lambda path: write_wav(path, tone(REPEAT_SOUND_SECONDS)))
    with DesktopSession(pulse=True) as session, wine_on(session):
        idle = two_copies_and_another(session, work, long_root, long_stored)
        logoff_during_sound(session, work, long_root, long_stored)
        close_during_huge_sound(session, huge_root, huge_stored, idle)
        read_only_key_at_logoff(session, work, long_root)
        cancelled_logoffs(session, repeat_root, repeat_stored)
    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
