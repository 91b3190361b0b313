"""Holds one thread of a process still, as a long sound, a dialog or a slow disk would
hold the program's main thread, while its other threads run on: a ptrace interrupt stops
only that thread (a signal would stop them all)."""

import contextlib
import ctypes
import os

_PTRACE_SEIZE = 0x4206
_PTRACE_INTERRUPT = 0x4207
_PTRACE_DETACH = 17
_WALL = 0x40000000

_libc = ctypes.CDLL(None, use_errno=True)
_libc.ptrace.argtypes = [ctypes.c_long, ctypes.c_long, ctypes.c_void_p, ctypes.c_void_p]
_libc.ptrace.restype = ctypes.c_long


def available(pid):
    """Whether this process may hold pid's threads (ptrace allowed here); the reason if not."""
    if _libc.ptrace(_PTRACE_SEIZE, pid, None, None) != 0:
        return os.strerror(ctypes.get_errno())
    _libc.ptrace(_PTRACE_INTERRUPT, pid, None, None)
    os.waitpid(pid, _WALL)
    _libc.ptrace(_PTRACE_DETACH, pid, None, None)
    return None


@contextlib.contextmanager
def held(tid):
    """Thread tid (the main thread's is the process id) stands still within the block."""
    if _libc.ptrace(_PTRACE_SEIZE, tid, None, None) != 0:
        raise OSError(ctypes.get_errno(), "ptrace: " + os.strerror(ctypes.get_errno()))
    try:
        _libc.ptrace(_PTRACE_INTERRUPT, tid, None, None)
        os.waitpid(tid, _WALL)
        yield
    finally:
        _libc.ptrace(_PTRACE_DETACH, tid, None, None)
