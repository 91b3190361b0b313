#!/usr/bin/python3
"""quorle.exe under wine on a private desktop (tests/e2e/harness.py): installed in a folder
whose name no ANSI code page holds, its icon docks in the X tray, -m5 counts (the stopwatch
in the tray changes), "E&xit" from the tray menu ends it with status 0 and leaves the
default sound's path in the registry as a UTF-16 REG_SZ value with "\\" separators, and
with -s1 the default sound under that folder plays into the PulseAudio null sink."""

import codecs
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import load_rgb  # noqa: E402
from sound import RATE, SOUND_NAME, read, samples, write_wav  # noqa: E402
from test_sound_alarm import noisy_tone  # noqa: E402
from wine_prefix import (  # noqa: E402
    WINE, docked_icon, no_icon_left, open_menu_or_dead, wine_on, windows_path, with_live_icon)

EXE = os.environ["QUORLE_EXE"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
SETUP_KEY = r"HKEY_CURRENT_USER\software\Kestum\quorle\Setup"
FOLDER = "Pendly J\u00f6rg \u97f3\u697d"  # outside code page 1252, where wine runs


def exit_from_tray_menu(session, proc, icon):
    """Opens the tray menu with the right button and picks its last entry, "E&xit"."""
    open_menu_or_dead(session, icon, proc.pid, os.path.join(ARTIFACTS, "wine_dead_icon.png"))
    session.screenshot(os.path.join(ARTIFACTS, "wine_menu.png"))
    session.run(["xdotool", "key", "Up", "Return"], check=True)
    try:
        return proc.wait(20)
    except subprocess.TimeoutExpired:
        raise AssertionError("quorle.exe did not end after E&xit")


def registry_value(session):
    """soundfilename as regedit exports it (a UTF-16 .reg file), and reg query's answer."""
    exported = os.path.join(session.dir, "setup.reg")
    out = session.run([WINE, "reg", "export", SETUP_KEY, windows_path(exported), "/y"],
                      stdin=subprocess.DEVNULL)
    assert out.returncode == 0, out.stdout + out.stderr
    raw = read(exported)
    assert raw.startswith(codecs.BOM_UTF16_LE), raw[:16]
    text = raw.decode("utf-16")
    line = next(l for l in text.splitlines() if l.startswith('"soundfilename"='))
    value = line.split("=", 1)[1]
    # A string value is "..." with "\" and '"' escaped; anything else is hex(...).
    assert value.startswith('"') and value.endswith('"'), "not a REG_SZ string: " + value
    value = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    # reg query writes to a pipe in the console's code page (437 here).
    query = subprocess.run([WINE, "reg", "query", SETUP_KEY, "/v", "soundfilename"],
                           env=session.env, stdin=subprocess.DEVNULL,
                           capture_output=True).stdout.decode("cp437")
    return value, query


def main():
    work = tempfile.mkdtemp(prefix="quorle-wine-")
    root = os.path.join(work, FOLDER)
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "sounds"))
    shutil.copy2(EXE, os.path.join(root, "bin", "quorle.exe"))
    alarm = write_wav(os.path.join(root, "sounds", SOUND_NAME), noisy_tone(0.6, 1))
    default_sound = windows_path(os.path.join(root, "bin")) + "\\..\\sounds\\" + SOUND_NAME

    with DesktopSession(pulse=True) as session:
        with wine_on(session):
            app = [WINE, os.path.join(root, "bin", "quorle.exe")]
            log = open(os.path.join(ARTIFACTS, "wine_quorle.log"), "w")

            # --help and --version write to standard output where it was redirected (the
            # program looks for its parent's console only when there is none).
            for option, expected in (("--help", "Usage: quorle [-dN]"),
                                     ("--version", "Pendly 1.0")):
                out = session.run(app + [option], stdin=subprocess.DEVNULL, timeout=60)
                assert out.returncode == 0 and expected in out.stdout, (option, out)

            bin_dir = os.path.join(root, "bin")

            def counts_and_exits():
                """-m5: the icon docks, its stopwatch moves with the seconds, and E&xit
                ends the program."""
                no_icon_left(session)
                with session.program(app + ["-m5"], cwd=bin_dir, stdout=log,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL) as proc:
                    icon = docked_icon(session)
                    box = session.window_geometry(icon)
                    print("icon docked at", box)
                    first = load_rgb(session.screenshot(
                        os.path.join(ARTIFACTS, "wine_tray.png")), box)
                    moved = wait_for(lambda: load_rgb(session.screenshot(
                        os.path.join(ARTIFACTS, "wine_tray_later.png")), box) != first, 8, 0.5)
                    assert moved, "the stopwatch in the tray did not change in 8 s of -m5"
                    return exit_from_tray_menu(session, proc, icon)
            status = with_live_icon(session, counts_and_exits)
            assert status == 0, "quorle.exe ended with status %s" % status

            stored, query = registry_value(session)
            print("stored:", stored)
            assert stored == default_sound, "stored %r, expected %r" % (stored, default_sound)
            assert "REG_SZ" in query and "Pendly J\u00f6rg " in query, query

            capture = os.path.join(ARTIFACTS, "wine_alarm.raw")

            def alarm_heard():
                """-s1: the alarm plays the default sound from the folder above."""
                no_icon_left(session)
                session.start_recording(capture)
                with session.program(app + ["-s1"], cwd=bin_dir, stdout=log,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL) as proc:
                    icon = docked_icon(session)
                    heard = wait_for(lambda: sum(1 for s in samples(read(capture))
                                                 if abs(s) > 500) > 0.3 * RATE, 20, 0.5)
                    session.stop_recording()
                    assert heard, "the alarm sound was not heard"
                    return exit_from_tray_menu(session, proc, icon)
            status = with_live_icon(session, alarm_heard)
            assert status == 0, "quorle.exe ended with status %s" % status
            loud = sum(1 for s in samples(read(capture)) if abs(s) > 500)
            print("alarm heard: %.2f s of sound (the file holds %.2f s)"
                  % (loud / RATE, len(alarm) / 2 / RATE))
    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
