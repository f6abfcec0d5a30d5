#pragma once
// The wardrobe's controls: six category buttons down the left edge, one tall panel per
// category at the right edge (only the open one on screen) holding that category's
// thumbnails, one page at a time, and the up and down buttons that turn the pages.
//
// The controls are children of the dress-up layer; this object keeps the pointers and
// the paging state and does their animations. Which tap does what is decided by the
// dress-up scene (dressup_view.cpp), which asks the hit tests here.
#include <array>
#include <vector>

#include "dressup/wardrobe.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

class WardrobeControls {
 public:
  // Creates the buttons, panels, up and down buttons and every thumbnail under `layer`.
  void build(zr::Node* layer);
  // The entry at set-up: button 1 out, the others slide in, panel 1 after 0.7 s.
  void entryEffect();
  // Makes `category` current and switches the panels to it; every category back to its
  // first page, the page counter to 0, down enabled and up disabled.
  void switchTo(int category);
  // Turn a page of the current category.
  void pageDown();
  void pageUp();

  int current() const { return current_; }
  int page() const { return page_; }

  // Hit tests (points in the dress-up layer's space).
  // The up or down button, if the point is on it, it runs no action and it is enabled.
  bool upAccepts(zr::Vec2 p) const;
  bool downAccepts(zr::Vec2 p) const;
  // The category button under the point that may be tapped now (0: none): not the
  // current one, and neither it nor its panel runs an action.
  int switchableButtonAt(zr::Vec2 p) const;
  // The thumbnail of `category` under the point on a shown page (0: none).
  int shownThumbAt(int category, zr::Vec2 p) const;
  // The thumbnail's picture height passes its category's bound.
  bool meetsHeightBound(int category, int k) const;
  // The 2 s busy delay and the bounce of a tapped up or down button.
  void pressUpDown(zr::Node* button);

  zr::Sprite* button(int category) const { return buttons_[index(category)]; }
  zr::Sprite* panel(int category) const { return panels_[index(category)]; }
  zr::Sprite* thumb(int category, int k) const {
    return thumbs_[index(category)][static_cast<size_t>(k - 1)];
  }
  zr::Sprite* up() const { return up_; }
  zr::Sprite* down() const { return down_; }

 private:
  static size_t index(int category) { return static_cast<size_t>(category - 1); }
  void showFirstPages();
  void hideThumbs(int category);
  void growPage(int category, int page);

  std::array<zr::Sprite*, wardrobe::kCategoryCount> buttons_{}, panels_{};
  std::array<std::vector<zr::Sprite*>, wardrobe::kCategoryCount> thumbs_;
  zr::Sprite* up_ = nullptr;
  zr::Sprite* down_ = nullptr;
  int current_ = 1;
  int page_ = 0;  // 0-based page of the current category
};
