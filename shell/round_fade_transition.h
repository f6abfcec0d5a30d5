#pragma once
// The one scene transition of the game: a mask picture, opaque around a transparent
// circle, starts 17 times its size over the screen, shrinks to its own size in half the
// duration (closing a circle over the old screen), the scenes swap, and it grows back to
// 17 times in the other half (opening the circle on the new screen).
#include "engine/core/transition.h"

class RoundFadeTransition : public zr::TransitionScene {
 public:
  static constexpr int kMaskTag = static_cast<int>(0xFADEFADE);
  static constexpr int kMaskZOrder = 2;
  static constexpr float kOpenScale = 17.0f;
  static constexpr const char* kMaskPicture = "RoundFadeTransition_Mask.png";

  static RoundFadeTransition* create(float duration, zr::Scene* scene);
  // The colour is kept but not drawn: the mask picture carries the look.
  static RoundFadeTransition* create(float duration, zr::Scene* scene, zr::Color3B color);

  void onEnter() override;
  void onExit() override;

  zr::Color3B getColor() const { return color_; }

 private:
  RoundFadeTransition() = default;

  zr::Color3B color_{0, 0, 0};
};
