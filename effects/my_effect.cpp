/*
 * Squashes, stretches or hops a sprite by running one sequence of scale steps on it. Every step
 * aims at a fixed multiple of the screen's scale factors, so whatever scale the sprite had before
 * is replaced.
 */
#include "effects/my_effect.h"

#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/node.h"
#include "shell/design_scale.h"

namespace {

zr::FiniteTimeAction* scaleTo(float t, float sx, float sy) {
  return zr::ScaleTo::create(t, sx, sy);
}

}  // namespace

// The hop is 25 * py high, so py = 2 gives 50, and it takes 2t, making the whole effect d + 5t.
void MyEffect::BouncingJelly(zr::Node* sprite, float t, float d) {
  const float px = POSX(), py = POSY();
  sprite->runAction(zr::Sequence::create({
      zr::DelayTime::create(d),
      zr::Sequence::create({
          scaleTo(t, 1.2f * px, 0.9f * py),
          scaleTo(t, 0.85f * px, py),
          zr::JumpBy::create(2 * t, zr::Vec2(0, 0), 25 * py, 1),
          scaleTo(t, px, py),
      }),
  }));
}

// There is no delay: flattening starts at once and lasts d, then the spring back takes t.
void MyEffect::SmartJelly(zr::Node* sprite, float t, float d) {
  const float px = POSX(), py = POSY();
  sprite->runAction(zr::Sequence::create({
      scaleTo(d, px, 0.4f * py),
      zr::EaseBackOut::create(zr::ScaleTo::create(t, px, py)),
  }));
}

void MyEffect::SimpleJelly(zr::Node* sprite, float t, float) {
  const float m = meanScale();
  sprite->runAction(zr::Sequence::create({
      scaleTo(t, 1.2f * m, m),
      scaleTo(t, m, 1.2f * m),
      scaleTo(t, 1.2f * m, m),
      scaleTo(t, m, 1.2f * m),
      scaleTo(t, m, m),
  }));
}

// The first and last steps use the mean scale on both axes, the middle three the separate x and y
// scales.
void MyEffect::ShakingJelly(zr::Node* sprite, float t, float) {
  const float px = POSX(), py = POSY(), m = meanScale();
  sprite->runAction(zr::Sequence::create({
      scaleTo(t, 1.2f * m, 1.2f * m),
      scaleTo(t, px, 1.2f * py),
      scaleTo(t, 1.2f * px, py),
      scaleTo(t, px, 1.2f * py),
      scaleTo(t, m, m),
  }));
}
