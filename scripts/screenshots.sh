#!/usr/bin/env bash
# Takes the screenshots in docs/screenshots/ (docs/screenshots/de/ with "de") on the
# end-to-end tests' virtual desktop and optimises them: pngquant's palette, then optipng;
# each must stay within 100 KB for the software centres. With another language the fonts
# are 1.5 times as large, to show that its texts fit: the window's two pages go to
# docs/screenshots/<language>/, all pictures to build/artifacts/screenshots/<language>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --desktop
# The program alone, in the build folder as it is configured (tests stay on where they are).
if [[ -f "$root/build/CMakeCache.txt" ]]; then
    nice cmake --build "$root/build" --target quorle >/dev/null
else
    nice "$root/scripts/build.sh" --program >/dev/null
fi
large=() kept=(tray timer setup about alarm)
case "${1:-}" in
    de) folder=$root/docs/screenshots/de locale=de_DE.UTF-8 ;;
    "") folder=$root/docs/screenshots locale=C.UTF-8 ;;
    es | fr | it | nl | pl | ru | ja | pt_BR | zh_CN)
        declare -A locales=([es]=es_ES [fr]=fr_FR [it]=it_IT [nl]=nl_NL [pl]=pl_PL [ru]=ru_RU
                            [ja]=ja_JP [pt_BR]=pt_BR [zh_CN]=zh_CN)
        folder=$root/docs/screenshots/$1 locale=${locales[$1]}.UTF-8 large=(144)
        kept=(timer setup) ;;
    *) echo "usage: $0 [de|es|fr|it|ja|nl|pl|pt_BR|ru|zh_CN]" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timeout 300 /usr/bin/python3 "$root/scripts/screenshots.py" "$root/build/bin/quorle" "$work" \
    "$locale" "${large[@]}"
if ((${#large[@]})); then
    mkdir -p "$root/build/artifacts/screenshots/$1"
    cp "$work"/*.png "$root/build/artifacts/screenshots/$1/"
fi
mkdir -p "$folder"
for name in "${kept[@]}"; do
    shot=$work/$name.png
    name=$name.png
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
