#pragma once
// The photo shoot's scenery: sky, garden, monument, its reflection, the lake's water,
// five birds and two clouds, each with its animation.
#include <array>

namespace zr {
class Node;
class Sprite;
}  // namespace zr

struct PhotoScenery {
  zr::Sprite* sky = nullptr;
  zr::Sprite* background = nullptr;
  zr::Sprite* monument = nullptr;
  zr::Sprite* reflection = nullptr;
  zr::Sprite* water = nullptr;
  std::array<zr::Sprite*, 5> birds{};
  std::array<zr::Sprite*, 2> clouds{};
};

// Adds the scenery to the photo layer and starts its animations.
PhotoScenery addPhotoScenery(zr::Node* layer);
