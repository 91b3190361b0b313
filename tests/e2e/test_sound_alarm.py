#!/usr/bin/python3
"""The alarm sound for real: `quorle -s0.5` with a generated 16-bit mono WAV in the default
sound place plays it once, bit for bit, through ALSA into a PulseAudio null sink; later
ticks play nothing more. WAV_Play itself blocks for the sound's length."""

import math
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, end, wait_for  # noqa: E402
from sound import (RATE, find_once, installed_copy, read, samples, wait_for_sound,  # noqa: E402
                   write_wav)

def noisy_tone(seconds, seed):
    """A tone with noise on it, so that every stretch of it is unique in a capture."""
    rnd = random.Random(seed)
    return [int(9000 * math.sin(2 * math.pi * 523.25 * i / RATE)) + rnd.randint(-3000, 3000)
            for i in range(int(seconds * RATE))]


def check_played_once(capture, data, what):
    at = find_once(capture, data, what)
    rest = capture[:at] + capture[at + len(data):]
    loud = sum(1 for s in samples(rest) if s)
    assert loud == 0, "%s: %d other samples were heard besides the sound" % (what, loud)
    return at // 2 / RATE


def maps_library(pid, name):
    """Whether the process has a library of that name loaded."""
    with open("/proc/%d/maps" % pid) as maps:
        return name in maps.read()


def main():
    binary = os.environ["QUORLE_BIN"]
    build = os.environ["QUORLE_BUILD_DIR"]
    artifacts = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
    timed_player = os.path.join(build, "tests", "wav_play_timed")
    work = tempfile.mkdtemp(prefix="quorle-sound-")
    # The installed layout: the default sound lives in ../sounds beside bin/.
    app, alarm = installed_copy(binary, work, noisy_tone(0.6, 1))
    one_second_path = os.path.join(work, "one_second.wav")
    one_second = write_wav(one_second_path, noisy_tone(1.0, 2))

    with DesktopSession(pulse=True) as session:
        # The sound library (and the codec libraries it brings) is opened when the first
        # sound plays, not at start.
        with session.program([app, "-m5"], cwd=os.path.join(work, "bin"),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as idle:
            session.tray_icon_window(idle.pid, timeout=60)
            assert not maps_library(idle.pid, "libsndfile"), "libsndfile is loaded at start"

        # The alarm: once, bit for bit, and nothing after it.
        capture = os.path.join(artifacts, "sound_alarm.raw")
        session.start_recording(capture)
        log = open(os.path.join(artifacts, "sound_alarm.log"), "w")
        proc = session.popen([app, "-s0.5"], cwd=os.path.join(work, "bin"), stdout=log,
                             stderr=subprocess.STDOUT)
        try:
            # 0.5 s to the alarm, 0.6 s of sound, then three seconds that must stay silent.
            wait_for_sound(capture, alarm, silence_after=3.0)
            assert proc.poll() is None, "quorle ended early with %s" % proc.returncode
            assert maps_library(proc.pid, "libsndfile"), "libsndfile is not loaded after the alarm"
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
            wait_for_sound(capture, one_second)
        finally:
            session.stop_recording()
        assert out.returncode == 0, out.stderr
        took = float(out.stdout.strip()) / 1000
        print("WAV_Play of a 1.000 s sound took %.3f s" % took)
        # How much later than the sound the call ends is mostly the sound server's time to
        # take the connection, which a busy machine stretches without bound: a figure, not
        # a check. The call ending before the sound has is what must never happen.
        assert took >= 0.85, "WAV_Play took %.3f s for a 1 s sound" % took
        check_played_once(read(capture), one_second, "timed sound")

        # A player held up in mid-sound, as a busy machine does, plays on without a gap
        # once it runs again. The hold-up is as long as the whole device buffer was when
        # such gaps were heard; the buffer the output keeps now leaves 0.4 s to spare for
        # the player to be woken on a loaded machine.
        two_seconds_path = os.path.join(work, "two_seconds.wav")
        two_seconds = write_wav(two_seconds_path, noisy_tone(2.0, 3))
        capture = os.path.join(artifacts, "sound_stalled.raw")
        session.start_recording(capture)
        player = session.popen([timed_player, two_seconds_path], stdout=subprocess.DEVNULL)
        try:
            assert wait_for(lambda: any(samples(read(capture))), 30), "nothing was heard"
            os.kill(player.pid, signal.SIGSTOP)
            time.sleep(0.1)  # the hold-up itself
            os.kill(player.pid, signal.SIGCONT)
            assert player.wait(30) == 0
            wait_for_sound(capture, two_seconds)
        finally:
            session.stop_recording()
            end(player)
        check_played_once(read(capture), two_seconds, "held-up sound")

    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
