#pragma once
// Actions that change a node over a duration. Each reads its start value when it starts;
// at progress 1 it sets its end value exactly.
#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/core/action.h"

namespace zr {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, Vec2 position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
  Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, Vec2 delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
  Vec2 delta_, start_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float sx, float sy);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

// Multiplies the scale it finds by the factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float fx, float fy);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, fx, fy), fx_(fx), fy_(fy) {}
  float fx_, fy_;
};

// Turns to an angle (degrees clockwise) the shortest way: the difference is brought into
// -180..180; at the end the rotation is the angle asked for.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  RotateTo(float duration, float end) : ActionInterval(duration), end_(end) {}
  float end_, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  RotateBy(float duration, float delta) : ActionInterval(duration), delta_(delta) {}
  float delta_, start_ = 0;
};

// Jumps along a straight path: at progress q within one jump the node stands
// 4 h q (1 - q) above the path.
class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  Vec2 delta_, start_;
  float height_;
  int jumps_;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, Vec2 position, float height, int jumps);
  JumpTo* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  JumpTo(float duration, Vec2 end, float height, int jumps)
      : JumpBy(duration, {}, height, jumps), end_(end) {}
  Vec2 end_;
};

// From the opacity it finds to the one asked for (values are rounded and kept in 0..255).
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  FadeTo(float duration, uint8_t end) : ActionInterval(duration), end_(end) {}
  uint8_t end_, start_ = 255;
};

// To opacity 255, from the opacity the node has when it starts.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;

 protected:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To opacity 0, from the opacity the node has when it starts.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;

 protected:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;

 protected:
  TintTo(float duration, int r, int g, int b) : ActionInterval(duration), end_{r, g, b} {}
  int end_[3];
  int start_[3] = {255, 255, 255};
};

// Adds signed amounts to the colour it finds (each channel kept in 0..255).
class TintBy : public TintTo {
 public:
  static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
  TintBy* clone() const override;
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  TintBy(float duration, int dr, int dg, int db)
      : TintTo(duration, dr, dg, db), delta_{dr, dg, db} {}
  int delta_[3];
};

// Blinks `times` times in the duration: visible while fmod(p, 1/n) > 1/(2n). When it
// stops (at its end or interrupted) it restores the visibility it found.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  Blink* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float p) override;
  void stop() override;

 protected:
  Blink(float duration, int times) : ActionInterval(duration), times_(times) {}
  int times_;
  bool originalVisible_ = true;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;

 protected:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace zr
