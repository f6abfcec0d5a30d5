# The events the replay generators write: frames of 1/60 s counted from the first scene,
# the mouse as touch 0. `f[0]` is the frame of the last event; each touch event takes a
# frame of its own.
ev = []
f = [0]
def at(frame): f[0] = max(f[0], frame)
def wait(sec): f[0] += int(round(sec * 60))
def down(x, y): f[0] += 1; ev.append(f"{f[0]} down 0 {x:.2f} {y:.2f}")
def move(x, y): f[0] += 1; ev.append(f"{f[0]} move 0 {x:.2f} {y:.2f}")
def up(x, y): f[0] += 1; ev.append(f"{f[0]} up 0 {x:.2f} {y:.2f}")
def tap(x, y): down(x, y); up(x, y)
def shot(n): ev.append(f"{f[0]} shot {n}")
