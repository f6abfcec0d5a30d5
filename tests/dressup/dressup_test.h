#pragma once
// The dress-up's test fixture: the real game on the headless engine, every picture
// required, and a player that taps at screen points as a child would: the category
// buttons, the arrows and the thumbnails where they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dressup/dressup_view.h"
#include "dressup/wardrobe.h"
#include "engine/core/sprite.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

class DressupTest : public GameTest {
 protected:
  // Opens the dress-up and waits until its touches are on (2.1 s) and its panel is in.
  Dressup_View* open() {
    enter();
    engine().advance(2.3);
    return view_;
  }
  // Opens it without waiting.
  Dressup_View* enter() {
    view_ = start<Dressup_View>();
    return view_;
  }
  Dressup_View* view() const { return view_; }

  // --- Where things show ------------------------------------------------------------------
  // The screen point of a point of the dress-up layer (squeezed to 0.85 of its height).
  static zr::Vec2 onScreen(zr::Vec2 layerPoint) {
    return {layerPoint.x, 512 + 0.85f * (layerPoint.y - 512)};
  }
  // Where thumbnail k of a category shows while its panel is open.
  zr::Vec2 thumbOnScreen(int category, int k) const {
    zr::Sprite* panel = view_->controls().panel(category);
    const zr::Vec2 inPanel = wardrobe::slotOf(wardrobe::category(category), k);
    return onScreen(panel->getNodeToParentTransform().apply(inPanel));
  }
  static zr::Vec2 buttonOnScreen(int category) {
    return onScreen(wardrobe::kButtonHomes[static_cast<size_t>(category - 1)] + zr::Vec2(20, 0));
  }
  static zr::Vec2 upOnScreen() { return onScreen(wardrobe::kUpShown); }
  static zr::Vec2 downOnScreen() { return onScreen(wardrobe::kDownShown); }

  // --- Playing ----------------------------------------------------------------------------
  // Opens a category and waits for its panel.
  void openCategory(int category) {
    engine().tap(buttonOnScreen(category));
    engine().advance(0.8);
  }
  // Taps a thumbnail of the open category and waits for the item to be on.
  void pick(int k) {
    engine().tap(thumbOnScreen(view_->controls().current(), k));
    engine().advance(0.6);
  }
  void pageDown() {
    engine().tap(downOnScreen());
    engine().advance(2.1);
  }
  void pageUp() {
    engine().tap(upOnScreen());
    engine().advance(2.1);
  }
  // Goes to the page of item k and picks it.
  void pickItem(int category, int k) {
    if (view_->controls().current() != category) openCategory(category);
    const int page = wardrobe::pageOf(wardrobe::category(category), k);
    for (int turns = 0; view_->controls().page() != page; ++turns) {
      if (turns == 10) {
        ADD_FAILURE() << "the panel did not reach page " << page;
        return;
      }
      if (view_->controls().page() < page)
        pageDown();
      else
        pageUp();
    }
    pick(k);
  }

  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  // Thumbnails of a category shown now (horizontal scale above 0), in order.
  std::vector<int> shownThumbs(int category) {
    std::vector<int> out;
    for (int k = 1; k <= wardrobe::category(category).count; ++k)
      if (view_->controls().thumb(category, k)->getScaleX() > 0) out.push_back(k);
    return out;
  }

  // Saves the frame as <ZARIMO_DRESSUP_SHOTS>/<name>.png when that folder is given.
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("ZARIMO_DRESSUP_SHOTS");
    if (dir && *dir) engine().saveFrame(std::string(dir) + "/" + name + ".png");
  }

 private:
  Dressup_View* view_ = nullptr;
};
