#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, AddressSanitizer and UBSan) and
# runs each for a bounded time, with its seed corpus and token dictionary
# (fuzz/fuzz_<name>.dict) when it has them. The seeds are the game's own files:
# fuzz/corpus/<name>/ (pictures of every colour type, a store file the game wrote),
# the particle files in assets/particles, the replays in tests/golden and, once
# build/dev has generated them, the game's own small pictures.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...]
#   e.g. scripts/fuzz.sh 60            every fuzz/fuzz_*.cpp target
#        scripts/fuzz.sh 300 fuzz_png  one target for five minutes
# New inputs go to build/fuzz/corpus/<target>/, crashes to build/fuzz/artifacts/.
# Exits non-zero if any target finds a crash, a sanitizer report, a leak, a time-out
# or memory beyond the limit.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
bin=build/fuzz/fuzz
mkdir -p build/fuzz/artifacts
status=0
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
        -artifact_prefix="build/fuzz/artifacts/$t-")
  [ -f "fuzz/$t.dict" ] && args+=(-dict="fuzz/$t.dict")
  dirs=("$corpus")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  seeds=build/fuzz/seeds/$t
  rm -rf "$seeds" && mkdir -p "$seeds"
  case $name in
    plist) cp assets/particles/*.plist "$seeds"/ ;;
    replay) cp tests/golden/*.replay "$seeds"/ ;;
    # The game's own pictures when a build has generated them (the small ones: libFuzzer
    # works best on short inputs).
    png) [ -d build/dev/assets ] &&
           find build/dev/assets -maxdepth 1 -name '*.png' -size -24k | sort | head -40 |
             xargs -r cp -t "$seeds"/ ;;
  esac
  dirs+=("$seeds")
  echo "== $t: ${seconds}s"
  if ! "$bin/$t" "${args[@]}" "${dirs[@]}"; then
    echo "== $t FAILED (see build/fuzz/artifacts/)"
    status=1
  fi
done
exit $status
