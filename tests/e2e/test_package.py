#!/usr/bin/python3
"""The Debian package as a user gets it: built by scripts/package.sh (a Release build of the
program alone), installed for real (apt-get as root in CI; elsewhere unpacked with dpkg -x
into a temporary root that is then made read-only) and started the way its launcher entry
says, from the home folder, on a desktop with a tray. The icon appears, "Contents..." hands
the installed help page to the desktop's browser (a stand-in xdg-open that records what it
is given) and the default sound stored at Exit is the installed one. lintian finds nothing
to warn about, and `man quorle` shows the installed manual page, whose files are the
installed ones. The launcher is D-Bus activatable and keeps its Exec, and the bus's service
file starts the installed program."""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from urllib.parse import unquote, urlparse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from harness import DesktopSession, stored_sound_path, wait_for  # noqa: E402

SOURCE = os.path.dirname(os.path.dirname(HERE))
APP_ID = "org.example.pendly"
SOUND = "usr/share/pendly/sounds/33789__mirel__5-beep-c.wav"
HELP = "usr/share/pendly/html/welcome.html"
# Every language's help page of the source tree, and their style sheet.
HELP_PAGES = {HELP} | {"usr/share/pendly/html/" + name
                       for name in os.listdir(os.path.join(SOURCE, "html"))
                       if name.startswith("welcome_") and name.endswith(".html")
                       or name == "help.css"}
MANUAL = "usr/share/man/man1/quorle.1.gz"
# The manual page in each language it is translated into (docs/quorle.<language>.1.in).
MANUALS = {m.group(1): "usr/share/man/%s/man1/quorle.1.gz" % m.group(1)
           for m in map(re.compile(r"quorle\.(.+)\.1\.in$").match,
                        os.listdir(os.path.join(SOURCE, "docs"))) if m}
SERVICE = "usr/share/dbus-1/services/%s.service" % APP_ID
FILES = HELP_PAGES | set(MANUALS.values()) | {"usr/bin/quorle", SOUND, MANUAL, SERVICE,
         "usr/share/doc/pendly/changelog.gz",
         "usr/share/applications/%s.desktop" % APP_ID,
         "usr/share/metainfo/%s.metainfo.xml" % APP_ID,
         "usr/share/doc/pendly/copyright"} | {
    "usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, APP_ID)
    for n in (16, 22, 24, 32, 48, 64, 128, 256)}


def run(argv, **kwargs):
    out = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    assert out.returncode == 0, "%s: %s%s" % (argv, out.stdout, out.stderr)
    return out.stdout


def build_package():
    out = os.path.join(os.environ["QUORLE_BUILD_DIR"], "package")
    return run([os.path.join(SOURCE, "scripts", "package.sh"), out]).split()[-1]


def check_package(deb):
    fields = dict(line.split(": ", 1) for line in run(
        ["dpkg-deb", "-f", deb, "Package", "Version", "Maintainer", "Section", "Depends",
         "Installed-Size"]).splitlines())
    assert fields["Package"] == "pendly" and fields["Version"] == "1.0", fields
    assert fields["Section"] == "utils" and "@" in fields["Maintainer"], fields
    # Found by dpkg-shlibdeps from what the program links; the X11 plugin, ALSA and
    # libsndfile, loaded at run time, named.
    for lib in ("libqt6widgets6", "libqt6gui6", "libasound2", "libsndfile1", "libc6",
                "qt6-qpa-plugins"):
        assert lib in fields["Depends"], fields["Depends"]
    listing = run(["dpkg-deb", "-c", deb]).splitlines()
    files = {line.split()[-1].lstrip("./") for line in listing if not line.startswith("d")}
    assert files == FILES, sorted(files ^ FILES)
    print("package: %d bytes, installed %s KiB" % (os.path.getsize(deb),
                                                     fields["Installed-Size"]))


def check_lintian(deb):
    """Debian's own checks: no error (E:) and no warning (W:); the rest is shown."""
    tags = run(["lintian", "--display-info", "--fail-on", "none", deb]).splitlines()
    for line in tags:
        print("lintian:", line)
    bad = [line for line in tags if line.startswith(("E:", "W:"))]
    assert not bad, "lintian: %s" % bad
    print("lintian: no error, no warning (%d notes)" % len([l for l in tags if l[1:2] == ":"]))


def check_manual(installed):
    """`man quorle` finds the installed page (through MANPATH where the package is unpacked
    into a folder: man -M would leave out the language folders), and the files the page
    names are installed. `man -L <language> quorle` finds the page of that language, whose
    NAME line is its own, and it names the same files."""
    env = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", MANWIDTH="120",
               MAN_DISABLE_SECCOMP="1")
    if not installed.real:
        env["MANPATH"] = installed.path("usr/share/man")
    found = run(["man", "-w", "quorle"], env=env).strip()
    assert os.path.realpath(found) == installed.path(MANUAL), found
    page = run(["man", "-P", "cat", "quorle"], env=env)
    english = "quorle - countdown timer in the notification area"
    assert english in page, page[:500]
    named = re.findall(r"^\s+(/usr/\S+)$", page, re.M)
    assert named and all(os.path.isfile(installed.path(f.lstrip("/"))) for f in named), named
    print("man quorle: %s, naming %s" % (found, " ".join(named)))
    for lang, manual in sorted(MANUALS.items()):
        found = run(["man", "-L", lang, "-w", "quorle"], env=env).strip()
        assert os.path.realpath(found) == installed.path(manual), (lang, found)
        page = run(["man", "-L", lang, "-P", "cat", "quorle"], env=env).splitlines()
        name = next((line.strip() for line in page if line.strip().startswith("quorle - ")), "")
        assert name and name != english, (lang, page[:8])
        assert re.findall(r"^\s+(/usr/\S+)$", "\n".join(page), re.M) == named, lang
        print("man -L %s quorle: %s, %s" % (lang, found, name))


