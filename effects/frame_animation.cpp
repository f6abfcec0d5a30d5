#include "effects/frame_animation.h"

#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"

zr::FiniteTimeAction* frameAnimation(const std::vector<std::string>& pictures, float delay) {
  std::vector<zr::FiniteTimeAction*> steps;
  for (const auto& picture : pictures) {
    steps.push_back(zr::SetPicture::create(picture));
    steps.push_back(zr::DelayTime::create(delay));
  }
  if (steps.empty()) steps.push_back(zr::DelayTime::create(0));
  return zr::Sequence::create(steps);
}
