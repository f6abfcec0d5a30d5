#!/usr/bin/env bash
# Builds the game with its assets and starts it. Extra arguments go to the app
# (for example --headless, --seed N, --record FILE; see README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
exec build/dev/hosts/desktop/zarimo "$@"
