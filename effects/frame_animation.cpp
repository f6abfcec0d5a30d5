/*
 * Turns a list of picture files into one action that shows them in list order, `delay` seconds
 * each.
 */
#include "effects/frame_animation.h"

#include "engine/core/animation.h"

zr::FiniteTimeAction* frameAnimation(const std::vector<std::string>& pictures, float delay) {
  auto* animation = zr::Animation::create();
  for (const auto& picture : pictures) animation->addSpriteFrameWithFile(picture);
  animation->setDelayPerUnit(delay);
  return zr::Animate::create(animation);
}
