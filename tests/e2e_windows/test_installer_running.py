#!/usr/bin/python3
"""The installer and the uninstaller with Pendly running, under wine on a private desktop:
- the uninstall entry holds what "Apps & features" reads, with the right value types;
- a silent install over a running copy ends it in order (it stores its sound path),
  replaces the program file and starts the program again, without arguments; a silent
  uninstall ends it too and removes everything;
- the uninstall entry's QuietUninstallString ends with the true exit code: 2 when a copy
  does not end, 0 once everything is removed;
- a copy that does not end (a stopped process, or one with a file dialog open), a second
  setup while one runs and an install folder that cannot be written each stop the setup
  with a message on standard error and exit code 2, and leave the previous install as it
  was; the copy with the file dialog goes on running once the dialog is closed."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import DesktopSession, wait_for  # noqa: E402
from sound import SOUND_NAME  # noqa: E402
from wine_prefix import (  # noqa: E402
    SETUP_KEY, WINE, docked_icon, make_installer, no_icon_left, open_menu_or_dead, read_bytes,
    reg_text, registry_values, show_sound_field, stored_path, wine_on, windows_path,
    with_live_icon)

BUILD = os.environ["QUORLE_BUILD_DIR"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", tempfile.gettempdir())
UNINSTALL_KEY = r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pendly"


def run_setup(session, argv):
    """Runs an installer or uninstaller; its exit code and standard error. The error goes
    to a file: under wine a program the setup starts inherits its Unix standard error, and
    a pipe would stay open while it runs."""
    with tempfile.TemporaryFile() as err:
        rc = subprocess.run([WINE] + argv, env=session.env, timeout=120,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=err).returncode
        err.seek(0)
        return rc, err.read().decode("latin-1")


def start_copy(session, target):
    """quorle.exe of the install, running with its icon docked; no sound path stored."""
    session.run([WINE, "reg", "delete", SETUP_KEY, "/v", "soundfilename", "/f"],
                stdin=subprocess.DEVNULL)
    no_icon_left(session)
    proc = session.popen([WINE, os.path.join(target, "bin", "quorle.exe")],
                         cwd=os.path.join(target, "bin"), stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    docked_icon(session)
    return proc


def copies_running(session):
    """The pids of quorle.exe processes in this wine prefix, with their command lines."""
    found = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if ("WINEPREFIX=%s" % session.env["WINEPREFIX"]).encode() not in \
                        f.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                argv = [a.decode(errors="replace") for a in f.read().split(b"\0") if a]
        except OSError:
            continue
        if argv and argv[0].lower().endswith("quorle.exe"):
            found[int(pid)] = argv
    return found


def check_refused(session, argv, why, target, old_exe):
    rc, err = run_setup(session, argv)
    assert rc == 2, "%s: exit code %d" % (why, rc)
    assert "Pendly" in err, "%s: no message on standard error: %r" % (why, err)
    assert read_bytes(os.path.join(target, "bin", "quorle.exe")) == old_exe, \
        why + ": the installed program changed"
    assert registry_values(session, UNINSTALL_KEY), why + ": the uninstall entry is gone"
    print("%s: refused, %s" % (why, err.strip().splitlines()[0]))


def file_dialog_outlasts_setup(session, target, install, old_exe):
    """A copy whose file dialog is open does not end at the setup's request; the setup
    gives up, and closing the dialog afterwards leaves the copy running."""
    proc = start_copy(session, target)
    icon = docked_icon(session)
    screenshot = os.path.join(ARTIFACTS, "wine_setup_file_dialog.png")
    show_sound_field(session, proc.pid, icon, screenshot)
    before = set(session.visible_windows(proc.pid))
    session.run(["xdotool", "key", "--delay", "100", "Tab", "space"], check=True)  # browse
    dialogs = wait_for(lambda: set(session.visible_windows(proc.pid)) - before, 20, 0.2)
    assert dialogs, "the file dialog did not open"
    check_refused(session, install, "installer, file dialog open", target, old_exe)
    assert proc.poll() is None, "the copy ended behind its file dialog"
    [dialog] = dialogs
    session.screenshot(os.path.join(ARTIFACTS, "wine_setup_file_dialog_open.png"))
    session.run(["xdotool", "windowfocus", "--sync", dialog])
    session.run(["xdotool", "key", "Escape"], check=True)
    assert wait_for(lambda: not session.window_exists(dialog) or
                    dialog not in session.visible_windows(proc.pid), 20, 0.2), \
        "the file dialog did not close"
    # The tray menu opens only once the event loop runs again, when a close request still
    # pending would have ended the copy (and taken its icon).
    assert session.window_geometry(icon), "the copy ended when its file dialog closed"
    open_menu_or_dead(session, icon, proc.pid, screenshot)
    session.run(["xdotool", "key", "Escape"], check=True)
    assert proc.poll() is None, "the copy ended when its file dialog closed"
    proc.terminate()
    proc.wait(10)
    print("installer, file dialog open: the copy runs on after the dialog closed")


def main():
    work = tempfile.mkdtemp(prefix="quorle-running-")
    installer = make_installer(BUILD, work)
    target = os.path.join(work, "Pendly")
    install = [installer, "/S", "/D=" + windows_path(target)]
    uninstall = [os.path.join(target, "Uninstall.exe"), "/S", "_?=" + windows_path(target)]
    default_sound = windows_path(os.path.join(target, "bin")) + "\\..\\sounds\\" + SOUND_NAME

    with DesktopSession() as session, wine_on(session):
        rc, err = run_setup(session, install)
        assert rc == 0, "the installer ended with %d: %s" % (rc, err)
        exe = os.path.join(target, "bin", "quorle.exe")
        new_exe = read_bytes(exe)

        # The uninstall entry: texts as REG_SZ, flags and size as DWORD.
        values = registry_values(session, UNINSTALL_KEY)
        uninstaller = windows_path(os.path.join(target, "Uninstall.exe"))
        expected = {
            "DisplayName": reg_text("Pendly"),
            "DisplayVersion": reg_text("1.0"),
            "Publisher": reg_text("The Pendly developers"),
            "DisplayIcon": reg_text(windows_path(exe)),
            "InstallLocation": reg_text(windows_path(target)),
            "URLInfoAbout": reg_text("https://pendly.example.org/"),
            "UninstallString": reg_text('"%s" _?=%s' % (uninstaller, windows_path(target))),
            "QuietUninstallString": reg_text('"%s" /S _?=%s' % (uninstaller,
                                                                windows_path(target))),
            "NoModify": "dword:00000001",
            "NoRepair": "dword:00000001",
        }
        for name, value in expected.items():
            assert values.get(name) == value, "%s: %r, expected %r" % (name, values.get(name),
                                                                       value)
        size = values.get("EstimatedSize", "")
        assert size.startswith("dword:"), "EstimatedSize: %r" % size
        kib = int(size[len("dword:"):], 16)
        on_disk = sum(os.path.getsize(os.path.join(d, f))
                      for d, _, files in os.walk(target) for f in files) / 1024
        assert 0.9 * on_disk <= kib <= 1.1 * on_disk + 4, "EstimatedSize %d KiB, files %d KiB" \
            % (kib, on_disk)
        print("uninstall entry: %d values, EstimatedSize %d KiB" % (len(values), kib))

        # An older program file, running: the setup ends it, it stores its path, and the
        # new file replaces it.
        with open(exe, "ab") as f:
            f.write(b"older")
        old_exe = read_bytes(exe)
        proc = start_copy(session, target)
        rc, err = run_setup(session, install)
        assert rc == 0, "the installer over a running copy ended with %d: %s" % (rc, err)
        assert proc.wait(10) == 0, "the running copy did not end in order"
        assert stored_path(session) == default_sound, "the running copy stored no path"
        assert read_bytes(exe) == new_exe, "the program file was not replaced"
        restarted = wait_for(lambda: copies_running(session), 30, 0.2)
        assert restarted, "the setup did not start the program again"
        [argv] = restarted.values()
        assert len(argv) == 1, "started again with arguments: %r" % argv
        docked_icon(session)
        # taskkill without /f asks it to end, as the setup does.
        session.run([WINE, "taskkill", "/im", "quorle.exe"], stdin=subprocess.DEVNULL)
        assert wait_for(lambda: not copies_running(session), 15, 0.2), \
            "the copy started again did not end at taskkill"
        print("installed over a running copy: it ended, stored its path and was started again")

        # A copy that does not end: a stopped process holds the mutex.
        with open(exe, "ab") as f:
            f.write(b"older")
        old_exe = read_bytes(exe)
        proc = start_copy(session, target)
        os.kill(proc.pid, signal.SIGSTOP)
        try:
            check_refused(session, install, "installer, copy not ending", target, old_exe)
            check_refused(session, uninstall, "uninstaller, copy not ending", target, old_exe)
        finally:
            os.kill(proc.pid, signal.SIGCONT)
        proc.terminate()
        proc.wait(10)

        # A second setup while one runs (the first waits on its welcome page).
        first = session.popen([WINE, installer], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            assert wait_for(lambda: session.visible_windows(first.pid), 60, 0.2), \
                "the first setup shows no window"
            check_refused(session, install, "second setup", target, old_exe)
        finally:
            first.kill()
            first.wait()

        with_live_icon(session,
                       lambda: file_dialog_outlasts_setup(session, target, install, old_exe))

        # An install folder nobody may write (root included).
        locked = os.path.join(work, "locked")
        os.makedirs(locked)
        if subprocess.run(["chattr", "+i", locked], capture_output=True).returncode == 0:
            try:
                check_refused(session, [installer, "/S", "/D=" + windows_path(locked)],
                              "folder not writable", target, old_exe)
            finally:
                subprocess.run(["chattr", "-i", locked])
        else:
            print("folder not writable: not tried, this file system has no immutable flag")

        # The uninstaller with the program running: it ends, stores its path, and every
        # file goes, the entry too.
        proc = start_copy(session, target)
        rc, err = run_setup(session, uninstall)
        assert rc == 0, "the uninstaller ended with %d: %s" % (rc, err)
        assert proc.wait(10) == 0, "the running copy did not end in order"
        assert stored_path(session) == default_sound, "the running copy stored no path"
        left = [os.path.relpath(os.path.join(d, f), target)
                for d, _, files in os.walk(target) for f in files]
        assert left in ([], ["Uninstall.exe"]), "left behind: %s" % left
        assert registry_values(session, UNINSTALL_KEY) is None, "the uninstall entry is left"
        print("uninstalled with the program running: it ended and stored its path")
    shutil.rmtree(work, ignore_errors=True)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
