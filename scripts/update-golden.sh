#!/usr/bin/env bash
# Rewrites the expected traces of the golden tests from the current code: builds the dev
# preset, plays each replay in tests/golden (or only the ones named) exactly as the test
# does, and writes NAME.trace next to NAME.replay. Review the diff before committing; a
# commit that changes an expected trace says why in its message.
# Usage: scripts/update-golden.sh [NAME ...]   (NAME as in tests/golden/NAME.replay)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target zarimo
build=$PWD/build/dev
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/golden/*.replay; do names+=("$(basename "$f" .replay)"); done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for n in "${names[@]}"; do
  replay=tests/golden/$n.replay
  [ -f "$replay" ] || { echo "update-golden: no $replay" >&2; exit 1; }
  tests/golden/run.sh --update "$build/hosts/desktop/zarimo" "$build/assets" "$PWD/$replay" \
    "$PWD/tests/golden/$n.trace" "$work/$n"
done
git status --short tests/golden
