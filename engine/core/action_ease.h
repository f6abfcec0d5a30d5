/*
 * Lets an action keep even time while the action it wraps sees a curved progress. ActionEase owns
 * the wrapped action and passes on start, update and stop; a concrete class adds its curve in
 * ease() and typed create, clone and reverse. The declaring macros here are matched by defining
 * macros in action_ease.cpp, so a class added here needs its line there too.
 */
#pragma once
// Eased actions: run an interval action with its progress passed through a curve of
// ease.h. EaseBackInOut::create(Sequence::create(ScaleTo..., ScaleTo..., nullptr)).
#include "engine/core/action.h"

namespace zr {

// The duration is read from the inner action once, at construction; a later setDuration() on the
// inner action does not change this one.
class ActionEase : public ActionInterval {
 public:
  ~ActionEase() override;
  ActionInterval* getInnerAction() const { return inner_; }

  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;

 protected:
  explicit ActionEase(ActionInterval* inner);
  // The final update passes on ease(1), so a curve must give 1 there for the inner action to land
  // on its end values. Results outside 0..1 are handed on unclamped.
  virtual float ease(float p) const = 0;

  // May be null: the eased action then has duration 0 and does nothing to the node.
  ActionInterval* inner_ = nullptr;  // retained

 private:
  // True from start to stop, so stopping an action that was not started, or stopping it twice,
  // does not reach the inner one.
  bool innerRunning_ = false;
};

// The constructor is protected, so callers go through create(), which autoreleases. reverse()
// returns the base type because the opposite curve is usually a different class.
#define ZR_DECLARE_EASE(Name)                                   \
  class Name : public ActionEase {                              \
   public:                                                      \
    static Name* create(ActionInterval* action);                \
    Name* clone() const override;                               \
    ActionEase* reverse() const override;                       \
                                                                \
   protected:                                                   \
    explicit Name(ActionInterval* inner) : ActionEase(inner) {} \
    float ease(float p) const override;                         \
  };

ZR_DECLARE_EASE(EaseSineIn)
ZR_DECLARE_EASE(EaseSineOut)
ZR_DECLARE_EASE(EaseSineInOut)
ZR_DECLARE_EASE(EaseBackIn)
ZR_DECLARE_EASE(EaseBackOut)
ZR_DECLARE_EASE(EaseBackInOut)
ZR_DECLARE_EASE(EaseBounceIn)
ZR_DECLARE_EASE(EaseBounceOut)
ZR_DECLARE_EASE(EaseBounceInOut)
#undef ZR_DECLARE_EASE

// Curves with a parameter: the elastic period (0.3 by default) or the power rate.
#define ZR_DECLARE_EASE_WITH(Name, param, fallback)                                \
  class Name : public ActionEase {                                                 \
   public:                                                                         \
    static Name* create(ActionInterval* action, float param = fallback);           \
    Name* clone() const override;                                                  \
    ActionEase* reverse() const override;                                          \
                                                                                   \
   protected:                                                                      \
    Name(ActionInterval* inner, float value) : ActionEase(inner), param_(value) {} \
    float ease(float p) const override;                                            \
    float param_;                                                                  \
  };

ZR_DECLARE_EASE_WITH(EaseElasticIn, period, 0.3f)
ZR_DECLARE_EASE_WITH(EaseElasticOut, period, 0.3f)
ZR_DECLARE_EASE_WITH(EaseElasticInOut, period, 0.3f)
ZR_DECLARE_EASE_WITH(EaseIn, rate, 2.0f)
ZR_DECLARE_EASE_WITH(EaseOut, rate, 2.0f)
ZR_DECLARE_EASE_WITH(EaseInOut, rate, 2.0f)
#undef ZR_DECLARE_EASE_WITH

}  // namespace zr
