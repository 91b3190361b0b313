#!/usr/bin/env bash
# Builds the Debian package: a Release build of the program alone (no tests, no benchmarks)
# in build/package (or the folder given), then `cpack -G DEB`. Prints the package's path.
# The prefix is the package's own, /usr, so that the manual page names the installed files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/package}
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUORLE_BUILD_TESTS=OFF -DQUORLE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$out" --parallel "$(nproc)" >/dev/null
rm -f "$out"/pendly_*.deb
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/pendly_*.deb
