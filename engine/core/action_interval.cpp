/*
 * Computes node properties from progress p over a duration. startWithTarget() records the node's
 * current value, and update(p) sets the value for p from that record, so steps do not add up
 * rounding errors and a change made to the same property in between is overwritten. The relative
 * actions either add their delta in update() or work out an end value at the start and leave
 * update() to the absolute action they derive from. A clone is built from the arguments, not the
 * recorded start, so it can run on a node in another state.
 */
#include "engine/core/action_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace zr {
namespace {

// a + (b - a) p, exactly a at 0 and exactly b at 1.
float lerp(float a, float b, float p) {
  // Both ends are returned untouched because rounding can miss them: from 100000000 to 1, b - a
  // rounds to -100000000 and the formula gives 0 at p 1, not 1.
  if (p == 0) return a;
  if (p == 1) return b;
  return a + (b - a) * p;
}

Vec2 lerp(Vec2 a, Vec2 b, float p) {
  return {lerp(a.x, b.x, p), lerp(a.y, b.y, p)};
}

uint8_t toByte(float v) {
  // Rounding comes first, then the clamp, then the cast: 127.5 becomes 128 and 300 becomes 255.
  // Without the clamp, 300 would wrap to 44.
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

// --- Moves -----------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) {
  return autoreleased(new MoveTo(duration, position));
}
MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}
void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveTo::update(float p) {
  if (target_) target_->setPosition(lerp(start_, end_, p));
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
  return autoreleased(new MoveBy(duration, delta));
}
MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
  return create(duration_, Vec2() - delta_);
}
void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void MoveBy::update(float p) {
  if (target_) target_->setPosition(lerp(start_, start_ + delta_, p));
}

// --- Scales ----------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
  return autoreleased(new ScaleTo(duration, sx, sy));
}
ScaleTo* ScaleTo::clone() const {
  return create(duration_, endX_, endY_);
}
void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}
void ScaleTo::update(float p) {
  if (target_) target_->setScale(lerp(startX_, endX_, p), lerp(startY_, endY_, p));
}

ScaleBy* ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}
ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
  return autoreleased(new ScaleBy(duration, fx, fy));
}
ScaleBy* ScaleBy::clone() const {
  return create(duration_, fx_, fy_);
}
ScaleBy* ScaleBy::reverse() const {
  // The inverse factor undoes the scaling, so 2 becomes 0.5. A factor of 0 has no inverse and
  // stays 0, which avoids a division by zero.
  return create(duration_, fx_ != 0 ? 1 / fx_ : 0, fy_ != 0 ? 1 / fy_ : 0);
}
void ScaleBy::startWithTarget(Node* target) {
  // The base call must come first, as it reads the start scale used below. Until then the end
  // values hold the bare factors; a start of 0.5 with a factor of 3 then gives an end of 1.5.
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * fx_;
  endY_ = startY_ * fy_;
}

// --- Rotations -------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
  return autoreleased(new RotateTo(duration, degrees));
}
RotateTo* RotateTo::clone() const {
  return create(duration_, end_);
}
void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough. From
  // 10 to 350 the difference is 340, which becomes -20; exactly 180 stays as it is.
  float diff = std::fmod(end_ - start_, 360.0f);
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
  diff_ = diff;
}
void RotateTo::update(float p) {
  // The path can end a whole turn away from the angle asked for: from 10 to 350 it runs down to
  // -10. The last step therefore sets end_ itself, which looks the same.
  if (target_) target_->setRotation(p == 1 ? end_ : start_ + diff_ * p);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return autoreleased(new RotateBy(duration, degrees));
}
RotateBy* RotateBy::clone() const {
  return create(duration_, delta_);
}
RotateBy* RotateBy::reverse() const {
  return create(duration_, -delta_);
}
void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}
void RotateBy::update(float p) {
  // The delta is not shortened as in RotateTo, so 720 makes two full turns.
  if (target_) target_->setRotation(lerp(start_, start_ + delta_, p));
}

