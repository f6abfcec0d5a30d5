#pragma once
// The small copy of the make-up face that the dress-up and the photo shoot put on the
// girl: the make-up's own pictures (the saved painted ones included) in a layer of the
// design size scaled about its centre. Its eyes and blink run on face_behaviour.h.
#include <array>

#include "engine/base/geometry.h"
#include "girl/face_behaviour.h"

namespace zr {
class Layer;
class Node;
class Sprite;
}  // namespace zr

struct SmallFace {
  zr::Layer* layer = nullptr;
  GirlEyes eyes;
  zr::Sprite* eyelash = nullptr;
  zr::Sprite* closedEyes = nullptr;
  zr::Sprite* hair = nullptr;  // the make-up's hair, shown when no dress-up hair is worn
  zr::Sprite* necklace = nullptr;
  zr::Sprite* earrings = nullptr;  // in overHair
  zr::Sprite* lips = nullptr;
  // The earrings' layer: placed and scaled as `layer`, drawn above the dress-up hair.
  zr::Layer* overHair = nullptr;
};

// Above the dress-up hair (z 210 beside the face layer).
inline constexpr int kOverHairZ = 211;

// Builds the face from the game state under `parent` at z, placed at `at` and scaled by
// `scale`; the make-up hair shows only when `showMakeupHair`.
SmallFace addSmallFace(zr::Node* parent, int z, zr::Vec2 at, float scale, bool showMakeupHair);
