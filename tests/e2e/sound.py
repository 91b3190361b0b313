"""Sounds for the end-to-end tests: 16-bit mono WAV files, captures of the null sink, and
the program laid out as installed, with its default sound beside it."""

import os
import shutil
import struct
import time
import wave

RATE = 44100
SOUND_NAME = "33789__mirel__5-beep-c.wav"


def write_wav(path, samples):
    """A 16-bit mono WAV file at RATE; returns its sample data as bytes."""
    data = struct.pack("<%dh" % len(samples), *samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    return data


def wav_frames(path):
    with wave.open(path, "rb") as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, RATE), path
        return w.readframes(w.getnframes())


def samples(raw):
    return [s for (s,) in struct.iter_unpack("<h", raw[:len(raw) // 2 * 2])]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def find_once(capture, data, what):
    """Where data stands in the capture, bit for bit and exactly once (a byte offset)."""
    at = capture.find(data)
    assert at >= 0 and at % 2 == 0, "%s: the sound is not in the capture bit for bit" % what
    assert capture.find(data, at + 1) < 0, "%s: the sound was played twice" % what
    return at


def wait_for_sound(path, data, silence_after=0.0, timeout=60):
    """Waits until the capture at path holds data and silence_after more seconds beyond
    it. The recorder delivers late on a busy machine, so the sound's end may reach the file
    well after the player has finished; the seconds after it are counted in captured
    samples, not on the wall clock. On timeout the caller's checks tell what is missing."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        capture = read(path)
        at = capture.find(data)
        if at >= 0 and len(capture) >= at + len(data) + 2 * int(silence_after * RATE):
            return
        time.sleep(0.1)


def installed_copy(binary, root, sound_samples=None):
    """The program at root/bin/quorle, with root/sounds/ beside it holding a default sound
    made of sound_samples (when given). Returns the program's path and the sound's data."""
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "sounds"))
    app = os.path.join(root, "bin", "quorle")
    shutil.copy2(binary, app)
    data = None
    if sound_samples is not None:
        data = write_wav(os.path.join(root, "sounds", SOUND_NAME), sound_samples)
    return app, data
