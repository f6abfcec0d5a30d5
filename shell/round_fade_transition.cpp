/*
 * Runs the fade as one action sequence on a mask sprite. The longer create returns null when the
 * base class refuses the scene, otherwise an autoreleased object. onEnter starts the sequence,
 * whose callbacks swap the scenes and end the transition; onExit removes the mask by its tag.
 */
#include "shell/round_fade_transition.h"

#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"

RoundFadeTransition* RoundFadeTransition::create(float duration, zr::Scene* scene) {
  return create(duration, scene, zr::Color3B{0, 0, 0});
}

RoundFadeTransition* RoundFadeTransition::create(float duration, zr::Scene* scene,
                                                 zr::Color3B color) {
  auto* transition = new RoundFadeTransition();
  if (!transition->initWithDuration(duration, scene)) {
    delete transition;
    return nullptr;
  }
  transition->color_ = color;
  transition->autorelease();
  return transition;
}

void RoundFadeTransition::onEnter() {
  zr::TransitionScene::onEnter();
  const zr::Size win = zr::Director::getInstance()->getWinSize();
  auto* mask = zr::Sprite::create(kMaskPicture);
  mask->setPosition(win.width / 2, win.height / 2);
  mask->setScale(kOpenScale);
  // The new scene stays hidden until hideOutShowIn, or it would show inside the closing circle.
  getInScene()->setVisible(false);
  addChild(mask, kMaskZOrder, kMaskTag);

  // A duration of 1.0 swaps the scenes at 0.5 s and finishes at 1.0 s.
  const float half = getDuration() / 2;
  mask->runAction(zr::Sequence::create({
      zr::ScaleTo::create(half, 1.0f),
      zr::CallFunc::create([this] { hideOutShowIn(); }),
      zr::ScaleTo::create(half, kOpenScale),
      zr::CallFunc::create([this] { finish(); }),
  }));
}

void RoundFadeTransition::onExit() {
  zr::TransitionScene::onExit();
  removeChildByTag(kMaskTag, true);
}
