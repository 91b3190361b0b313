#!/usr/bin/env bash
# Rebuilds the static Qt kit for 64-bit Windows (MinGW-w64) that the Windows build uses:
# Core, Gui, Widgets, Test and the Windows platform plugin, release, relocatable, from
# Debian's own qt6-base source package (host tools from the installed qt6-base-dev).
# About 35 minutes on two cores (measured on a 2-core VM with other work beside it).
#
#   scripts/build-qt-kit.sh [WORK_DIR]     (default: build-qtkit/)
#
# Leaves WORK_DIR/qt<version>-mingw64-static.tar.xz, which unpacks to qt6-mingw64/;
# scripts/test-windows.sh takes it with QUORLE_QT_KIT=<that file>. Needs root (or sudo) once,
# for the build tools and a deb-src line that is removed after the download.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-$root/build-qtkit}")
jobs=${JOBS:-$(nproc)}
mkdir -p "$work"
SECONDS=0

"$root/scripts/install-deps.sh" --windows
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# Debian's source of the installed Qt, so the kit matches the host tools (moc, uic).
if [[ ! -d "$work/src" ]]; then
    # A deb-src line only for the download: it is taken away again afterwards.
    src_list=/etc/apt/sources.list.d/pendly-deb-src.list
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        . /etc/os-release
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $VERSION_CODENAME main" |
            "${sudo[@]}" tee "$src_list" >/dev/null
        trap '"${sudo[@]}" rm -f "$src_list"' EXIT
        "${sudo[@]}" apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
    fi
    command -v dpkg-source >/dev/null ||
        "${sudo[@]}" apt-get install -y -q --no-install-recommends --no-upgrade dpkg-dev >/dev/null
    rm -rf "$work/download" && mkdir -p "$work/download"
    (cd "$work/download" && apt-get source -q qt6-base >/dev/null)
    mv "$work/download"/qt6-base-*/ "$work/src"
    if [[ -f $src_list ]]; then
        "${sudo[@]}" rm -f "$src_list"
        "${sudo[@]}" apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
    fi
fi
version=$(sed -n 's/^set(QT_REPO_MODULE_VERSION "\(.*\)")/\1/p' "$work/src/.cmake.conf")

# Debian drops Qt's bundled Wintab headers (tablet input), which the Windows platform
# plugin includes; stand-ins with what it uses take their place.
mkdir -p "$work/src/src/3rdparty/wintab"
cp "$root/scripts/qt-kit/wintab.h" "$root/scripts/qt-kit/pktdef.h" "$work/src/src/3rdparty/wintab/"

prefix="$work/qt6-mingw64"
rm -rf "$work/build" "$prefix"
mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix" -release -static -xplatform win32-g++ \
    -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr \
    -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -no-pkg-config \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent \
    -no-feature-vulkan -no-feature-xml -- \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DFEATURE_relocatable=ON \
    >"$work/configure.log" 2>&1
cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1
cmake --install . >"$work/install.log" 2>&1

kit="$work/qt$version-mingw64-static.tar.xz"
tar -C "$work" -cJf "$kit" qt6-mingw64
echo "Qt kit: $kit ($(du -h "$kit" | cut -f1), unpacked $(du -sh "$prefix" | cut -f1)) in ${SECONDS} s"
