#!/usr/bin/env python3
# Writes a replay for the desktop app that plays the whole hair salon with the mouse
# (touch 0), from the title screen through the chooser, at the same design points as the
# salon's playthrough test (tests/hair/playthrough_test.cpp): every tool of the six
# stages over the hair, with shots of the salon at its start, after the cut, after the
# curls and after the colour. The golden test tests/golden/salon.replay was made with it:
#
#   tools/replays/whole_salon_replay.py tests/golden/salon.replay
#   scripts/update-golden.sh salon
#
# or by hand, with a fresh data folder:
#
#   tools/replays/whole_salon_replay.py /tmp/salon.replay
#   rm -rf /tmp/salon-data && build/dev/hosts/desktop/zarimo --headless --seed 1 \
#       --data /tmp/salon-data --replay /tmp/salon.replay --trace /tmp/salon.trace
#
# Without --headless the same replay runs in the window. It prints the last frame.
import math
import sys

ev = []
f = [0]
def at(frame): f[0] = max(f[0], frame)
def wait(sec): f[0] += int(round(sec * 60))
# The salon layer is squeezed to 0.8 of its height: layer point (x, y) shows at
# (x, 0.8 y + 102.4).
def screen(p): return (p[0], 0.8 * p[1] + 102.4)
def put(kind, p): f[0] += 1; x, y = screen(p); ev.append(f"{f[0]} {kind} 0 {x:.2f} {y:.2f}")
def tap(p): put("down", p); put("up", p); wait(0.5)
def shot(n): ev.append(f"{f[0]} shot {n}")
def line(a, b):
    n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 12))
    return [(a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n) for i in range(n + 1)]
def stroke(path):
    put("down", path[0])
    for p in path[1:]: put("move", p)
    put("up", path[-1]); wait(0.1)
def play(pick, *drags):
    if pick: tap(pick)
    for d in drags: stroke(d)

tools = {k + 1: p for k, p in enumerate([(113, 176), (350, 80), (683, 135), (113, 150), (370, 100),
                                         (625, 100), (150, 100), (390, 100), (175, 100), (417, 130),
                                         (627, 130), (617, 100)])}
right_arrow = (736, 100)
bottle8 = (208, 100)
front23 = (539.77, 615.74)

# Title: play; chooser: the salon's window (vignette 2, shown at 0.85 of its height).
at(150); f[0] += 1; ev.append(f"{f[0]} down 0 381.00 230.00"); f[0] += 1
ev.append(f"{f[0]} up 0 381.00 230.00"); wait(6)
f[0] += 1; ev.append(f"{f[0]} down 0 387.00 510.30"); f[0] += 1
ev.append(f"{f[0]} up 0 387.00 510.30"); wait(5)
shot("desk_1_salon_setup.png")
left, right = (160, 540), (610, 540)
play(None, line(left, (250, 600)), line(right, (530, 600)))
play(tools[2], line((140, 580), (140, 440)))
play(tools[3], line((640, 640), (380, 640)), line((500, 520), (300, 520)))
tap(right_arrow)
play(None, line(front23, (front23[0], front23[1] + 60)))
play(tools[5], line((560, 560), (560, 420)))
play(tools[6], line((300, 900), (470, 900)))
tap(right_arrow)
play(None, line((130, 440), (640, 440)))
shot("desk_2_salon_cut.png")
play(tools[8], line((200, 560), (260, 620)))
play(tools[12], line((520, 600), (580, 560)))
tap(right_arrow)
play(None, line((420, 300), (520, 300)))
play(tools[10], line((130, 500), (330, 500)))
play(tools[11], line((450, 500), (640, 500)))
shot("desk_3_salon_curled.png")
tap(right_arrow)
play(None, line((130, 520), (330, 520)))
tap(right_arrow)
play(bottle8, line((450, 520), (640, 520)))
wait(0.5); shot("desk_4_salon_coloured.png"); wait(0.5)
ev.append(f"{f[0]} quit")
open(sys.argv[1], "w").write("# The whole hair salon with the mouse, from the title screen.\n" + "\n".join(ev) + "\n")
print(f[0])
