/*
 * Forwards an eased action's life to the action it wraps, bending the progress on the way. The
 * base class step() counts plain time and calls update(), which passes ease(p) to the inner
 * update(); the inner step() is not used, so its own elapsed time does not advance. The macros
 * below generate the concrete classes' create, clone, reverse and ease from a class name, its
 * opposite and a curve function.
 */
#include "engine/core/action_ease.h"

#include "engine/core/ease.h"

namespace zr {

// A null inner action gives duration 0, and the other methods then skip the forwarding.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner ? inner->getDuration() : 0) {
  assignRetained(inner_, inner);
}

ActionEase::~ActionEase() {
  assignRetained(inner_, static_cast<ActionInterval*>(nullptr));
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Set before the inner start, so that a stop() made during it still reaches the inner action.
  innerRunning_ = inner_ != nullptr;
  if (inner_) inner_->startWithTarget(target);
}

void ActionEase::update(float p) {
  // The curve changes what the inner action shows, not when this one ends: isDone() still goes by
  // uncurved time.
  if (inner_ && target_) inner_->update(ease(p));
}

void ActionEase::stop() {
  if (innerRunning_) {
    // Cleared first, so a stop() made again from the inner stop() does not stop it twice.
    innerRunning_ = false;
    inner_->stop();
  }
  ActionInterval::stop();
}

namespace {
ActionInterval* cloneOf(const ActionInterval* a) {
  return a ? dynamic_cast<ActionInterval*>(a->clone()) : nullptr;
}
// Reverses of interval actions are interval actions (copies for those without one).
ActionInterval* reverseOf(const ActionInterval* a) {
  // reverse() is declared to return a FiniteTimeAction, so the cast checks that it is an interval
  // action. A null input or a failed cast gives null, which the constructor accepts.
  return a ? dynamic_cast<ActionInterval*>(a->reverse()) : nullptr;
}
}  // namespace

// Played backwards, a curve that starts slowly ends slowly, so reverse() wraps the reversed inner
// action in the opposite curve, not in the same one.
#define ZR_DEFINE_EASE(Name, Reverse, curve)   \
  Name* Name::create(ActionInterval* action) { \
    return autoreleased(new Name(action));     \
  }                                            \
  Name* Name::clone() const {                  \
    return create(cloneOf(inner_));            \
  }                                            \
  ActionEase* Name::reverse() const {          \
    return Reverse::create(reverseOf(inner_)); \
  }                                            \
  float Name::ease(float p) const {            \
    return curve(p);                           \
  }

// In and Out name each other and InOut names itself, so reversing twice leads back to the first
// class; keep both lines of a pair in step.
ZR_DEFINE_EASE(EaseSineIn, EaseSineOut, ease::sineIn)
ZR_DEFINE_EASE(EaseSineOut, EaseSineIn, ease::sineOut)
ZR_DEFINE_EASE(EaseSineInOut, EaseSineInOut, ease::sineInOut)
ZR_DEFINE_EASE(EaseBackIn, EaseBackOut, ease::backIn)
ZR_DEFINE_EASE(EaseBackOut, EaseBackIn, ease::backOut)
ZR_DEFINE_EASE(EaseBackInOut, EaseBackInOut, ease::backInOut)
ZR_DEFINE_EASE(EaseBounceIn, EaseBounceOut, ease::bounceIn)
ZR_DEFINE_EASE(EaseBounceOut, EaseBounceIn, ease::bounceOut)
ZR_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut, ease::bounceInOut)
#undef ZR_DEFINE_EASE

#define ZR_DEFINE_EASE_WITH(Name, Reverse, curve)           \
  Name* Name::create(ActionInterval* action, float value) { \
    return autoreleased(new Name(action, value));           \
  }                                                         \
  Name* Name::clone() const {                               \
    return create(cloneOf(inner_), param_);                 \
  }                                                         \
  ActionEase* Name::reverse() const {                       \
    return Reverse::create(reverseOf(inner_), param_);      \
  }                                                         \
  float Name::ease(float p) const {                         \
    return curve(p, param_);                                \
  }

ZR_DEFINE_EASE_WITH(EaseElasticIn, EaseElasticOut, ease::elasticIn)
ZR_DEFINE_EASE_WITH(EaseElasticOut, EaseElasticIn, ease::elasticOut)
ZR_DEFINE_EASE_WITH(EaseElasticInOut, EaseElasticInOut, ease::elasticInOut)
ZR_DEFINE_EASE_WITH(EaseIn, EaseOut, ease::powerIn)
ZR_DEFINE_EASE_WITH(EaseOut, EaseIn, ease::powerOut)
ZR_DEFINE_EASE_WITH(EaseInOut, EaseInOut, ease::powerInOut)
#undef ZR_DEFINE_EASE_WITH

}  // namespace zr
