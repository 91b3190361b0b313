"""Windows programs under wine on a private desktop (tests/e2e/harness.py): a prefix and
wineserver of the desktop, so wine's tray bridge and sound output see its display and
sound server; the installer of a build; the docked icons; the registry."""

import contextlib
import glob
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import wait_for  # noqa: E402

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
SETUP_KEY = r"HKEY_CURRENT_USER\software\Kestum\quorle\Setup"
CAPTION = "Kestum quorle Setup"  # the program's window
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# Times a program is started, each in a new wine session, while its icon docks dead.
STARTS = 3


@contextlib.contextmanager
def wine_on(session):
    """Points session.env at a new prefix in the session's folder, booted and served by
    one wineserver until the block ends."""
    env = dict(session.env, WINEPREFIX=os.path.join(session.dir, "wine"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=")
    session.env = env
    os.makedirs(env["WINEPREFIX"])
    subprocess.run([WINESERVER, "-p"], env=env, check=True, **QUIET)
    try:
        subprocess.run([WINE, "wineboot", "--init"], env=env, timeout=120, **QUIET)
        yield env
    finally:
        subprocess.run([WINESERVER, "-k"], env=env, **QUIET)


def next_session(session):
    """Ends the wine session as a logoff does and starts the next one, with a fresh
    explorer.exe and its tray bridge: after `wineboot --end-session` the old one may go on
    docking icons that it neither draws nor passes clicks to."""
    subprocess.run([WINESERVER, "-k"], env=session.env, **QUIET)
    subprocess.run([WINESERVER, "-w"], env=session.env, timeout=60, **QUIET)
    subprocess.run([WINESERVER, "-p"], env=session.env, check=True, **QUIET)
    subprocess.run([WINE, "wineboot"], env=session.env, timeout=120, **QUIET)


class DeadIcon(Exception):
    """Now and then, on a loaded machine, wine's explorer.exe docks an icon that it never
    draws and that passes no click on, while it and the program both wait idle for
    messages (seen in backtraces of all their threads)."""


def open_menu_or_dead(session, icon, pid, screenshot):
    """Opens the icon's tray menu; DeadIcon, with a screenshot, when none opens."""
    try:
        return session.open_tray_menu(icon, pid)
    except AssertionError as e:
        session.screenshot(screenshot)
        raise DeadIcon() from e


def show_sound_field(session, pid, icon, screenshot):
    """"Setup..." (the tray menu's first entry) shows the window; the keyboard focus goes
    to the sound field of its Setup page. The window's geometry."""
    open_menu_or_dead(session, icon, pid, screenshot)
    session.run(["xdotool", "key", "Down", "Return"], check=True)

    def window():
        for wid in session.visible_windows(pid, CAPTION):
            # Wine gives the menu, still closing, the window's name: skip it (it is the
            # override-redirect one), or the keys go beside the window.
            if "Override Redirect State: yes" in session.run(["xwininfo", "-id", wid]).stdout:
                continue
            geometry = session.window_geometry(wid)
            if geometry:
                return geometry
        return None
    shown = wait_for(window, 10)
    assert shown, "the window did not show"
    # The first tab sits at the window's top left whatever the fonts make of the layout:
    # a click there gives the tab bar the focus, Right turns to the Setup page and Tab
    # enters its first field, the sound file's.
    x, y, _, _ = shown
    session.click_at(x + 20, y + 20)
    session.run(["xdotool", "key", "--delay", "100", "Right", "Tab"], check=True)
    return shown


def with_live_icon(session, run):
    """What run() returns; while its program's icon docks dead, it runs again in a new wine
    session, whose explorer.exe docks the icon anew (STARTS runs at most)."""
    for start in range(STARTS):
        try:
            return run()
        except DeadIcon:
            if start == STARTS - 1:
                raise AssertionError("the tray menu did not open, %d starts" % STARTS)
            print("the icon docked dead: started anew", flush=True)
            next_session(session)


def make_installer(build, folder):
    """The per-user installer that CPack makes from build, in folder."""
    out = subprocess.run(["cpack", "-G", "NSIS", "-B", folder], cwd=build, capture_output=True,
                         text=True)
    assert out.returncode == 0, out.stdout + out.stderr
    [installer] = glob.glob(os.path.join(folder, "pendly-*.exe"))
    return installer


def windows_path(unix_path):
    """The path as the program sees it: wine's drive Z: is the Unix root."""
    return "Z:" + unix_path.replace("/", "\\")


def docked_icons(session):
    """The icon windows in the X tray: wine's explorer.exe docks every Windows program's."""
    icons = set()
    for wid in session.run(["xdotool", "search", "--classname", "explorer.exe"]).stdout.split():
        tree = session.run(["xwininfo", "-children", "-id", wid]).stdout.splitlines()
        if any("Parent window id" in l and "(the root window)" not in l for l in tree):
            geo = session.window_geometry(wid)
            if geo and geo[2] > 1 and geo[3] > 1:
                icons.add(wid)
    return icons


def no_icon_left(session):
    """Waits until the icons of copies ended before have left the tray: explorer.exe docks
    the next program's icon in the same X window, so a lingering one would pass for it."""
    assert wait_for(lambda: not docked_icons(session), 30, 0.2), "an ended copy's icon stays"


def docked_icon(session):
    """The icon of the one program on this desktop, once it docks."""
    icons = wait_for(lambda: docked_icons(session), 60, 0.2)
    assert icons, "no icon docked in the tray"
    [icon] = icons
    return icon


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def exported_lines(session, key):
    """The lines `reg export` writes (UTF-16) for key and its subkeys; None without the key."""
    exported = os.path.join(session.dir, "key.reg")
    if os.path.exists(exported):
        os.remove(exported)
    session.run([WINE, "reg", "export", key, windows_path(exported), "/y"],
                stdin=subprocess.DEVNULL)
    if not os.path.exists(exported):
        return None
    return read_bytes(exported).decode("utf-16").splitlines()


def registry_values(session, key):
    """The values of key as `reg export` writes them: name -> the text after "=";
    None when there is no such key."""
    lines = exported_lines(session, key)
    if lines is None:
        return None
    values = {}
    for line in lines:
        if line.startswith('"') and '"=' in line:
            name, value = line[1:].split('"=', 1)
            values[name] = value
    return values


def reg_text(text):
    """A REG_SZ value as `reg export` writes it."""
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


def stored_path(session):
    """The stored sound path (a REG_SZ value); None when there is none."""
    value = (registry_values(session, SETUP_KEY) or {}).get("soundfilename", "")
    if not value.startswith('"'):
        return None
    return value[1:-1].replace('\\"', '"').replace("\\\\", "\\")


def resource(exe, kind):
    """The exe's resource of a numeric type (icoutils' wrestool): an icon group as an icon
    file, anything else as it is stored."""
    raw = [] if kind == 14 else ["--raw"]
    out = subprocess.run(["wrestool", "-x"] + raw + ["-t", str(kind), exe], capture_output=True)
    assert out.returncode == 0, out.stderr.decode(errors="replace")
    return out.stdout


def version_strings(exe):
    """The string tables of the exe's version resource: name -> value."""
    data = resource(exe, 16)
    values = {}

    def block(at):
        length, value_length, kind = struct.unpack_from("<HHH", data, at)
        end = data.index(b"\0\0", at + 6)
        while (end - at - 6) % 2:
            end = data.index(b"\0\0", end + 1)
        key = data[at + 6:end].decode("utf-16-le")
        value_at = (end + 2 + 3) & ~3
        if kind == 1 and value_length:
            # A string: its text up to the terminator (tools disagree on how to count it).
            text = data[value_at:at + length]
            values[key] = text.decode("utf-16-le", "replace").split("\0")[0]
            return at + length
        child = (value_at + value_length + 3) & ~3
        while child < at + length:
            child = (block(child) + 3) & ~3
        return at + length

    assert data, "no version resource"
    block(0)
    return values
