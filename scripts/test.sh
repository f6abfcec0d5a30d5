#!/usr/bin/env bash
# Builds everything (engine, game, assets, tests) and runs every test.
# Usage: scripts/test.sh [preset]   (default: ci under CI, dev otherwise; asan and tsan
# run the same suite under the sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
preset=${1:-$([ "${CI:-}" = "true" ] && echo ci || echo dev)}
jobs=$(nproc)
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
