#!/usr/bin/python3
"""A user-space file system that can stop answering, as a network share whose server went
away: it serves one file, "alarm.wav" (a short tone), until the test stops its server with
SIGSTOP; from then on every call on it (a stat, an open, a read) waits in the kernel until
the server goes on or is killed.

Usage: stallfs.py MOUNTPOINT (runs until killed). Mounted(mountpoint) starts it; why_no_fuse()
says why not where the machine cannot."""

import errno
import io
import os
import signal
import stat
import subprocess
import sys
import time
import wave


def why_no_fuse():
    """Why this machine cannot mount the file system, or None when it can."""
    if not os.path.exists("/dev/fuse"):
        return "no /dev/fuse"
    try:
        import fusepy  # noqa: F401  (Debian's python3-fusepy)
    except ImportError:
        try:
            import fuse  # noqa: F401
        except ImportError:
            return "no fusepy (python3-fusepy)"
    return None


class Mounted:
    """stallfs.py on mountpoint; stop() and go_on() its server; unmounted on close()."""

    def __init__(self, mountpoint):
        self.mountpoint = mountpoint
        self.proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), mountpoint],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 10
        while not os.path.ismount(mountpoint):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                err = self.proc.stderr.read() if self.proc.poll() is not None else ""
                self.close()
                raise OSError("the file system did not mount: " + err.strip())
            time.sleep(0.02)

    def path(self, name="alarm.wav"):
        return os.path.join(self.mountpoint, name)

    def stop(self):
        self.proc.send_signal(signal.SIGSTOP)

    def go_on(self):
        self.proc.send_signal(signal.SIGCONT)

    def close(self):
        # Ending the server answers every call still waiting with an error.
        if self.proc.poll() is None:
            self.go_on()
            self.proc.kill()
            self.proc.wait()
        subprocess.run(["umount", "-l", self.mountpoint], capture_output=True)


def waits_on_it(pid):
    """Whether a thread of process pid waits in the kernel for a user-space file system."""
    try:
        tasks = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return False
    for task in tasks:
        try:
            with open("/proc/%d/task/%s/wchan" % (pid, task)) as f:
                if f.read().strip() == "request_wait_answer":
                    return True
        except OSError:
            pass
    return False


def tone():
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(44100)
        w.writeframes(b"\x00\x10\x00\xf0" * 4410)
    return out.getvalue()


def serve(mountpoint):
    try:
        from fusepy import FUSE, FuseOSError, Operations
    except ImportError:
        from fuse import FUSE, FuseOSError, Operations

    data = tone()

    class StallFs(Operations):
        def getattr(self, path, fh=None):
            if path == "/":
                return dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2)
            if path == "/alarm.wav":
                return dict(st_mode=stat.S_IFREG | 0o644, st_nlink=1, st_size=len(data))
            raise FuseOSError(errno.ENOENT)

        def readdir(self, path, fh):
            return [".", "..", "alarm.wav"]

        def read(self, path, size, offset, fh):
            return data[offset:offset + size]

    # Nothing is kept by the kernel, so that every stat and open asks the server.
    FUSE(StallFs(), mountpoint, foreground=True, nothreads=False, attr_timeout=0,
         entry_timeout=0)


if __name__ == "__main__":
    serve(sys.argv[1])
