#!/usr/bin/env python3
# Writes a replay for the desktop app that plays the end of the game with the mouse
# (touch 0): from the title screen through the chooser to the make-up, where the lips are
# painted with the fourth lipstick; next to the dress-up, where item 2 of every category
# is put on; next to the photo shoot, where the girl is dragged aside and two photos are
# taken and closed. It shoots the make-up, the dressed girl, the photo scene and the
# framed photo. The golden test tests/golden/look_to_photo.replay was made with it:
#
#   tools/replays/look_to_photo_replay.py tests/golden/look_to_photo.replay
#   scripts/update-golden.sh look_to_photo
#
# or by hand, with a fresh data and pictures folder (the photos land in the pictures
# folder as "Zarimo photo 1.png" and "Zarimo photo 2.png"):
#
#   tools/replays/look_to_photo_replay.py /tmp/photo.replay
#   rm -rf /tmp/photo-data /tmp/photo-pictures && XDG_PICTURES_DIR=/tmp/photo-pictures \
#       build/dev/hosts/desktop/zarimo --headless --data /tmp/photo-data \
#       --replay /tmp/photo.replay --trace /tmp/photo.trace
#   ls /tmp/photo-pictures/Zarimo
#
# The lips' points are read from makeup/makeup_layout.h, so the stroke follows the game's
# table. Without --headless the same replay runs in the window. It prints the last frame.
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
layout = open(os.path.join(here, "..", "..", "makeup", "makeup_layout.h")).read()
table = re.search(r"kLipsPoints = \{\{(.*?)\}\};", layout, re.S).group(1)
lips = [(float(x), float(y)) for x, y in re.findall(r"\{(\d+), (\d+)\}", table)]

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from replay_events import at, down, ev, f, move, shot, tap, up, wait  # noqa: E402

# The make-up layer shows its point (x, y) at (x, 0.8 y + 102.4); the dress-up layer at
# (x, 512 + 0.85 (y - 512)).
def makeup_screen(x, y): return (x, 0.8 * y + 102.4)
def dressup_screen(x, y): return (x, 512 + 0.85 * (y - 512))

# Title: play; chooser: the make-up's window.
at(150); tap(381, 230); wait(6); tap(632, 532.4); wait(5)
# Make-up: five pages on to the lipsticks, then lipstick 4 over the whole lips (the stamp
# is 165 points above the finger).
for _ in range(5):
    tap(*makeup_screen(735, 100)); wait(0.9)
shot("look_1_makeup.png")
down(515, 222.4)
for (x, y) in lips: move(*makeup_screen(x, y - 165))
up(*makeup_screen(lips[-1][0], lips[-1][1] - 165)); wait(1)
shot("look_2_lips.png")
tap(718, 877.6); wait(4)
# Dress-up: item 2 of every category (slot 2 of the first page). The hair panel is at
# (691, 512) after the entry, every other at (691, 524) after its tab is opened.
slot2 = [(77, 348), (77, 485), (77, 193), (79, 436), (81, 494), (81, 477)]
homes = [823, 698, 574, 452, 327, 206]
for c in range(6):
    panel_y = 512 if c == 0 else 524
    if c > 0:
        tap(*dressup_screen(39, homes[c])); wait(1)
    sx, sy = slot2[c]
    tap(*dressup_screen(691 - 76 + sx, panel_y - 370 + sy)); wait(1)
wait(2)
shot("look_3_dressed.png")
tap(718, 900.45); wait(4)
# Photo shoot: drag the girl aside, then two photos, each framed and closed.
down(384, 500)
for i in range(1, 21): move(384 + 4 * i, 500 + 2 * i)
up(464, 540); wait(0.5)
shot("look_4_photo_scene.png")
tap(712, 969); wait(2)
shot("look_5_framed_photo.png")
tap(714, 970); wait(1.5)
tap(712, 969); wait(2)
tap(714, 970); wait(1.5)

out = open(sys.argv[1], "w") if len(sys.argv) > 1 else sys.stdout
out.write("# From the title to two saved photos: lips painted, every category dressed, the girl dragged.\n")
out.write("# seed 1\n")
for line in ev: out.write(line + "\n")
print(f[0], file=sys.stderr)
