#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ (docs/screenshots/de/ with "de") on the
# end-to-end tests' virtual desktop and optimises them: pngquant's palette, then optipng;
# each must stay within 100 KB for the software centres.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --desktop
# The program alone, in the build folder as it is configured (tests stay on where they are).
if [[ -f "$root/build/CMakeCache.txt" ]]; then
    nice cmake --build "$root/build" --target quorle >/dev/null
else
    nice "$root/scripts/build.sh" --program >/dev/null
fi
case "${1:-}" in
    de) folder=$root/docs/screenshots/de locale=de_DE.UTF-8 ;;
    "") folder=$root/docs/screenshots locale=C.UTF-8 ;;
    *) echo "usage: $0 [de]" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timeout 300 /usr/bin/python3 "$root/scripts/screenshots.py" "$root/build/bin/quorle" "$work" "$locale"
mkdir -p "$folder"
for shot in "$work"/*.png; do
    name=$(basename "$shot")
    pngquant --force --skip-if-larger --strip --speed 1 --output "$shot" -- "$shot" || true
    optipng -quiet -o5 -strip all "$shot"
    size=$(stat -c %s "$shot")
    if ((size > 100 * 1024)); then
        echo "$name: $size bytes, more than 100 KB" >&2
        exit 1
    fi
    cp "$shot" "$folder/$name"
    echo "$folder/$name: $size bytes"
done
