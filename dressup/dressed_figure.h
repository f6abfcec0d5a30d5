#pragma once
// The girl's body as the dress-up choices in the game state have her: body, shoes,
// dress, bracelet and bag. The dress-up builds her with it, and the photo shoot builds
// her again the same way from the same values.
#include <string>

#include "engine/base/geometry.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

// A sprite of the picture at design point `at` in `parent` at z, scaled by posX and posY:
// how the dress-up and the photo shoot place their pictures.
zr::Sprite* addScaledPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z = 0);

struct DressedFigure {
  zr::Sprite* body = nullptr;
  zr::Sprite* shoes = nullptr;
  zr::Sprite* dress = nullptr;
  zr::Sprite* bracelet = nullptr;  // hidden when wornBracelet is 0
  zr::Sprite* bag = nullptr;       // hidden when wornBag is 0
};

// Adds the figure's pictures to `layer` (z 5 body and shoes, 6 dress, 7 bracelet and bag).
DressedFigure addDressedFigure(zr::Node* layer);

// Shows item n of a body category (dress, bracelet, shoes, bag) on its sprite; n = 0
// takes it off: the default dress or shoes, or nothing for a bracelet or bag.
void wearOnFigure(zr::Sprite* sprite, int category, int n);
