#pragma once
// The spa's pictures the scene keeps a hand on. Every one is owned by the node tree
// (the face layer, the strip or the scene layer); these are plain pointers into it.
#include <array>

#include "spa/spa_layout.h"

namespace zr {
class Layer;
class Menu;
class MenuItemImage;
class ParticleSystem;
class RenderTexture;
class Sprite;
}  // namespace zr

// Children of the face layer.
struct SpaFaceNodes {
  zr::Layer* layer = nullptr;
  std::array<zr::Sprite*, 2> eyeWhite{}, redEye{}, eyeBall{};  // left, right
  zr::Sprite* face = nullptr;
  zr::Sprite* hairTowel = nullptr;
  zr::Sprite* belowEyes = nullptr;  // the dark circles
  zr::Sprite* eyelash = nullptr;
  zr::Sprite* eyebrow = nullptr;
  zr::Sprite* closedEyes = nullptr;
  std::array<zr::Sprite*, spa::kHairCount> leftHair{}, rightHair{};
  std::array<zr::Sprite*, spa::kFoamCount> foam{};
  std::array<zr::Sprite*, 3> mask{};
  std::array<zr::Sprite*, spa::kDropCount> drops{};
  zr::Sprite* soapDirt = nullptr;
  std::array<zr::Sprite*, 3> scrubDirt{};
  zr::Sprite* noseDirt = nullptr;
  std::array<zr::Sprite*, spa::kPimpleCount> mark{}, pimple{}, marker{};
  zr::Sprite* pimpleHit = nullptr;
  std::array<zr::Sprite*, 2> patchTarget{}, placedPatch{}, placedCucumber{};
  zr::RenderTexture* canvas = nullptr;  // the mask canvas
  zr::Sprite* placedStrip = nullptr;
};

// Children of the scene layer: what follows the finger, hit sprites and targets.
struct SpaHandNodes {
  zr::Sprite* soap = nullptr;
  zr::Sprite* shower = nullptr;
  zr::Sprite* showerHit = nullptr;
  zr::ParticleSystem* showerWater = nullptr;
  zr::Sprite* towelHit = nullptr;  // also the tweezers' hit sprite
  zr::Sprite* towel = nullptr;
  zr::Sprite* maskBrush = nullptr;
  zr::Sprite* bud = nullptr;
  zr::Sprite* patch = nullptr;
  std::array<zr::Sprite*, 2> browTarget{}, cucumberTarget{};
  zr::Sprite* cucumber = nullptr;
  zr::Sprite* eraser = nullptr;
  zr::Sprite* pimpleRemover = nullptr;
  zr::Sprite* tweezers = nullptr;
  zr::Sprite* steamer = nullptr;
  zr::ParticleSystem* steam = nullptr;
  zr::Sprite* strip = nullptr;
  zr::Sprite* stripTarget = nullptr;
  zr::Sprite* powderBrush = nullptr;
  zr::ParticleSystem* powder = nullptr;
  zr::ParticleSystem* bubbles = nullptr;
};

// The tool strip and its arrows. Arrays are numbered from 0: soap[1] is soap 2.
struct SpaStripNodes {
  zr::Layer* layer = nullptr;
  std::array<zr::Sprite*, 4> soap{};
  std::array<zr::Sprite*, 5> shower{};
  std::array<zr::Sprite*, 6> towel{};
  std::array<std::array<zr::Sprite*, 3>, 3> maskPot{};  // [mask][pot]
  zr::Sprite* pimpleRemover = nullptr;
  std::array<zr::Sprite*, 2> budBottle{};
  std::array<zr::Sprite*, 4> eyePatch{};
  zr::Sprite* tweezers = nullptr;
  std::array<zr::Sprite*, 4> cucumber{};
  zr::Sprite* steamer = nullptr;
  std::array<zr::Sprite*, 3> noseBox{}, powderBottle{};
  zr::Menu* arrows = nullptr;
  zr::MenuItemImage* leftArrow = nullptr;
  zr::MenuItemImage* rightArrow = nullptr;
};
