/*
 * Builds each jelly effect as a sequence of absolute scale steps and starts it on the given
 * sprite. The targets come from the screen's scale factors, not from the sprite's current scale,
 * so a sprite with a scale of its own ends at the screen's.
 */
#include "effects/jelly_effects.h"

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

// With t = 0.1 and d = 0.5 it ends after 0.5 + 0.1 + 0.1 + 0.2 + 0.1 = 1 s. The jump has no
// offset, so the sprite lands where it started.
void MyEffect::bouncingJelly(zr::Node* sprite, float t, float d) {
  const float px = posX(), py = posY();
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

// Here d is the length of the flattening step, not a wait.
void MyEffect::smartJelly(zr::Node* sprite, float t, float d) {
  const float px = posX(), py = posY();
  sprite->runAction(zr::Sequence::create({
      scaleTo(d, px, 0.4f * py),
      zr::EaseBackOut::create(zr::ScaleTo::create(t, px, py)),
  }));
}

void MyEffect::simpleJelly(zr::Node* sprite, float t, float) {
  const float m = meanScale();
  sprite->runAction(zr::Sequence::create({
      scaleTo(t, 1.2f * m, m),
      scaleTo(t, m, 1.2f * m),
      scaleTo(t, 1.2f * m, m),
      scaleTo(t, m, 1.2f * m),
      scaleTo(t, m, m),
  }));
}

void MyEffect::shakingJelly(zr::Node* sprite, float t, float) {
  const float px = posX(), py = posY(), m = meanScale();
  sprite->runAction(zr::Sequence::create({
      scaleTo(t, 1.2f * m, 1.2f * m),
      scaleTo(t, px, 1.2f * py),
      scaleTo(t, 1.2f * px, py),
      scaleTo(t, px, 1.2f * py),
      scaleTo(t, m, m),
  }));
}
