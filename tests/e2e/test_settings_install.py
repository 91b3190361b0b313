#!/usr/bin/python3
"""`cmake --install BUILD --prefix P` lays out P/bin/quorle and P/share/pendly/sounds with the
default alarm sound; the installed program, run from its folder, finds that sound from its
own folder (bin/../share/pendly/sounds) and stores that path at Exit."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, stored_sound_path  # noqa: E402

SOUND_NAME = "33789__mirel__5-beep-c.wav"


def main():
    build = os.environ["QUORLE_BUILD_DIR"]
    prefix = tempfile.mkdtemp(prefix="quorle-install-")
    try:
        out = subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                             capture_output=True, text=True)
        assert out.returncode == 0, out.stdout + out.stderr
        app = os.path.join(prefix, "bin", "quorle")
        sound = os.path.join(prefix, "share", "pendly", "sounds", SOUND_NAME)
        assert os.access(app, os.X_OK), "no bin/quorle"
        with open(sound, "rb") as f, open(os.path.join(build, "sounds", SOUND_NAME), "rb") as g:
            assert f.read() == g.read(), "the installed sound differs from the built one"
        print("installed:", sorted(os.listdir(prefix)))

        with DesktopSession() as session:
            with session.program([app], cwd=os.path.join(prefix, "bin")) as proc:
                icon = session.tray_icon_window(proc.pid)
                session.pick_from_tray_menu(icon, proc.pid, ["Up"])  # E&xit
                assert proc.wait(10) == 0
            path = stored_sound_path(session.env["HOME"])
        assert path == os.path.join(os.path.realpath(prefix), "bin", "..", "share", "pendly",
                                    "sounds", SOUND_NAME), path
        assert os.path.isfile(path)
        print("stored default:", path)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
