#pragma once
// The salon's tool panel: the twelve panel tools with their shadows, the twelve colour
// bottles with caps and shadows, and the two arrows that page through the six stages.
#include <array>

#include "hair/hair_layout.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

namespace hair {

class HairPanel {
 public:
  void buildArrows(zr::Node* layer);
  // Tool shadows, then the tools (only the first stage's visible).
  void buildTools(zr::Node* layer);
  // Bottle shadows, then bottle and cap by bottle, then the bottles' tints; all hidden.
  void buildBottles(zr::Node* layer);

  // Every item stopped and back at its place, upright, anchored at its centre (the
  // shower keeps its anchor), each shadow under its item.
  void putBack();
  // A shadow shows under each visible item that is not moving.
  void checkShadow();
  // Shows the stage's items and hides the others'.
  void showStage(int stage);
  // The item wiggles and lifts as the selected one; a tapped item stands upright at once
  // (a tapped bottle does not lift).
  void selectTool(int k, bool tapped);
  void selectBottle(int b, bool tapped);
  // Scales down and back, as a pressed button.
  static void bounce(zr::Sprite* arrow);

  zr::Sprite* tool(int k) const { return tools_[k - 1]; }
  zr::Sprite* toolShadow(int k) const { return toolShadows_[k - 1]; }
  zr::Sprite* bottle(int b) const { return bottles_[b - 1]; }
  zr::Sprite* cap(int b) const { return caps_[b - 1]; }
  zr::Sprite* bottleShadow(int b) const { return bottleShadows_[b - 1]; }
  zr::Sprite* leftArrow() const { return left_; }
  zr::Sprite* rightArrow() const { return right_; }

 private:
  std::array<zr::Sprite*, kPanelToolCount> tools_{}, toolShadows_{};
  std::array<zr::Sprite*, kBottleCount> bottles_{}, caps_{}, bottleShadows_{};
  zr::Sprite* left_ = nullptr;
  zr::Sprite* right_ = nullptr;
};

}  // namespace hair
