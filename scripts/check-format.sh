#!/usr/bin/env bash
# Fails when a tracked C++ file differs from .clang-format (clang-format 14, as CI has).
# Usage: scripts/check-format.sh        (scripts/check-format.sh --fix rewrites the files)
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}"; then
  echo "check-format: files differ from .clang-format; run scripts/check-format.sh --fix" >&2
  exit 1
fi
