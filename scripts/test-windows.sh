#!/usr/bin/env bash
# Cross-builds the Windows targets (CMake preset "windows", MinGW-w64) into build-windows/
# and runs their tests under wine, with one wineserver for the whole run. With the static
# Qt kit at hand (../shared/kits beside the project, or QUORLE_QT_KIT) the whole program
# and its Qt tests are built too; without it only the Qt-free libraries and their tests.
# Arguments go to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
kit=${QUORLE_QT_KIT:-$root/../shared/kits/qt6.4.2-mingw64-static.tar.xz}
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

"$root/scripts/install-deps.sh" --desktop --windows

mkdir -p "$build"
if [[ -d "$build/qt6-mingw64" ]]; then
    echo "Windows: Qt kit in $build/qt6-mingw64"
elif [[ -f "$kit" ]]; then
    echo "Windows: unpacking the Qt kit $kit"
    tar -xJf "$kit" -C "$build"
else
    echo "Windows: NO Qt kit ($kit is missing): quorle.exe, its Qt tests and the wine smoke test are SKIPPED"
fi

# A private wine prefix for this run. The wineserver and wineboot start before anything
# runs a Windows program, with their standard streams away from the build's and CTest's
# pipes (a wineserver holding such a pipe open keeps its reader waiting).
export WINEPREFIX
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/quorle-wine.XXXXXX")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() {
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap stop_wine EXIT
"$wineserver" -p </dev/null >/dev/null 2>&1
"$wine" wineboot --init </dev/null >/dev/null 2>&1

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
ctest --preset windows --timeout 300 "$@"
echo "Windows: cross-build and tests under wine took ${SECONDS} s"
