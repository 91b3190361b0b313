#!/usr/bin/env bash
# The whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer (the asan
# preset, in build-asan/), then each fuzzer for a fixed set of inputs (QUORLE_FUZZ_RUNS, 5000
# from one seed by default, the same on every machine). Arguments go to ctest.
# Expects scripts/install-deps.sh --desktop to have run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan "$@"
QUORLE_FUZZ_RUNS=${QUORLE_FUZZ_RUNS:-5000} "$root/scripts/fuzz.sh"
