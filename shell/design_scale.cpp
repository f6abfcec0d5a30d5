/*
 * Logs a touch point's coordinates, each rounded to a whole number.
 */
#include "shell/design_scale.h"

#include "engine/base/log.h"

void logTouchPoint(zr::Vec2 point) {
  zr::log("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}
