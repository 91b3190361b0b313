#!/usr/bin/env bash
# Installs what is missing, builds and runs the timer; arguments go to the program
# (e.g. -m5). With no desktop reachable it runs on a private virtual display with a tray.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "$root/scripts/install-deps.sh"
else
    "$root/scripts/install-deps.sh" --desktop
fi
"$root/scripts/build.sh" --program

cd "$root/build/bin"
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec ./quorle "$@"
fi
shot="$root/build/screenshot.png"
echo "No desktop found: running on a private virtual display with a tray host."
echo "A screenshot of it is refreshed every 2 s at $shot (Ctrl+C ends it)."
exec /usr/bin/python3 "$root/tests/e2e/harness.py" --user-home --screenshot "$shot" -- ./quorle "$@"
