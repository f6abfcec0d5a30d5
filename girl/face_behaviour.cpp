#include "girl/face_behaviour.h"

#include "engine/base/assert.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"

const EyeFollow& eyeFollowOf(Activity activity) {
  for (const EyeFollow& row : kEyeFollows)
    if (row.activity == activity) return row;
  ZR_ASSERT(false, "the activity has no eye-follow row");
  return kEyeFollows[0];
}

void lookTowards(const GirlEyes& eyes, zr::Vec2 t, const EyeFollow& follow) {
  if (!(t.y > follow.above)) return;
  for (size_t i = 0; i < 2; ++i)
    if (eyes.lens[i]) eyes.lens[i]->setPosition(eyes.home[i] + (t - eyes.home[i]) * follow.factor);
}

void lookHome(const GirlEyes& eyes) {
  for (size_t i = 0; i < 2; ++i)
    if (eyes.lens[i]) eyes.lens[i]->setPosition(eyes.home[i]);
}

void startBlinking(zr::Sprite* lash, zr::Sprite* closedEyes) {
  if (!lash || !closedEyes) return;
  lash->stopAllActions();
  closedEyes->stopAllActions();
  lash->setVisible(true);
  closedEyes->setVisible(false);
  closedEyes->runAction(zr::RepeatForever::create(
      zr::Sequence::create(zr::DelayTime::create(3.0f), zr::Show::create(),
                           zr::DelayTime::create(0.3f), zr::Hide::create())));
  lash->runAction(zr::RepeatForever::create(
      zr::Sequence::create(zr::DelayTime::create(3.0f), zr::Hide::create(),
                           zr::DelayTime::create(0.3f), zr::Show::create())));
}

void ComplimentGuard::closeFor(zr::Node* owner, float seconds) {
  busy_ = true;
  openIn(owner, seconds);
}

void ComplimentGuard::openIn(zr::Node* owner, float seconds) {
  if (owner) owner->scheduleOnce([this](float) { busy_ = false; }, seconds, kTimer);
}
