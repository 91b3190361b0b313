#!/usr/bin/python3
"""The Windows installer (CPack NSIS, per user) under wine:
- where a silent setup installs: a fresh one in the user's programs folder, an upgrade where
  the last install went (a custom folder too), and /D= wherever it says, removing the install
  from the last folder, so that one uninstall entry names the one copy there is;
- a silent install into a folder that no ANSI code page holds lays out bin\\quorle.exe,
  sounds\\ with the default sound and html\\welcome.html beside it, an uninstaller and a
  Start-menu entry that starts the program in bin\\;
- the uninstall entry's QuietUninstallString, run as a deployment tool runs it, ends with
  exit code 0 once everything is removed, and leaves the user's settings in the registry;
- the installer's own version resource."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from wine_prefix import (exported_lines, make_installer, registry_values, version_strings,
                         wait_for)

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
BUILD = os.environ["QUORLE_BUILD_DIR"]
SETUP_KEY = r"HKEY_CURRENT_USER\software\Kestum\quorle\Setup"
SOUND_NAME = "33789__mirel__5-beep-c.wav"
UNINSTALL_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pendly"


class Registry:
    """registry_values() wants a session: its environment and a folder for the export."""

    def __init__(self, env, folder):
        self.env, self.dir = env, folder

    def run(self, argv, **kwargs):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, **kwargs)


def reg_value(registry, name):
    """A REG_SZ value of the uninstall entry, unquoted; None without one."""
    value = (registry_values(registry, UNINSTALL_KEY) or {}).get(name)
    return None if value is None else value[1:-1].replace("\\\\", "\\").replace('\\"', '"')


def install_locations(registry):
    """Each uninstall entry's InstallLocation, by the entry's key name."""
    parent = UNINSTALL_KEY.rsplit("\\", 1)[0]
    locations, entry = {}, None
    for line in exported_lines(registry, parent) or []:
        if line.startswith("["):
            entry = line[1:-1][len(parent) + 1:].split("\\")[0]
        elif line.startswith('"InstallLocation"=') and entry:
            value = line.split("=", 1)[1]
            locations[entry] = value[1:-1].replace("\\\\", "\\")
    return locations


def unix(prefix, windows):
    """The Unix path of a path on wine's drive C: or Z:."""
    drive, path = windows[:2].upper(), windows[2:].replace("\\", "/")
    assert drive in ("C:", "Z:"), windows
    return os.path.join(prefix, "drive_c") + path if drive == "C:" else path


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
        # No blank in them: wine would quote the argument, and NSIS reads /D= only unquoted.
        target = os.path.join(work, "Pendly_J\u00f6rg_\u97f3")
        other = os.path.join(work, "Other")
        registry = Registry(env, work)
        [users] = glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Local"))
        default = os.path.join(users, "Programs", "Pendly")
        cases = (
            ("fresh", [], default),
            ("into a custom folder", ["/D=Z:" + target.replace("/", "\\")], target),
            ("upgrade from the custom folder", [], target),
            ("/D= over it", ["/D=Z:" + other.replace("/", "\\")], other),
        )
        def install(case, args, folder, earlier):
            rc = subprocess.run([WINE, installer, "/S"] + args, timeout=120, **quiet).returncode
            assert rc == 0, "%s: the installer ended with %d" % (case, rc)
            assert os.path.isfile(os.path.join(folder, "bin", "quorle.exe")), \
                "%s: not installed in %s" % (case, folder)
            entries = install_locations(registry)
            assert list(entries) == ["Pendly"] and \
                os.path.realpath(unix(prefix, entries["Pendly"])) == os.path.realpath(folder), \
                "%s: uninstall entries %r" % (case, entries)
            if earlier != folder:
                # The earlier uninstaller's last file goes once it has ended.
                assert wait_for(lambda: not os.path.exists(earlier), 20, 0.2), \
                    "%s: left in the earlier folder: %s" % (
                        case, [os.path.relpath(os.path.join(d, f), earlier)
                               for d, _, files in os.walk(earlier) for f in files])
            print("%s: installed in %s" % (case, os.path.relpath(folder, work)))

        earlier = default
        for case, args, folder in cases:
            install(case, args, folder, earlier)
            earlier = folder
            if case == "fresh":
                shutil.rmtree(default)  # the next ones must not come back here
        assert not os.path.exists(default), "the upgrade went to the default folder too"
        install("moved back", ["/D=Z:" + target.replace("/", "\\")], target, other)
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
        # As a deployment tool runs it: the exit code comes once everything is removed.
        quiet_uninstall = reg_value(registry, "QuietUninstallString")
        program, rest = re.match(r'"([^"]+)" (.*)', quiet_uninstall).groups()
        rc = subprocess.run([WINE, program] + rest.split(" "), timeout=120, **quiet).returncode
        assert rc == 0, "the uninstaller ended with %d" % rc
        left = [os.path.relpath(os.path.join(d, f), target)
                for d, _, files in os.walk(target) for f in files]
        assert left in ([], ["Uninstall.exe"]), "left behind: %s" % left
        assert wait_for(lambda: not os.path.exists(target), 20, 0.2), \
            "the folder stays: %s" % os.listdir(target)
        assert registry_values(registry, UNINSTALL_KEY) is None, "the uninstall entry stays"
        assert not any(os.path.exists(l) for l in links), "the Start-menu entry is left"
        query = subprocess.run([WINE, "reg", "query", SETUP_KEY, "/v", "soundfilename"],
                               env=env, stdin=subprocess.DEVNULL, capture_output=True)
        assert b"C:\\beep.wav" in query.stdout, "the uninstaller removed the user's settings"
        print("uninstalled; the settings are kept")

        identity = version_strings(installer)
        print("installer version resource:", identity)
        for name, value in (("ProductName", "Pendly"), ("CompanyName", "Kestum"),
                            ("FileVersion", "1.0"), ("ProductVersion", "1.0")):
            assert identity.get(name) == value, "installer %s: %r" % (name, identity.get(name))
    finally:
        subprocess.run([WINESERVER, "-k"], **quiet)
        shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
