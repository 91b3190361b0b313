#!/usr/bin/python3
"""The Windows installer (CPack NSIS, per user) under wine: a silent install into a folder
that no ANSI code page holds lays out bin\\quorle.exe, sounds\\ with the default sound and
html\\welcome.html beside it, an uninstaller and a Start-menu entry that starts the program
in bin\\; the silent uninstall removes them and leaves the user's settings in the registry."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from wine_prefix import make_installer

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
BUILD = os.environ["QUORLE_BUILD_DIR"]
SETUP_KEY = r"HKEY_CURRENT_USER\software\Kestum\quorle\Setup"
SOUND_NAME = "33789__mirel__5-beep-c.wav"


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    work = tempfile.mkdtemp(prefix="quorle-installer-")
    installer = make_installer(BUILD, work)
    print("installer: %s, %.1f MB" % (os.path.basename(installer),
                                      os.path.getsize(installer) / 1e6))

    prefix = os.path.join(work, "wine")
    os.makedirs(prefix)
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    env.pop("DISPLAY", None)
    quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                 stderr=subprocess.DEVNULL)
    subprocess.run([WINESERVER, "-p"], check=True, **quiet)
    try:
        subprocess.run([WINE, "wineboot", "--init"], timeout=120, **quiet)
        # No blank in it: wine would quote the argument, and NSIS reads /D= only unquoted.
        target = os.path.join(work, "Pendly_J\u00f6rg_\u97f3")
        rc = subprocess.run([WINE, installer, "/S", "/D=Z:" + target.replace("/", "\\")],
                            timeout=120, **quiet).returncode
        assert rc == 0, "the installer ended with %d" % rc
        for part in ("bin/quorle.exe", "sounds/" + SOUND_NAME, "html/welcome.html",
                     "Uninstall.exe"):
            assert os.path.isfile(os.path.join(target, part)), "not installed: " + part
        with open(os.path.join(target, "sounds", SOUND_NAME), "rb") as f, \
                open(os.path.join(BUILD, "sounds", SOUND_NAME), "rb") as g:
            assert f.read() == g.read(), "the installed sound differs from the built one"
        links = glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming",
                                       "Microsoft", "Windows", "Start Menu", "Programs",
                                       "Pendly", "Pendly.lnk"))
        assert links, "no Start-menu entry for the current user"
        # Its working folder: "...\bin" on its own, besides the target "...\bin\quorle.exe".
        raw = read_bytes(links[0])
        assert any(re.search(r"\\bin(?!\\quorle)", raw[i:].decode("utf-16-le", "replace"))
                   for i in (0, 1)), "the Start-menu entry does not start in bin\\"
        print("installed:", sorted(os.listdir(target)))

        # The user's settings, as the program stores them at exit.
        subprocess.run([WINE, "reg", "add", SETUP_KEY, "/v", "soundfilename", "/t", "REG_SZ",
                        "/d", "C:\\beep.wav", "/f"], check=True, **quiet)
        # _?= runs the uninstaller in place, so it ends only when it is done.
        rc = subprocess.run([WINE, os.path.join(target, "Uninstall.exe"), "/S",
                             "_?=Z:" + target.replace("/", "\\")], timeout=120,
                            **quiet).returncode
        assert rc == 0, "the uninstaller ended with %d" % rc
        left = [os.path.relpath(os.path.join(d, f), target)
                for d, _, files in os.walk(target) for f in files]
        assert left in ([], ["Uninstall.exe"]), "left behind: %s" % left
        assert not any(os.path.exists(l) for l in links), "the Start-menu entry is left"
        query = subprocess.run([WINE, "reg", "query", SETUP_KEY, "/v", "soundfilename"],
                               env=env, stdin=subprocess.DEVNULL, capture_output=True)
        assert b"C:\\beep.wav" in query.stdout, "the uninstaller removed the user's settings"
        print("uninstalled; the settings are kept")
    finally:
        subprocess.run([WINESERVER, "-k"], **quiet)
        shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
