#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, widget, end-to-end).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --desktop --tests
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure --timeout 300 "$@"
"$root/scripts/test-windows.sh"
