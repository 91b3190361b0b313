"""A wine prefix and wineserver of one private desktop (tests/e2e/harness.py), so wine's
tray bridge and sound output see that desktop's display and sound server."""

import contextlib
import os
import subprocess

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver64"
QUIET = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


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
