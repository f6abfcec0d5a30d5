#pragma once
// The hint hand: a transparent full-screen layer with a pointing hand that slides from
// a tool to its target, vanishes, and starts again, until the player takes the tool.
#include "engine/core/layer.h"

namespace zr {
class Sprite;
}

class HintAnimation : public zr::Layer {
 public:
  ZR_CREATE_FUNC(HintAnimation)
  ~HintAnimation() override;
  bool init() override;

  // After `delay`, slides the hand from (x1, y1) to (x2, y2) (design points; the hand's
  // picture is drawn 50 points to their right) in `seconds`, hides it, puts it back and
  // shows it again 0.2 s later, `repeat` times (2147483647: for the life of the scene).
  // A new hint replaces a running one.
  void oneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                           int seconds);
  // Stops the hand at once and keeps it invisible until the next hint.
  void hideHint();

  zr::Sprite* hand() const { return hand_; }

  void onTouchesBegan(const zr::TouchList& touches) override;
  void onTouchesMoved(const zr::TouchList& touches) override;
  void onTouchesEnded(const zr::TouchList& touches) override;

  static constexpr const char* kHandPicture = "Indication_Hand.png";
  static constexpr const char* kRingPicture = "Indication.png";
  // How far right of the pointed-at point the hand's picture sits, in design points.
  static constexpr float kHandOffsetX = 50;

 private:
  void recordTouch(const zr::TouchList& touches);

  zr::Sprite* hand_ = nullptr;
  zr::Sprite* ring_ = nullptr;
  zr::Vec2 lastTouch_;
};
