/*
 * Keeps a list of retained frames with a delay and a loop count, and plays it on a sprite as an
 * interval action. Animate takes its duration from the animation when it is built; update() turns
 * progress back into seconds and then into a frame. original_ and shown_ belong to one run: the
 * start sets them, and stop() puts the original frame back if there is one.
 */
#include "engine/core/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/sprite.h"

namespace zr {

Animation* Animation::create() {
  return autoreleased(new Animation());
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
  Animation* a = create();
  for (SpriteFrame* f : frames) a->addSpriteFrame(f);
  a->setDelayPerUnit(delayPerUnit);
  a->setLoops(loops);
  return a;
}

Animation::~Animation() {
  for (SpriteFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  // Null frames are left out, so the other code can use each entry without a check.
  if (!frame) return;
  frame->retain();
  frames_.push_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  addSpriteFrame(SpriteFrame::create(file));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
  if (texture) addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

float Animation::getDuration() const {
  // 4 frames of 0.25 seconds in 2 loops give 2 seconds.
  return static_cast<float>(frames_.size()) * delay_ * static_cast<float>(loops_);
}

Animation* Animation::clone() const {
  // The copy has its own list but shares the frame objects, which it retains again.
  Animation* a = createWithSpriteFrames(frames_, delay_, loops_);
  a->setRestoreOriginalFrame(restore_);
  return a;
}

Animate::Animate(Animation* animation) : ActionInterval(animation ? animation->getDuration() : 0) {
  assignRetained(animation_, animation);
}

Animate::~Animate() {
  assignRetained(original_, static_cast<SpriteFrame*>(nullptr));
  assignRetained(animation_, static_cast<Animation*>(nullptr));
}

Animate* Animate::create(Animation* animation) {
  return autoreleased(new Animate(animation));
}

Animate* Animate::clone() const {
  // The animation is copied too, so later changes to one do not reach the other.
  return create(animation_ ? animation_->clone() : nullptr);
}

Animate* Animate::reverse() const {
  if (!animation_) return create(nullptr);
  std::vector<SpriteFrame*> frames(animation_->getFrames().rbegin(),
                                   animation_->getFrames().rend());
  Animation* a = Animation::createWithSpriteFrames(frames, animation_->getDelayPerUnit(),
                                                   animation_->getLoops());
  a->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
  return create(a);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // -1 matches no unit, so the first update of each run sets a frame.
  shown_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  assignRetained(original_, sprite && animation_ && animation_->getRestoreOriginalFrame()
                                ? sprite->getSpriteFrame()
                                : nullptr);
}

void Animate::update(float p) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite || !animation_ || animation_->getFrames().empty()) return;
  const auto& frames = animation_->getFrames();
  const int perLoop = static_cast<int>(frames.size());
  const int total = perLoop * static_cast<int>(std::max(1u, animation_->getLoops()));
  // The last unit is the answer at p 1 and also when the delay is 0, where there is nothing to
  // divide by.
  int unit = total - 1;
  if (animation_->getDelayPerUnit() > 0 && p < 1) {
    double t = static_cast<double>(std::max(0.0f, p)) * duration_;
    // The epsilon keeps a time that rounding left just under a frame's start from showing the
    // previous frame.
    unit =
        std::min(total - 1,
                 static_cast<int>(std::floor((t + kTimeEpsilon) / animation_->getDelayPerUnit())));
  }
  if (unit == shown_) return;
  shown_ = unit;
  // Units count on across loops: with 3 frames and 2 loops, unit 4 is frame 1.
  sprite->setSpriteFrame(frames[static_cast<std::size_t>(unit % perLoop)]);
}

void Animate::stop() {
  if (original_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_);
    // Dropping the reference also makes a second stop() leave the sprite's picture alone.
    assignRetained(original_, static_cast<SpriteFrame*>(nullptr));
  }
  ActionInterval::stop();
}

}  // namespace zr
