#!/usr/bin/env bash
# Installs the Debian packages that are missing: build ones always, desktop ones with
# --desktop (virtual display, tray host, sound capture for the end-to-end tests), test ones
# with --tests, Windows ones with --windows (MinGW-w64 cross compiler, wine, NSIS, icoutils
# to read the program file's resources back).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/packages.sh"

wanted=$BUILD_PACKAGES
for arg in "$@"; do
    [[ "$arg" == "--desktop" ]] && wanted="$wanted $DESKTOP_PACKAGES"
    [[ "$arg" == "--tests" ]] && wanted="$wanted $TEST_PACKAGES"
    [[ "$arg" == "--windows" ]] && wanted="$wanted $WINDOWS_PACKAGES"
done

missing=()
for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The translation tests and screenshots run the program under the locales of its languages.
missing_locales=()
if [[ " $* " == *" --desktop "* ]]; then
    for l in de_DE es_ES fr_FR it_IT ja_JP nl_NL pl_PL pt_BR ru_RU zh_CN; do
        locale -a 2>/dev/null | grep -qx "$l.utf8" || missing_locales+=("$l")
    done
fi
((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)) && exit 0

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
else
    echo "These packages or locales are missing: ${missing[*]} ${missing_locales[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q -o DPkg::Lock::Timeout=600 >/dev/null
    "${sudo[@]}" apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
fi
for l in "${missing_locales[@]}"; do
    "${sudo[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
