#!/usr/bin/env bash
# The whole suite again under AddressSanitizer + UndefinedBehaviorSanitizer (the asan
# preset, in build-asan/), then each fuzzer for a short while (QUORLE_FUZZ_SECONDS, 20 s
# by default). Arguments go to ctest. Expects scripts/install-deps.sh --desktop to have run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset asan >/dev/null
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan "$@"
"$root/scripts/fuzz.sh" "${QUORLE_FUZZ_SECONDS:-20}"
