/*
 * Runs a looping pointing hint on one hand sprite, built from engine actions. init() creates the
 * hand and a second picture, both transparent and far off the layer. A hint moves the hand to its
 * start, then makes it opaque after the delay and loops the slide; hideHint() stops that and parks
 * it again. init() must have succeeded before either call, as both use the hand it creates.
 */
#include "effects/hint_animation.h"

#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

namespace {

zr::Sprite* parkedPicture(const char* file, float scale) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(scale);
  sprite->setPosition(1000000, 1000000);
  sprite->setOpacity(0);
  return sprite;
}

}  // namespace

HintAnimation::~HintAnimation() {
  forgetCompanion(this);
}

bool HintAnimation::init() {
  if (!zr::Layer::init()) return false;
  setTouchEnabled(true);
  hand_ = parkedPicture(kHandPicture, meanScale());
  addChild(hand_);
  ring_ = parkedPicture(kRingPicture, 0.8f * meanScale());
  addChild(ring_);
  return true;
}

void HintAnimation::oneWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeat, int seconds) {
  const zr::Vec2 a = designPoint(x1 + kHandOffsetX, y1);
  const zr::Vec2 b = designPoint(x2 + kHandOffsetX, y2);
  hand_->stopAllActions();
  hand_->setPosition(a);
  // Visibility is separate from opacity: a hint stopped between Hide and Show leaves the hand
  // hidden, so every new hint shows it again.
  hand_->runAction(zr::Sequence::create({zr::DelayTime::create(delay), zr::Show::create()}));
  // With seconds = 2, one round takes 2.2 s.
  auto* cycle = zr::Sequence::create({
      zr::MoveTo::create(static_cast<float>(seconds), b),
      zr::Hide::create(),
      zr::Place::create(a),
      zr::DelayTime::create(0.2f),
      zr::Show::create(),
  });
  zr::Sprite* hand = hand_;
  // A negative count becomes 0 before the cast, which would otherwise turn -1 into 4294967295
  // rounds.
  hand_->runAction(zr::Sequence::create({
      zr::DelayTime::create(delay),
      zr::CallFunc::create([hand] { hand->setOpacity(255); }),
      zr::Repeat::create(cycle, static_cast<unsigned int>(repeat < 0 ? 0 : repeat)),
  }));
}

void HintAnimation::hideHint() {
  hand_->stopAllActions();
  hand_->setPosition(10000, 100000);
  hand_->setOpacity(0);
}

void HintAnimation::recordTouch(const zr::TouchList& touches) {
  if (!touches.empty()) lastTouch_ = convertTouchToNodeSpace(touches.front());
}

void HintAnimation::onTouchesBegan(const zr::TouchList& touches) {
  recordTouch(touches);
}
void HintAnimation::onTouchesMoved(const zr::TouchList& touches) {
  recordTouch(touches);
}
void HintAnimation::onTouchesEnded(const zr::TouchList& touches) {
  recordTouch(touches);
}
