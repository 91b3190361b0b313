#!/usr/bin/python3
"""--help and --version answer at once, with no display and without starting anything;
"-h" stays hours; with no desktop, or one that cannot be opened, the program says so in
one line and exits with 1 (no abort, no core dump). Arguments that give no span are named
on one line of stderr with how to write them; Qt's own options (-style, -platform) are
Qt's and not named."""

import os
import signal
import subprocess
import sys
import tempfile

BIN = os.environ["QUORLE_BIN"]
NO_DESKTOP = "Pendly needs a graphical desktop to show its icon"


def run(args, **env):
    home = tempfile.mkdtemp(prefix="quorle-cli-")
    clean = {k: v for k, v in os.environ.items()
             if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME")}
    clean.update(HOME=home, XDG_RUNTIME_DIR=home, **env)
    out = subprocess.run([BIN] + args, env=clean, capture_output=True, text=True, timeout=20)
    left = [os.path.join(d, f) for d, _, files in os.walk(home) for f in files]
    return out, left


IGNORED = "; write each number joined to its option, as in -m5 or -h1.5"
NO_BUS = "no D-Bus session bus"


def ignored_line(args):
    """The line the program prints about args before the one about the missing session bus
    (printed once it has started), or None when it prints none."""
    home = tempfile.mkdtemp(prefix="quorle-cli-")
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME",
                        "DBUS_SESSION_BUS_ADDRESS")}
    env.update(HOME=home, XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="offscreen")
    proc = subprocess.Popen([BIN] + args, env=env, stderr=subprocess.PIPE, text=True)
    try:
        lines = []
        for line in proc.stderr:
            if NO_BUS in line:
                break
            lines.append(line)
        else:
            raise AssertionError("%s: ended without the bus line: %s" % (args, lines))
    finally:
        proc.send_signal(signal.SIGTERM)
        proc.wait(20)
    named = [line for line in lines if IGNORED in line]
    assert len(named) <= 1, lines
    return named[0].rstrip("\n") if named else None


def check_ignored():
    for args, line in [
        (["-m5", "-h1.5"], None),
        (["-style", "Fusion", "-m5"], None),
        (["-m", "5"], 'quorle: ignored "-m" "5"'),
        (["5m"], 'quorle: ignored "5m"'),
        (["-x", "-s30"], 'quorle: ignored "-x"'),
        (["-m0", "two words"], 'quorle: ignored "-m0" "two words"'),
    ]:
        shown = ignored_line(args)
        assert shown == (line + IGNORED if line else None), (args, shown)
        print("ok:", args, shown)


def main():
    check_ignored()
    usage = ["-dN", "-hN", "-mN", "-sN", "--help", "--version", "quorle -m5"]
    cases = [
        # arguments, extra environment, exit status, what stdout holds, stderr's one line
        (["--help"], {}, 0, usage, None),
        (["-h1", "--help", "-m5"], {}, 0, usage, None),
        (["--version"], {}, 0, ["Pendly 1.0\n"], None),
        (["--version", "--help"], {"DISPLAY": ":0"}, 0, ["Pendly 1.0\n"], None),
        ([], {}, 1, [], "neither DISPLAY nor WAYLAND_DISPLAY is set"),
        (["-h1"], {}, 1, [], "neither DISPLAY nor WAYLAND_DISPLAY is set"),
        (["-help", "-version", "--h"], {}, 1, [], "neither DISPLAY nor WAYLAND_DISPLAY is set"),
        (["-m5"], {"DISPLAY": ":97531"}, 1, [], "none could be opened"),
    ]
    for args, env, status, shown, error in cases:
        out, left = run(args, **env)
        where = "%s %s: rc %s\n%s%s" % (args, env, out.returncode, out.stdout, out.stderr)
        assert out.returncode == status, where  # an abort would be -6
        for text in shown:
            assert text in out.stdout, where
        assert not left, "%s wrote %s" % (where, left)
        if error is None:
            assert out.stderr == "", where
        else:
            last = out.stderr.splitlines()[-1]
            assert last.startswith(NO_DESKTOP) and error in last, where
            assert "Usage" not in out.stdout, where
            if not env:
                assert out.stderr.count("\n") == 1, where
        print("ok:", args, env)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
