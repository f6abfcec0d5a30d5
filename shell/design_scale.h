#pragma once
// Layout factors: every screen is authored in a 768 x 1024 portrait design space, and a
// design point (x, y) is placed at (POSX() * x, POSY() * y). The factors are computed
// from My_ScreenSize at each use; with the fixed 768 x 1024 size all are exactly 1.0.
#include "engine/base/geometry.h"
#include "shell/game_state.h"

inline float POSX() {
  const float w = My_ScreenSize.width, h = My_ScreenSize.height;
  return w / (w < h ? 768.0f : 1024.0f);
}

inline float POSY() {
  const float w = My_ScreenSize.width, h = My_ScreenSize.height;
  return h / (w > h ? 768.0f : 1024.0f);
}

// One uniform scale for buttons, pulses and jelly effects.
inline float meanScale() {
  return (POSX() + POSY()) / 2.0f;
}

// A design point in layout coordinates.
inline zr::Vec2 designPoint(float x, float y) {
  return {POSX() * x, POSY() * y};
}

// The centre of the layout (W / 2, H / 2), where full-screen pictures go.
inline zr::Vec2 screenCentre() {
  return {My_ScreenSize.width / 2, My_ScreenSize.height / 2};
}

// Writes a touch point to the log as design coordinates a designer can paste back:
// "ccp(POSX*123,POSY*456)".
void logTouchPoint(zr::Vec2 point);
