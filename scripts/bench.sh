#!/usr/bin/env bash
# Pendly side by side with a bare Qt tray (bench/bare_tray.cpp) and, where installed,
# KTeaTime, each on a private virtual display with a tray: instructions under callgrind,
# resident memory from /proc, then the microbenchmarks. Takes a few minutes.
# Usage: scripts/bench.sh [build folder, default build/]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
"$root/scripts/install-deps.sh" --desktop
[ -f "$build/build.ninja" ] || "$root/scripts/build.sh"
cmake --build "$build" --parallel 2 --target quorle bare_tray bench_drawicon bench_countdown \
    bench_wav >/dev/null

args=(--quorle "$build/bin/quorle" --bare "$build/bench/bare_tray")
if command -v kteatime >/dev/null; then
    args+=(--kteatime "$(command -v kteatime)")
else
    echo "KTeaTime is not installed (apt-get install kteatime): its column stays empty."
fi
echo "$(date -u +%Y-%m-%d), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
/usr/bin/python3 "$root/bench/side_by_side.py" "${args[@]}"

echo
echo "Microbenchmarks (CPU time; wall time moves with the machine's load):"
for b in bench_drawicon bench_countdown bench_wav; do
    QT_QPA_PLATFORM=offscreen "$build/bench/$b" --benchmark_min_time=0.2 2>/dev/null | grep '^BM_'
done