class Installed:
    """The package on this machine: for real with apt-get as root in CI, else unpacked."""

    def __init__(self, deb):
        self.deb = deb
        self.real = os.geteuid() == 0 and os.environ.get("CI") == "true"
        self.root = "/" if self.real else tempfile.mkdtemp(prefix="quorle-deb-")

    def __enter__(self):
        if self.real:
            run(["apt-get", "install", "-y", "-q", "--no-install-recommends", "--reinstall",
                 "-o", "DPkg::Lock::Timeout=600", os.path.abspath(self.deb)],
                env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        else:
            run(["dpkg", "-x", self.deb, self.root])
            run(["chmod", "-R", "a-w", self.root])  # a read-only install works
        return self

    def __exit__(self, *exc):
        if self.real:
            run(["apt-get", "remove", "-y", "-q", "-o", "DPkg::Lock::Timeout=600", "pendly"])
            left = [f for f in FILES if os.path.exists("/" + f)]
            assert not left, "left behind after removal: %s" % left
        else:
            subprocess.run(["chmod", "-R", "u+w", self.root])
            shutil.rmtree(self.root, ignore_errors=True)

    def path(self, relative):
        return os.path.join(os.path.realpath(self.root), relative)


def main():
    deb = build_package()
    check_package(deb)
    check_lintian(deb)
    with Installed(deb) as installed:
        print("installed into", installed.root, "(apt-get)" if installed.real else "(dpkg -x)")
        check_manual(installed)
        entry = installed.path("usr/share/applications/%s.desktop" % APP_ID)
        run(["desktop-file-validate", entry])
        run(["appstreamcli", "validate", "--no-net",
             installed.path("usr/share/metainfo/%s.metainfo.xml" % APP_ID)])
        with open(entry) as f:
            keys = dict(l.split("=", 1) for l in f.read().splitlines() if "=" in l)
        argv = shlex.split(keys["Exec"])
        # Desktops that honour DBusActivatable reach the program through the bus, which
        # starts the installed program its service file names; the others use Exec.
        assert keys["DBusActivatable"] == "true" and argv == ["quorle"], keys
        with open(installed.path(SERVICE)) as f:
            service = f.read().splitlines()
        assert service[0] == "[D-BUS Service]", service
        service = dict(l.split("=", 1) for l in service[1:] if "=" in l)
        assert service == {"Name": APP_ID, "Exec": "/usr/bin/quorle"}, service
        assert os.access(installed.path(service["Exec"].lstrip("/")), os.X_OK), service
        print("launcher: DBusActivatable=true, Exec=%s; service: Exec=%s"
              % (keys["Exec"], service["Exec"]))

        stand_in = tempfile.mkdtemp(prefix="quorle-browser-")
        opened = os.path.join(stand_in, "opened")
        with open(os.path.join(stand_in, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % opened)
        os.chmod(os.path.join(stand_in, "xdg-open"), 0o755)
        path = os.pathsep.join([stand_in, installed.path("usr/bin"), os.environ["PATH"]])
        try:
            version = run([installed.path("usr/bin/quorle"), "--version"])
            assert version == "Pendly 1.0\n", version

            with DesktopSession() as session:
                home = session.env["HOME"]
                with session.program(argv, cwd=home, extra_env={"PATH": path}) as app:
                    icon = session.tray_icon_window(app.pid)
                    session.pick_from_tray_menu(icon, app.pid, ["Up", "Up"])  # Contents...
                    # The stand-in creates the file before it writes the line: the line,
                    # once whole, is what says the browser was started.
                    def opened_line():
                        if os.path.exists(opened):
                            with open(opened) as f:
                                text = f.read()
                            return text if text.endswith("\n") else None
                        return None
                    text = wait_for(opened_line, 10)
                    assert text, "no browser started"
                    urls = text.split()
                    assert len(urls) == 1 and urlparse(urls[0]).scheme == "file", urls
                    page = os.path.realpath(unquote(urlparse(urls[0]).path))
                    assert page == installed.path(HELP), (page, installed.path(HELP))
                    print("help opened:", urls[0])

                    # Docks tie the window to the launcher by the class in its WM_CLASS.
                    session.click_window(icon, repeat=2)
                    shown = wait_for(lambda: [w for w in session.visible_windows(pid=app.pid)
                                              if w != icon], 10)
                    assert shown, "no window after a double click"
                    wm_class = session.run(["xprop", "-id", shown[0], "WM_CLASS"]).stdout
                    found = re.findall(r'"([^"]*)"', wm_class)
                    assert len(found) == 2 and found[1] == keys["StartupWMClass"], \
                        (wm_class, keys.get("StartupWMClass"))
                    print("WM_CLASS:", wm_class.strip())

                    session.pick_from_tray_menu(icon, app.pid, ["Up"])  # E&xit
                    assert app.wait(10) == 0
                stored = stored_sound_path(home)
            assert os.path.realpath(stored) == installed.path(SOUND), stored
            assert stored.startswith(installed.path("usr/bin")), stored
            print("stored default sound:", stored)
        finally:
            shutil.rmtree(stand_in, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
