#!/usr/bin/env bash
# Plays one golden replay in the desktop app, headless, and compares its trace with the
# expected one; with --update it writes the expected trace instead.
#
#   tests/golden/run.sh [--update] ZARIMO ASSETS REPLAY EXPECTED WORKDIR
#
# WORKDIR is emptied first; the run gets a fresh data folder, home and pictures folder
# inside it and its screenshots land there. The seed is 1 unless the replay has a line
# "# seed N". Nothing machine-dependent reaches the trace: file writes are relative to
# the data folder, a log line naming the data folder's full path (the make-up's saved
# pictures) names it DATA and one naming the pictures folder (the gallery) PICTURES,
# the clock is the replay's frame count, and the environment
# variables the app reads (analytics, asset folder, pictures, home, renderer path) are
# set here.
set -euo pipefail

update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
if [ $# -ne 5 ]; then
  echo "usage: $0 [--update] ZARIMO ASSETS REPLAY EXPECTED WORKDIR" >&2
  exit 2
fi
zarimo=$1 assets=$2 replay=$3 expected=$4 work=$5
name=$(basename "$replay" .replay)

rm -rf "$work"
mkdir -p "$work/data" "$work/home" "$work/pictures"
seed=$(sed -n 's/^# seed \([0-9][0-9]*\)[[:space:]]*$/\1/p' "$replay" | head -n 1)
seed=${seed:-1}
actual=$work/$name.trace

status=0
(
  cd "$work"
  env -u ZARIMO_ANALYTICS_HOST -u ZARIMO_ANALYTICS_TID -u ZARIMO_ASSET_DIR -u ZARIMO_SIMD \
    -u XDG_DATA_HOME HOME="$work/home" XDG_PICTURES_DIR="$work/pictures" LC_ALL=C \
    "$zarimo" --headless --seed "$seed" --data "$work/data" --assets "$assets" \
    --replay "$replay" --trace "$actual"
) >"$work/output.txt" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "golden $name: zarimo exited with $status; the end of its output:"
  tail -n 20 "$work/output.txt"
  exit 1
fi

# The data and pictures folders are new temporary ones each run.
sed -i "s|$work/data|DATA|g; s|$work/pictures|PICTURES|g" "$actual"

if [ "$update" -eq 1 ]; then
  cp "$actual" "$expected"
  echo "golden $name: wrote $expected ($(wc -l <"$expected") lines, seed $seed)"
  exit 0
fi
if [ ! -f "$expected" ]; then
  echo "golden $name: no expected trace $expected; make it with scripts/update-golden.sh $name"
  exit 1
fi
if cmp -s "$expected" "$actual"; then
  rm -rf "$work"
  exit 0
fi

# The first line that differs, as frame and text on each side.
line=$(awk 'FILENAME == ARGV[1] { e[FNR] = $0; ne = FNR; next }
  { na = FNR; if (!(FNR in e) || e[FNR] != $0) { print FNR; found = 1; exit } }
  END { if (!found) print na + 1 }' "$expected" "$actual")
show() {
  local text
  text=$(sed -n "${line}p" "$1")
  if [ -z "$text" ] && [ "$(wc -l <"$1")" -lt "$line" ]; then
    echo "(the trace ends)"
  else
    echo "frame ${text%% *}: ${text#* }"
  fi
}
echo "golden $name: the trace differs from $expected at line $line"
echo "  expected  $(show "$expected")"
echo "  actual    $(show "$actual")"
echo "first differences (- expected, + actual):"
diff -U 2 --label expected --label actual "$expected" "$actual" | head -n 40 || true
echo "the actual trace is kept in $actual"
echo "if the change is intended: scripts/update-golden.sh $name (and say why in the commit)"
exit 1
