#pragma once
// Layout factors: every screen is authored in a 768 x 1024 portrait design space, and a
// design point (x, y) is placed at (posX() * x, posY() * y). The factors are computed
// from myScreenSize at each use; with the fixed 768 x 1024 size all are exactly 1.0.
#include "engine/base/geometry.h"
#include "shell/game_state.h"

inline float posX() {
  const float w = myScreenSize.width, h = myScreenSize.height;
  return w / (w < h ? 768.0f : 1024.0f);
}

inline float posY() {
  const float w = myScreenSize.width, h = myScreenSize.height;
  return h / (w > h ? 768.0f : 1024.0f);
}

// One uniform scale for buttons, pulses and jelly effects.
inline float meanScale() {
  return (posX() + posY()) / 2.0f;
}

// A design point in layout coordinates.
inline zr::Vec2 designPoint(float x, float y) {
  return {posX() * x, posY() * y};
}

// The centre of the layout (W / 2, H / 2), where full-screen pictures go.
inline zr::Vec2 screenCentre() {
  return {myScreenSize.width / 2, myScreenSize.height / 2};
}

// Writes a touch point to the log as design coordinates a designer can paste back:
// "ccp(POSX*123,POSY*456)".
void logTouchPoint(zr::Vec2 point);
