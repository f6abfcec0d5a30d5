#!/usr/bin/env bash
# Frame times of whole playthroughs: per scene, how long the engine thread worked on a
# frame (its logic and its drawing, CPU time), from `zarimo --frame-times`.
#
#   bench/frame-times.sh summary FILE...
#       One table per file: per scene (in the order the scenes first ran) the frames,
#       the median, p99 and max in milliseconds and how many frames took over 16.7 ms
#       (a missed 60 Hz frame), then the same over all scenes. Median and p99 are
#       nearest-rank: the value at rank ceil(n q) of the n sorted times.
#   bench/frame-times.sh run [BUILD] [OUT]
#       Plays the demo with seeds 1, 2 and 3 and every golden replay (tests/golden)
#       headless, every frame drawn, on one core (taskset -c $ZARIMO_CPU, default 2),
#       writes OUT/NAME.frames (default OUT: BUILD/frame-times) and prints each summary.
#       BUILD defaults to build/dev.
#
# Goals (one core): no frame over 16.7 ms; p99 per scene <= 4 ms.
set -euo pipefail

summary() {
  local file
  for file in "$@"; do
    echo "== $(basename "$file" .frames)"
    # Field 1 the frame, 2 the scene, 3 the milliseconds. The first appearance of each
    # scene orders the table; "all" is every frame of the run.
    awk '{ print $2, $3; print "all", $3 }' "$file" | sort -k1,1 -k2,2g |
      awk -v order="$(awk '!seen[$2]++ { printf "%s ", $2 }' "$file")all" '
        function rank(q, n) { r = int(n * q); if (r < n * q) r++; if (r < 1) r = 1; return r }
        { n[$1]++; v[$1, n[$1]] = $2; if ($2 > 16.7) over[$1]++ }
        END {
          printf "%-18s %7s %9s %9s %9s %6s\n", "scene", "frames", "median", "p99", "max", ">16.7"
          k = split(order, names, " ")
          for (i = 1; i <= k; i++) {
            s = names[i]
            if (!(s in n)) continue
            printf "%-18s %7d %9.3f %9.3f %9.3f %6d\n", s, n[s], v[s, rank(0.5, n[s])],
                   v[s, rank(0.99, n[s])], v[s, n[s]], over[s] + 0
          }
        }'
  done
}

run() {
  local build out
  build=$(realpath "${1:-build/dev}")
  out=${2:-$build/frame-times}
  mkdir -p "$out"
  out=$(realpath "$out")
  local zarimo=$build/hosts/desktop/zarimo assets=$build/assets
  local root
  root=$(cd "$(dirname "$0")/.." && pwd)
  [ -x "$zarimo" ] || { echo "no $zarimo: build first (cmake --build --preset dev)" >&2; exit 2; }
  local pin=()
  if command -v taskset >/dev/null; then pin=(taskset -c "${ZARIMO_CPU:-2}"); fi
  local work files=()
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  play() {  # NAME ARGS...
    local name=$1
    shift
    rm -rf "$work/data" "$work/home" "$work/pictures"
    mkdir -p "$work/data" "$work/home" "$work/pictures"
    (cd "$work" && env -u ZARIMO_ANALYTICS_HOST -u ZARIMO_ANALYTICS_TID -u ZARIMO_SIMD \
      HOME="$work/home" XDG_PICTURES_DIR="$work/pictures" \
      "${pin[@]}" "$zarimo" --headless --data "$work/data" --assets "$assets" \
      --shots "$work" --frame-times "$out/$name.frames" "$@") >"$work/output.txt" 2>&1 || {
      echo "$name: zarimo failed:" >&2
      tail -n 20 "$work/output.txt" >&2
      exit 1
    }
    files+=("$out/$name.frames")
  }
  local seed replay
  for seed in 1 2 3; do play "demo-$seed" --demo --seed "$seed"; done
  for replay in "$root"/tests/golden/*.replay; do
    seed=$(sed -n 's/^# seed \([0-9][0-9]*\)[[:space:]]*$/\1/p' "$replay" | head -n 1)
    play "golden-$(basename "$replay" .replay)" --seed "${seed:-1}" --replay "$replay"
  done
  summary "${files[@]}"
}

case "${1:-}" in
  summary)
    shift
    [ $# -gt 0 ] || { echo "usage: $0 summary FILE..." >&2; exit 2; }
    summary "$@"
    ;;
  run)
    shift
    run "$@"
    ;;
  *)
    echo "usage: $0 summary FILE... | $0 run [BUILD] [OUT]" >&2
    exit 2
    ;;
esac
