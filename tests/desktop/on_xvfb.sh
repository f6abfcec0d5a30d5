#!/bin/sh
# Runs a command on a virtual X display of its own: Xvfb picks a free display number
# itself (-displayfd), so runs side by side never race for one. Exits 77 when there is
# no Xvfb; otherwise with the command's exit code. Xvfb goes when the command ends.
command -v Xvfb > /dev/null 2>&1 || { echo "on_xvfb: no Xvfb" >&2; exit 77; }
fifo=$(mktemp -u /tmp/on_xvfb.XXXXXX) && mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$fifo" 2> /dev/null &
xvfb=$!
read -r number < "$fifo"
rm -f "$fifo"
if [ -z "$number" ]; then
  echo "on_xvfb: Xvfb did not start" >&2
  kill "$xvfb" 2> /dev/null
  exit 1
fi
DISPLAY=":$number" "$@"
code=$?
kill "$xvfb" 2> /dev/null
wait "$xvfb" 2> /dev/null
exit $code
