#!/usr/bin/env python3
# Writes a replay for the desktop app that plays the whole make-up with the mouse (touch
# 0), from the title screen through the chooser: a lens, a lash colour and brush, eye
# shadow, lipstick and blush painted over their point tables, a nose ring, a hair piece,
# a necklace and a bindi; then it leaves through the settings panel's next button (the
# painted regions are saved), comes back from the dress-up with its previous button and
# shoots the face again. The points come from makeup/makeup_layout.h and
# makeup/makeup_panel_layout.h, read when the replay is made. The golden test
# tests/golden/makeup.replay was made with it:
#
#   tools/replays/whole_makeup_replay.py tests/golden/makeup.replay
#   scripts/update-golden.sh makeup
#
# or by hand, with a fresh data folder:
#
#   tools/replays/whole_makeup_replay.py /tmp/makeup.replay
#   rm -rf /tmp/makeup-data && build/dev/hosts/desktop/zarimo --headless --seed 1 \
#       --data /tmp/makeup-data --replay /tmp/makeup.replay --trace /tmp/makeup.trace
#   grep "HEY I AM TOTALY READY" /tmp/makeup.trace
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
layout = open(os.path.join(root, "makeup", "makeup_layout.h")).read()


def table(name):
    body = re.search(name + r" = \{\{(.*?)\}\};", layout, re.S).group(1)
    return [(float(x), float(y)) for x, y in re.findall(r"\{(-?[\d.]+), (-?[\d.]+)\}", body)]


def point(name):
    x, y = re.search(r"k" + name + r"\{(-?[\d.]+)f?, (-?[\d.]+)f?\}", layout).groups()
    return float(x), float(y)


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from replay_events import at, down, ev, f, move, shot, tap, up, wait  # noqa: E402
# The make-up layer shows its point (x, y) at (x, 0.8 y + 102.4).
def onscreen(x, y): return (x, 0.8 * y + 102.4)

page = [0]
def goto(p):
    while page[0] < p: tap(*onscreen(735, 100)); wait(0.85); page[0] += 1

# Panel items while their category's first page shows: (first x, step, y), item i.
def item(first, step, y, i): return onscreen(first + step * i, y)

def paint(tool_at, stamp, points):
    down(*tool_at)
    path = [onscreen(x - stamp[0], y - stamp[1]) for (x, y) in points]
    path += [(path[-1][0] + 3, path[-1][1]), (path[-1][0] + 9, path[-1][1])]
    for p in path: move(*p)
    up(*path[-1]); wait(0.4)

# Title: play; chooser: the make-up's window.
at(150); tap(381, 230); wait(6); tap(632, 532.4); wait(5)
shot("desk_makeup_1_setup.png")
tap(*item(116, 130, 85, 3)); wait(0.7)                      # lens 5
goto(2)
tap(*item(85, 75, 108, 1)); wait(0.3)                       # lash bottle 2
tap(*item(430, 70, 108, 2)); wait(0.7)                      # lash brush 3
goto(3)
paint(item(130, 130, 95, 1), point("ShadowStamp"),
      table("kLeftEyePoints") + table("kRightEyePoints"))
goto(5)
paint(item(125, 130, 150, 2), point("LipstickStamp"), table("kLipsPoints"))
goto(7)
paint(item(120, 128, 95, 1), point("Blush1Stamp"), table("kLeftBlushPoints"))
paint(item(120, 128, 95, 1), point("Blush1Stamp"), table("kRightBlushPoints"))
goto(9)
tap(*item(115, 130, 85, 3)); wait(0.7)                      # nose ring 4
goto(11)
tap(*item(115, 130, 130, 1)); wait(0.7)                     # hair piece 2
goto(13)
tap(*item(120, 130, 105, 4)); wait(0.7)                     # necklace 5
goto(16)
tap(*item(115, 130, 80, 2)); wait(2.6)                      # bindi 3, then the completion
shot("desk_makeup_2_complete.png")
tap(*onscreen(718, 969)); wait(3.5)                         # next: saved, to the dress-up
shot("desk_makeup_3_dressup.png")
tap(144, 900.5); wait(3.5)                                  # previous (the dress-up's layer
                                                            # shows (144, 969) there): back
shot("desk_makeup_4_reentry.png")
wait(0.5)

out = sys.argv[1] if len(sys.argv) > 1 else "makeup.replay"
with open(out, "w") as fh:
    fh.write("# The whole make-up with the mouse, from the title screen.\n")
    fh.write("# seed 1\n")
    fh.write("\n".join(ev) + "\n")
    fh.write(f"{f[0] + 1} quit\n")
print(f[0])
