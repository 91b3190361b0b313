#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, widget, end-to-end).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --desktop --tests
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure --timeout 300 "$@"
"$root/scripts/test-windows.sh"
# CI also runs the suite under the sanitizers, and the fuzzers for a short while.
if [[ "${CI:-}" == true ]]; then "$root/scripts/test-sanitizers.sh"; fi
