#!/usr/bin/python3
"""A private desktop session for end-to-end tests: its own D-Bus, an Xvfb display, a real
tray host and, on request, a PulseAudio null sink whose output can be
recorded. Everything it starts it stops again by PID, in reverse order.

As a program: harness.py [--screenshot PATH] [--pulse] -- COMMAND [ARGS...] runs COMMAND
inside a fresh session and ends the session when COMMAND ends.
"""

import argparse
import contextlib
import faulthandler
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# CTest kills a test at its time limit, and the test's own report with it: shortly before,
# where each thread stands goes to stderr.
if os.environ.get("QUORLE_TEST_TIMEOUT"):
    faulthandler.dump_traceback_later(max(1.0, float(os.environ["QUORLE_TEST_TIMEOUT"]) - 15))


class DesktopSession:
    TRAYS = ("xembed", "statusnotifier")  # the two kinds of notification area

    def __init__(self, pulse=False, accessibility=False, window_manager=False, own_home=True,
                 tray="xembed", notifications=None, services=None):
        """tray: "xembed" (trayer, icons are X windows), "statusnotifier" (the D-Bus
        watcher of statusnotifier.py, icons are items on the session bus; with ":FAULT" one
        that shows nothing) or "none" (no notification area at all, as on stock GNOME).
        notifications: None (no notification service), "actions", "plain" or "markup" (the
        stand-in of notifications.py, with or without the actions capability, or with
        actions and markup in the body), any followed by ":FAULT" for a service that answers
        Notify so (notifications.py); self.notifications then reads what it was sent.
        services: a data folder (PREFIX/share) whose dbus-1/services the bus starts programs
        from, in place of the system's; they run with the session's environment."""
        assert tray.split(":")[0] in self.TRAYS + ("none",), tray
        assert (notifications or "actions").split(":")[0] in ("actions", "plain", "markup"), \
            notifications
        self.notifications_kind = notifications
        self.notifications = None
        self.services = services
        self.tray = tray
        self.own_home = own_home
        self.pulse = pulse
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.dir = tempfile.mkdtemp(prefix="quorle-desktop-")
        self.procs = []  # (name, Popen), stopped in reverse order
        self.env = {}
        self.recorder = None
        self.last_menu_press = 0.0
        self.tray_proc = None

    # -- start and stop --------------------------------------------------------------
    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "runtime")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        os.chmod(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "QT_QPA_PLATFORM", "PULSE_SERVER")
               and (k != "XDG_CONFIG_HOME" or not self.own_home)}
        env.update(XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb")
        if self.own_home:
            env["HOME"] = home
        self.env = env

        bus = os.path.join(self.dir, "bus")
        self._start_bus(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus

        rfd, wfd = os.pipe()
        log = open(os.path.join(self.dir, "xvfb.log"), "w")
        # No reset when the last client leaves: a reset re-creates the socket file if another
        # X server ending on the same display number removed it, and python-xlib, which
        # prefers that file, then waits for ever on a socket nobody serves.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "800x600x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(wfd,), stdout=log,
                                stderr=log, env=env)
        self.procs.append(("Xvfb", xvfb))
        os.close(wfd)
        number = b""
        deadline = time.time() + 60
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(rfd, 16)
            if not chunk:
                break
            number += chunk
        os.close(rfd)
        if not number.strip():
            raise RuntimeError("Xvfb did not start: see " + log.name)
        env["DISPLAY"] = ":" + number.decode().strip()
        if self.services:
            self.run(["dbus-update-activation-environment", "DISPLAY"], check=True)

        if self.window_manager:
            # Minimising, maximising and the close box need a window manager.
            openbox = self._spawn("openbox", ["openbox", "--sm-disable"])
            self._wait(lambda: self._root_property("_NET_SUPPORTING_WM_CHECK"),
                       "the window manager", proc=openbox)

        if self.notifications_kind:
            from notifications import NotificationLog
            log_path = os.path.join(self.dir, "notifications.jsonl")
            argv = ["/usr/bin/python3", os.path.join(HERE, "notifications.py"), log_path]
            kind, _, fault = self.notifications_kind.partition(":")
            if fault:
                argv.append("--fault=" + fault)
            if kind == "plain":
                argv.append("--no-actions")
            if kind == "markup":
                argv.append("--markup")
            service = self._spawn("notifications", argv)
            self.notifications = NotificationLog(env["DBUS_SESSION_BUS_ADDRESS"], log_path)
            self._wait(self.notifications.ready, "the notification service", proc=service)

        if self.tray != "none":
            self.start_tray(self.tray)

        if self.accessibility:
            launcher = self._spawn("at-spi", ["/usr/libexec/at-spi-bus-launcher",
                                              "--launch-immediately"])
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            # Programs ask this name for the accessibility bus as they start.
            self._wait(lambda: self._bus_name_owned("org.a11y.Bus"), "the accessibility bus",
                       proc=launcher)

        if self.pulse:
            env["PULSE_RUNTIME_PATH"] = os.path.join(runtime, "pulse")
            pulse = self._spawn("pulseaudio", [
                "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                "--use-pid-file=no", "-L", "module-native-protocol-unix",
                "-L", "module-null-sink sink_name=cap format=s16le rate=44100 channels=1 "
                      "norewinds=1"])
            self._wait(lambda: subprocess.run(["pactl", "info"], env=env,
                                              capture_output=True).returncode == 0,
                       "PulseAudio", proc=pulse)
            subprocess.run(["pactl", "set-default-sink", "cap"], env=env, check=True,
                           capture_output=True)

    def stop(self):
        self.stop_recording()
        for _, proc in reversed(self.procs):
            end(proc)
        self.procs = []

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def start_tray(self, kind):
        """Starts a tray host ("xembed" or "statusnotifier", the latter optionally followed
        by ":FAULT" for a watcher that shows nothing, see statusnotifier.py) and waits until
        it owns its name; a test may start one after the program, and stop or kill it again."""
        kind, _, fault = kind.partition(":")
        if kind == "statusnotifier":
            from statusnotifier import StatusNotifierHost
            watcher = self._spawn("watcher", ["/usr/bin/python3",
                                              os.path.join(HERE, "statusnotifier.py"), "watcher"]
                                  + ([fault] if fault else []))
            self.host = StatusNotifierHost(self.env["DBUS_SESSION_BUS_ADDRESS"])
            self._wait(self.host.watcher_ready, "the StatusNotifier watcher", proc=watcher)
        else:
            watcher = self._spawn("trayer", ["trayer", "--edge", "top", "--align", "right",
                                             "--widthtype", "request", "--height", "32",
                                             "--SetDockType", "true"])
            self._wait(self._tray_owned, "the tray host", proc=watcher)
        self.tray_proc = watcher
        return watcher

    def stop_tray(self, crash=False):
        """Ends the tray host (SIGKILL with crash, as a crashing panel) and waits until its
        name is free."""
        proc = self.tray_proc
        if crash:
            proc.kill()
            proc.wait(10)
        else:
            end(proc)
        self.procs = [(n, p) for n, p in self.procs if p is not proc]
        if self.tray_proc.args[0] == "trayer":
            self._wait(lambda: not self._tray_owned(), "the tray to go")
        else:
            self._wait(lambda: not self.host.watcher_ready(), "the watcher to go")
        self.tray_proc = None

    def restart_bus(self):
        """Kills the session bus (as a crashing daemon) and starts a new one at the same
        address; everything on the old one has lost its connection."""
        old = next(p for n, p in self.procs if n == "dbus")
        old.kill()
        old.wait(10)
        self.procs = [(n, p) for n, p in self.procs if p is not old]
        bus = self.env["DBUS_SESSION_BUS_ADDRESS"].split("=", 1)[1]
        os.unlink(bus)
        self._start_bus(bus)

    def _start_bus(self, bus):
        dbus = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork",
                                    "--address=unix:path=" + bus],
                           extra_env={"XDG_DATA_DIRS": self.services} if self.services else None)
        self._wait(lambda: os.path.exists(bus), "the session bus", proc=dbus)

    # -- programs in the session ---------------------------------------------------
    def popen(self, argv, extra_env=None, **kwargs):
        env = dict(self.env)
        env.update(extra_env or {})
        return subprocess.Popen(argv, env=env, **kwargs)

    @contextlib.contextmanager
    def program(self, argv, **kwargs):
        """Runs argv in the session and ends it on the way out if it is still running:
        SIGTERM first (the program then shuts down in order), SIGKILL if that hangs."""
        proc = self.popen(argv, **kwargs)
        try:
            yield proc
        finally:
            end(proc)

    def run(self, argv, **kwargs):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, **kwargs)

    def screenshot(self, path):
        self.run(["import", "-window", "root", path], check=True)
        return path

    # -- the tray --------------------------------------------------------------------
    def status_notifier_item(self, pid, timeout=15):
        """The StatusNotifier item of pid (tray="statusnotifier")."""
        return self.host.item_of(pid, timeout)

    def tray_icon_window(self, pid, timeout=10):
        """The window of pid that is embedded in the tray (its parent is not the root)."""
        found = []

        def embedded():
            out = self.run(["xdotool", "search", "--pid", str(pid)]).stdout.split()
            for wid in out:
                tree = self.run(["xwininfo", "-children", "-id", wid]).stdout
                for line in tree.splitlines():
                    if "Parent window id" in line and "(the root window)" not in line:
                        geo = self.window_geometry(wid)
                        if geo and geo[2] > 1 and geo[3] > 1:
                            found.append(wid)
                            return True
            return False

        self._wait(embedded, "the icon in the tray", timeout)
        return found[0]

    def window_state(self, wid):
        """"Normal", "Iconic" (minimised) or None (hidden windows have no WM_STATE)."""
        found = re.search(r"window state: (\w+)",
                          self.run(["xprop", "-id", wid, "WM_STATE"]).stdout)
        return found.group(1) if found else None

    def caption(self, wid):
        return self.run(["xdotool", "getwindowname", wid]).stdout.strip()

    def window_geometry(self, wid):
        out = self.run(["xdotool", "getwindowgeometry", "--shell", wid]).stdout
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        try:
            return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                    int(values["HEIGHT"]))
        except KeyError:
            return None

    def click_window(self, wid, button=1, repeat=1):
        x, y, w, h = self.window_geometry(wid)
        self.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
        argv = ["xdotool", "click"]
        if repeat > 1:
            argv += ["--repeat", str(repeat), "--delay", "80"]
        self.run(argv + [str(button)], check=True)

    def click_at(self, x, y, button=1):
        # Once the pointer is there, the program gets the move before the click.
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
        self.run(["xdotool", "click", str(button)], check=True)

    def visible_windows(self, pid=None, name=None):
        """Ids of the windows on the screen, of process pid and/or whose name matches."""
        argv = ["xdotool", "search", "--onlyvisible"]
        if pid is not None:
            argv += ["--pid", str(pid)]
        if name is not None:
            argv += ["--name", name]
        return self.run(argv).stdout.split()

    def popups(self, pid, but=()):
        """Ids of pid's windows that show and bypass the window manager (a balloon, a menu,
        a tool-tip; an XEmbed tray's icon too), but for those in but."""
        found = []
        for wid in self.visible_windows(pid):
            info = self.run(["xwininfo", "-id", wid]).stdout if wid not in but else ""
            if "Override Redirect State: yes" in info and "IsViewable" in info:
                found.append(wid)
        return found

    def window_exists(self, wid):
        return self.run(["xwininfo", "-id", wid]).returncode == 0

    def accessible(self, app_name="quorle"):
        """The application's accessible objects (needs accessibility=True)."""
        import json
        script = os.path.join(HERE, "atspi_dump.py")
        out = self.run(["/usr/bin/python3", script, app_name], timeout=30).stdout
        return [json.loads(line) for line in out.splitlines() if line.strip()]

    def tooltip_of(self, wid, app_name="quorle", timeout=6):
        """Hovers over window wid and returns the tool-tip text that shows."""
        x, y, w, h = self.window_geometry(wid)
        self.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)

        def tip():
            for item in self.accessible(app_name):
                if item["role"] == "tool tip" and item["name"]:
                    return item["name"]
            return None
        text = wait_for(tip, timeout, 0.3)
        self.run(["xdotool", "mousemove", "400", "400"])
        return text

    def open_tray_menu(self, icon, pid):
        """Right-clicks the tray icon; the menu's geometry once it shows. Two right presses
        within the double-click interval (400 ms) are a double click, which opens no menu:
        the presses are kept that far apart."""
        # A press that reaches a just-docked icon before its program handles input (a
        # loaded machine, wine) is lost: one more press, once, after the full wait.
        for _ in range(2):
            time.sleep(max(0.0, self.last_menu_press + 0.6 - time.monotonic()))
            self.last_menu_press = time.monotonic()
            self.click_window(icon, button=3)
            menu = self.popup_menu(pid)
            if menu:
                return menu
        raise AssertionError("the tray menu did not open")

    def pick_from_tray_menu(self, icon, pid, keys):
        """Opens the tray menu and picks the entry that keys lead to ("Up" once is the last
        entry, E&xit). The keys reach the menu in order: it holds the keyboard from when
        it shows."""
        self.open_tray_menu(icon, pid)
        self.run(["xdotool", "key"] + list(keys) + ["Return"], check=True)

    def popup_menu(self, pid, timeout=15):
        """Geometry of the visible popup menu of pid, once it shows."""
        def menu():
            for wid in self.visible_windows(pid):
                info = self.run(["xwininfo", "-id", wid]).stdout
                if "Override Redirect State: yes" in info and "IsViewable" in info:
                    geo = self.window_geometry(wid)
                    if geo and geo[3] > 60:
                        return geo
            return None
        return wait_for(menu, timeout, 0.1)

    # -- sound capture -------------------------------------------------------------
    def start_recording(self, path):
        self.recorder = self.popen(["parec", "-d", "cap.monitor", "--format=s16le",
                                    "--rate=44100", "--channels=1", "--raw"],
                                   stdout=open(path, "wb"))
        # The sink never stops sending (silence when idle): the first bytes say that the
        # recorder is connected and nothing played from now on is missed.
        self._wait(lambda: os.path.getsize(path) > 0, "the recorder", 60)

    def stop_recording(self):
        if self.recorder and self.recorder.poll() is None:
            self.recorder.terminate()
            self.recorder.wait(5)
        self.recorder = None

    # -- helpers -------------------------------------------------------------------
    def _spawn(self, name, argv, extra_env=None):
        log = open(os.path.join(self.dir, name + ".log"), "w")
        proc = subprocess.Popen(argv, env=dict(self.env, **(extra_env or {})), stdout=log,
                                stderr=log)
        proc.log = log.name
        self.procs.append((name, proc))
        return proc

    def _bus_name_owned(self, name):
        return "boolean true" in self.run([
            "dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
            "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
            "string:" + name]).stdout

    def _tray_owned(self):
        from Xlib import display as xdisplay
        try:
            d = xdisplay.Display(self.env["DISPLAY"])
        except Exception:
            return False
        try:
            owner = d.get_selection_owner(d.intern_atom("_NET_SYSTEM_TRAY_S0"))
            return owner not in (0, None) and getattr(owner, "id", owner) != 0
        finally:
            d.close()

    def _root_property(self, name):
        from Xlib import display as xdisplay
        d = xdisplay.Display(self.env["DISPLAY"])
        try:
            root = d.screen().root
            return root.get_full_property(d.intern_atom(name), 0) is not None
        finally:
            d.close()

    def _wait(self, predicate, what, timeout=60, proc=None):
        """Waits for predicate; the limit is generous, as a loaded machine starts things
        slowly. With proc, the process that should bring it: its end is a failure at once,
        and its log goes into the message."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            if proc is not None and proc.poll() is not None:
                break
            time.sleep(0.05)
        if predicate():
            return
        message = "timed out waiting for " + what
        if proc is not None:
            if proc.poll() is not None:
                message = "%s ended (exit status %s) before it was ready" % (what, proc.returncode)
            with open(proc.log) as f:
                message += "; its log:\n" + f.read()[-2000:]
        ended = ["%s (exit status %s)" % (name, p.returncode) for name, p in self.procs
                 if p is not proc and p.poll() is not None]
        if ended:
            message += "\nended before: " + ", ".join(ended)
        raise RuntimeError(message)


def end(proc, timeout=5):
    """Ends proc if it still runs: SIGTERM (the program then shuts down in order), and
    SIGKILL if that hangs."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def stored_sound_path(home):
    """The sound path the program stored under home, as text; None while nothing is stored."""
    conf = os.path.join(home, ".config", "Kestum", "quorle.conf")
    if not os.path.exists(conf):
        return None
    with open(conf, "rb") as f:
        for line in f.read().splitlines():
            if line.startswith(b"soundfilename="):
                return line[len(b"soundfilename="):].decode()
    return None


def wait_for(predicate, timeout=10, interval=0.05):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--screenshot", help="refresh a screenshot here every 2 s")
    parser.add_argument("--pulse", action="store_true", help="with a PulseAudio null sink")
    parser.add_argument("--user-home", action="store_true",
                        help="keep the user's HOME, so settings persist between runs")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command given")
    with DesktopSession(pulse=args.pulse, window_manager=True,
                        own_home=not args.user_home) as session:
        print("Virtual display %s is up with a tray host." % session.env["DISPLAY"], flush=True)
        proc = session.popen(command)
        signal.signal(signal.SIGINT, lambda *a: proc.terminate())
        signal.signal(signal.SIGTERM, lambda *a: proc.terminate())
        while proc.poll() is None:
            if args.screenshot:
                try:
                    session.screenshot(args.screenshot)
                except subprocess.CalledProcessError:
                    pass
            try:
                proc.wait(2)
            except subprocess.TimeoutExpired:
                pass
        rc = proc.returncode
    shutil.rmtree(session.dir, ignore_errors=True)
    return rc


if __name__ == "__main__":
    sys.exit(main())