// --- Jumps -----------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  return autoreleased(new JumpBy(duration, delta, height, jumps));
}
JumpBy* JumpBy::clone() const {
  return create(duration_, delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
  // Only the path is turned round; the height keeps its sign, so the way back also arcs upwards.
  return create(duration_, Vec2() - delta_, height_, jumps_);
}
void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}
void JumpBy::update(float p) {
  if (!target_) return;
  Vec2 onPath = lerp(start_, start_ + delta_, p);
  // q is the progress within the current jump. With 2 jumps, p 0.25 gives q 0.5 and the full
  // height, and p 0.5 gives q 0, back on the path.
  double q = std::fmod(static_cast<double>(p) * jumps_, 1.0);
  // fmod returns a negative result for a negative p; adding 1 brings q back into one jump, so -0.1
  // with one jump becomes 0.9.
  if (q < 0) q += 1;
  float above = static_cast<float>(4.0 * height_ * q * (1.0 - q));
  target_->setPosition(onPath.x, onPath.y + (p == 1 ? 0 : above));
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  return autoreleased(new JumpTo(duration, position, height, jumps));
}
JumpTo* JumpTo::clone() const {
  return create(duration_, end_, height_, jumps_);
}
void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  // The delta depends on where the node stands, so it can only be worked out once the base call
  // has set start_. JumpBy::update() then does the rest.
  delta_ = end_ - start_;
}

// --- Opacity and colour ----------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
  return autoreleased(new FadeTo(duration, opacity));
}
FadeTo* FadeTo::clone() const {
  return create(duration_, end_);
}
void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getOpacity();
}
void FadeTo::update(float p) {
  if (target_) target_->setOpacity(toByte(lerp(start_, end_, p)));
}

FadeIn* FadeIn::create(float duration) {
  return autoreleased(new FadeIn(duration));
}
FadeIn* FadeIn::clone() const {
  return create(duration_);
}
FadeTo* FadeIn::reverse() const {
  // The reverse fades to opacity 0 from whatever it finds; it does not return to the opacity the
  // node had before the fade in.
  return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
  return autoreleased(new FadeOut(duration));
}
FadeOut* FadeOut::clone() const {
  return create(duration_);
}
FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
  return autoreleased(new TintTo(duration, r, g, b));
}
TintTo* TintTo::clone() const {
  // The end values came in as bytes through create(), so the casts lose nothing.
  return create(duration_, static_cast<uint8_t>(end_[0]), static_cast<uint8_t>(end_[1]),
                static_cast<uint8_t>(end_[2]));
}
void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  Color3B c = target->getColor();
  start_[0] = c.r;
  start_[1] = c.g;
  start_[2] = c.b;
}
void TintTo::update(float p) {
  if (!target_) return;
  auto channel = [&](int i) { return toByte(lerp(float(start_[i]), float(end_[i]), p)); };
  target_->setColor({channel(0), channel(1), channel(2)});
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
  return autoreleased(new TintBy(duration, dr, dg, db));
}
TintBy* TintBy::clone() const {
  return create(duration_, static_cast<int16_t>(delta_[0]), static_cast<int16_t>(delta_[1]),
                static_cast<int16_t>(delta_[2]));
}
TintBy* TintBy::reverse() const {
  return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                static_cast<int16_t>(-delta_[2]));
}
void TintBy::startWithTarget(Node* target) {
  TintTo::startWithTarget(target);
  // An end value may lie outside 0..255, and only update() clamps the result. From 200 with a
  // delta of 100 the end is 300, so the channel reaches 255 at p 0.55 and stays there. The amounts
  // are kept in delta_ because end_ is overwritten here on each start.
  for (int i = 0; i < 3; ++i) end_[i] = start_[i] + delta_[i];
}

// --- Blink and delay -------------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
  return autoreleased(new Blink(duration, times));
}
Blink* Blink::clone() const {
  return create(duration_, times_);
}
void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}
void Blink::update(float p) {
  // A count of zero or less leaves the visibility alone and keeps the division below from failing.
  if (!target_ || times_ <= 0) return;
  double slice = 1.0 / times_;
  double m = std::fmod(static_cast<double>(p), slice);
  // Each slice starts hidden and ends visible. With 2 times a slice is 0.5: hidden up to p 0.25,
  // visible up to 0.5, and then the same again.
  target_->setVisible(m > slice / 2);
}
void Blink::stop() {
  // The last update can leave the node hidden, as with 2 times at p 1, so the visibility is put
  // back here. It happens before the base stop(), while target_ is still at hand.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) {
  // The action overrides no update(); it carries nothing but its duration.
  return autoreleased(new DelayTime(duration));
}
DelayTime* DelayTime::clone() const {
  return create(duration_);
}

}  // namespace zr
