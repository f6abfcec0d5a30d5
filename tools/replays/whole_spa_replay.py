#!/usr/bin/env python3
# Writes a replay for the desktop app that plays the whole face spa with the mouse (touch
# 0), from the title screen through the chooser, at the same design points as the spa's
# playthrough test, and shoots the spa at its start and at its end. The golden test
# tests/golden/spa.replay was made with it:
#
#   tools/replays/whole_spa_replay.py tests/golden/spa.replay
#   scripts/update-golden.sh spa
#
# or by hand, with a fresh data folder (a used one keeps settings from earlier runs):
#
#   tools/replays/whole_spa_replay.py /tmp/spa.replay
#   rm -rf /tmp/spa-data && build/dev/hosts/desktop/zarimo --headless --seed 3 \
#       --data /tmp/spa-data --replay /tmp/spa.replay --trace /tmp/spa.trace
#   grep "MY FACE IS GLOWING NOW" /tmp/spa.trace
#
# Without --headless the same replay runs in the window. It prints the last frame.
import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from replay_events import at, down, ev, f, move, shot, tap, up, wait  # noqa: E402
def rub(x, y, n):
    for i in range(n): move(x + (i % 2), y)
def lift(x, y): up(x, y); wait(0.3)
def onscreen(x, y): return (x, 0.8 * y + 52.4)
def strip(x, y, page): return (x - 768 * page, y + 100)
page = [0]
def goto(p):
    while page[0] < p: tap(726, 200); wait(0.6); page[0] += 1
foam = [(338,744),(414,744),(301,532),(477,546),(419,438),(346,440)]
drops = [(443,752),(285,716),(345,699),(398,681),(495,706),(374,631),(397,586),(347,561),(244,572),(280,540),(257,520),(304,486),(332,442),(458,557),(512,538),(476,498),(456,446)]
pimples = [(343,736),(476,720),(287,535),(490,505),(365,442)]
lh = [(338,679),(315,690),(288,693),(265,692),(246,685)]
rh = [(441,687),(468,695),(499,698),(524,688),(536,676)]
cps = [(317,760),(385,772),(452,757),(301,729),(377,722),(470,734),(390,684),(383,618),(387,557),(235,598),(282,580),(252,522),(287,473),(349,425),(443,433),(495,483),(523,555),(534,597),(481,585),(430,583),(445,559),(388,514),(286,544),(488,545),(276,514),(389,722),(428,737),(445,454),(303,490)]
powder = [(387,367),(384,373),(300,438),(284,515),(321,691),(438,691),(378,638),(389,530),(479,502),(490,456)]
showers = [(360,74),(1138,74),(1906,74),(4210,74),(4978,74)]
towels = [(580,52),(1348,52),(2116,52),(4420,52),(5188,52),(5896,52)]
pots = [(918,93),(1686,93),(4758,115)]
def shower(i, p):
    down(*strip(*showers[i], p)); rub(384, 450, 150); wait(6); lift(384, 450)
def towel(i, p):
    down(*strip(*towels[i], p))
    for (x, y) in drops: rub(x, y - 160, 2)
    lift(384, 300)
def mask(i, p):
    down(*strip(*pots[i], p))
    path = [(x + 92.5, y - 157.5) for (x, y) in cps]; path.append((path[-1][0] + 6, path[-1][1]))
    for (x, y) in path: move(x, y)
    lift(*path[-1])
# Title: play; chooser: the spa's window.
at(150); tap(381, 230); wait(6); tap(144, 531.5); wait(5)
shot("desk_1_spa_setup.png")
down(150, 190)
for (x, y) in foam: sx, sy = onscreen(x, y); rub(sx, sy - 60, 48)
lift(384, 300)
shower(0, 0); towel(0, 0)
goto(1); mask(0, 1); shower(1, 1); towel(1, 1)
goto(2); mask(1, 2); shower(2, 2); towel(2, 2)
goto(3)
down(*strip(2534, 65, 3))
for (x, y) in pimples: rub(x + 40, 0.8 * (y - 270) + 52.4, 2)
lift(384, 300)
down(*strip(2814, 110, 3))
for (x, y) in pimples: rub(x + 40, 0.8 * (y - 250) + 52.4, 2)
lift(384, 300)
goto(4)
for (tx, ty) in [(288, 575), (488, 575)]:
    down(*strip(3322, 65, 4)); t = (tx, 0.8 * (ty - 40) + 52.4 - 40); rub(*t, 2); lift(*t)
wait(3.2)
down(*strip(3592, 70, 4))
for k in range(5):
    for (x, y) in (lh[k], rh[k]): sx, sy = onscreen(x, y); rub(sx + 120, sy - 130, 2)
lift(384, 300)
goto(5)
for x in (295, 475): down(*strip(3980, 95, 5)); rub(x, 575, 2); lift(x, 575)
shower(3, 5); towel(3, 5)
goto(6); mask(2, 6); shower(4, 6); towel(4, 6)
goto(7); down(*strip(5626, 120, 7)); rub(384, 400, 110); lift(384, 400); towel(5, 7)
goto(8); down(*strip(6394, 85, 8)); rub(384, 441, 2); lift(384, 441); wait(3)
down(*strip(6664, 125, 8))
for (x, y) in powder: rub(x + 2.5, y + 2.5 - 50, 2)
lift(384, 300)
wait(2.5); shot("desk_2_spa_complete.png"); wait(0.5)
ev.append(f"{f[0]} quit")
open(sys.argv[1], "w").write("# The whole spa with the mouse, from the title screen.\n# seed 3\n" + "\n".join(ev) + "\n")
print(f[0])
