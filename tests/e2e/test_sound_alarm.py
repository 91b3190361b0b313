#!/usr/bin/python3
"""The alarm sound for real: `quorle -s0.5` with a generated 16-bit mono WAV in the default
sound place plays it once, bit for bit, through ALSA into a PulseAudio null sink; later
ticks play nothing more. WAV_Play itself blocks for the sound's length."""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession  # noqa: E402

RATE = 44100
SOUND_NAME = "33789__mirel__5-beep-c.wav"


def make_wav(path, seconds, seed):
    """A tone with noise on it, so that every stretch of it is unique in a capture."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    samples = [int(9000 * math.sin(2 * math.pi * 523.25 * i / RATE)) + rnd.randint(-3000, 3000)
               for i in range(n)]
    data = struct.pack("<%dh" % n, *samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    return data


def read(path):
    with open(path, "rb") as f:
        return f.read()


def check_played_once(capture, data, what):
    at = capture.find(data)
    assert at >= 0 and at % 2 == 0, "%s: the sound is not in the capture bit for bit" % what
    assert capture.find(data, at + 1) < 0, "%s: the sound was played twice" % what
    rest = capture[:at] + capture[at + len(data):]
    loud = sum(1 for (s,) in struct.iter_unpack("<h", rest[:len(rest) // 2 * 2]) if s)
    assert loud == 0, "%s: %d other samples were heard besides the sound" % (what, loud)
    return at // 2 / RATE


def main():
    binary = os.environ["QUORLE_BIN"]
    build = os.environ["QUORLE_BUILD_DIR"]
    artifacts = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
    timed_player = os.path.join(build, "tests", "wav_play_timed")
    work = tempfile.mkdtemp(prefix="quorle-sound-")
    # The installed layout: the default sound lives in ../sounds beside bin/.
    os.makedirs(os.path.join(work, "bin"))
    os.makedirs(os.path.join(work, "sounds"))
    app = os.path.join(work, "bin", "quorle")
    shutil.copy2(binary, app)
    alarm = make_wav(os.path.join(work, "sounds", SOUND_NAME), 0.6, 1)
    one_second_path = os.path.join(work, "one_second.wav")
    one_second = make_wav(one_second_path, 1.0, 2)

    with DesktopSession(pulse=True) as session:
        # The alarm: once, bit for bit, and nothing after it.
        capture = os.path.join(artifacts, "sound_alarm.raw")
        session.start_recording(capture)
        log = open(os.path.join(artifacts, "sound_alarm.log"), "w")
        proc = session.popen([app, "-s0.5"], cwd=os.path.join(work, "bin"), stdout=log,
                             stderr=subprocess.STDOUT)
        try:
            # 0.5 s to the alarm, 0.6 s of sound, then several seconds of ticks that must
            # stay silent.
            time.sleep(4.5)
            assert proc.poll() is None, "quorle ended early with %s" % proc.returncode
        finally:
            session.stop_recording()
            proc.terminate()
            proc.wait(10)
        starts_at = check_played_once(read(capture), alarm, "alarm")
        print("alarm heard %.2f s into the capture" % starts_at)

        # WAV_Play returns when the sound has ended, not before and not much later.
        capture = os.path.join(artifacts, "sound_timed.raw")
        session.start_recording(capture)
        try:
            out = session.run([timed_player, one_second_path], timeout=30)
        finally:
            session.stop_recording()
        assert out.returncode == 0, out.stderr
        took = float(out.stdout.strip()) / 1000
        print("WAV_Play of a 1.000 s sound took %.3f s" % took)
        assert abs(took - 1.0) <= 0.15, "WAV_Play took %.3f s for a 1 s sound" % took
        check_played_once(read(capture), one_second, "timed sound")

    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
