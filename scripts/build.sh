#!/usr/bin/env bash
# Configures and builds into build/ (the program lands in build/bin/quorle): everything, or
# with --program only the program and what it needs (no tests, no benchmarks).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ "${1:-}" == "--program" ]]; then
    parts=(-DQUORLE_BUILD_TESTS=OFF -DQUORLE_BUILD_BENCHMARKS=OFF) target=(--target quorle)
else
    parts=(-DQUORLE_BUILD_TESTS=ON -DQUORLE_BUILD_BENCHMARKS=ON) target=()
fi
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${parts[@]}" >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" "${target[@]}"
