#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
# --sanitize runs the suite in the address and undefined-behaviour sanitizer build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
