#pragma once
// Menus: nodes of tappable items that take touches before any layer.
//
// A menu takes a touch that begins on one of its items when the menu, all its ancestors
// and the item are visible and the menu and the item are enabled; it then swallows the
// touch (no layer sees its began, moved or ended). The item under the finger is
// selected; when the touch ends the selected item is activated (its call-back runs with
// the item); on cancel it is not. Items are hit-tested by their bounding boxes in the
// menu's space (opacity does not matter). Among several menus the one drawn on top is
// asked first. A menu tracks one touch at a time.
//
// Like a layer, a menu has the full design size and its position names its bottom-left
// corner; at (0, 0) the menu's space is its parent's.
#include <cstddef>
#include <vector>

#include "engine/core/menu_item.h"
#include "engine/core/node.h"
#include "engine/core/touch.h"

namespace zr {

class Menu : public Node {
 public:
  static Menu* create();
  // Menu::create(item1, item2, nullptr) (the trailing null is optional).
  template <class... Items>
  static Menu* create(MenuItem* first, Items... rest) {
    std::vector<MenuItem*> items{first};
    (appendItem(items, rest), ...);
    return createWithArray(items);
  }
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  ~Menu() override;

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The item under the tracked finger, or null.
  MenuItem* getSelectedItem() const { return selected_; }

  // Lays the items out in a row centred on the menu's origin, `padding` apart
  // (default 5); items keep their own y of 0.
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);
  // A column centred on the origin, first item on top.
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);

  void onExit() override;

 protected:
  Menu();

 private:
  friend class Director;
  static constexpr float kDefaultPadding = 5;
  static void appendItem(std::vector<MenuItem*>& items, MenuItem* item) {
    if (item) items.push_back(item);
  }
  static void appendItem(std::vector<MenuItem*>&, std::nullptr_t) {}

  std::vector<MenuItem*> items() const;
  bool canTakeTouches() const;
  MenuItem* itemAt(Vec2 worldPoint) const;
  void select(MenuItem* item);
  // Director's touch delivery.
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled(Touch* touch);

  bool enabled_ = true;
  bool tracking_ = false;
  MenuItem* selected_ = nullptr;  // retained
};

}  // namespace zr
