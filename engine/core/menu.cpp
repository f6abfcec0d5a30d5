/*
 * Turns a touch into the selection and activation of a menu item. A touch that begins on an item
 * starts tracking, moves reselect whatever lies under the finger, and the end or a cancel clears
 * both the tracking flag and the selection. Every selection change while the menu lives goes
 * through select(), which pairs the items' selected() and unselected() calls and holds a reference
 * to the current one.
 */
#include "engine/core/menu.h"

#include <algorithm>

#include "engine/core/director.h"

namespace zr {

Menu::Menu() {
  setContentSize({Director::kDesignWidth, Director::kDesignHeight});
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
}

Menu::~Menu() {
  assignRetained(selected_, static_cast<MenuItem*>(nullptr));
}

Menu* Menu::create() {
  return autoreleased(new Menu());
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  Menu* menu = create();
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return menu;
}

std::vector<MenuItem*> Menu::items() const {
  std::vector<MenuItem*> out;
  for (Node* child : getChildren()) {
    if (auto* item = dynamic_cast<MenuItem*>(child)) out.push_back(item);
  }
  return out;
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  auto all = items();
  // Starting at minus one padding cancels the extra one the loop adds. Two items 100 wide with
  // padding 5 give 205, so x starts at -102.5 and the centres land at -52.5 and 52.5.
  float width = -padding;
  for (MenuItem* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
  float x = -width / 2;
  for (MenuItem* item : all) {
    float w = item->getContentSize().width * item->getScaleX();
    item->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
  auto all = items();
  float height = -padding;
  for (MenuItem* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
  float y = height / 2;
  for (MenuItem* item : all) {
    float h = item->getContentSize().height * item->getScaleY();
    item->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

bool Menu::canTakeTouches() const {
  if (!isRunning() || !enabled_) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  // Bounding boxes are compared in the menu's space, so the point is converted once here.
  Vec2 p = convertToNodeSpace(worldPoint);
  auto all = items();
  // The item drawn on top wins where items overlap.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    MenuItem* item = *it;
    if (item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(p)) return item;
  }
  return nullptr;
}

void Menu::select(MenuItem* item) {
  if (item == selected_) return;
  if (selected_) selected_->unselected();
  assignRetained(selected_, item);
  if (selected_) selected_->selected();
}

bool Menu::touchBegan(Touch* touch) {
  if (tracking_ || !canTakeTouches()) return false;
  MenuItem* item = itemAt(touch->getLocation());
  if (!item) return false;
  tracking_ = true;
  select(item);
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (!tracking_) return;
  // Sliding off every item clears the selection but keeps tracking, so sliding back selects again.
  select(canTakeTouches() ? itemAt(touch->getLocation()) : nullptr);
}

void Menu::touchEnded(Touch* touch) {
  if (!tracking_) return;
  tracking_ = false;
  MenuItem* item = canTakeTouches() ? itemAt(touch->getLocation()) : nullptr;
  // Lifting over an item other than the selected one activates nothing.
  if (item != selected_) item = nullptr;
  MenuItem* held = selected_;
  // select(nullptr) drops the menu's own reference, so this one keeps the item alive through
  // activate(). The call-back runs last, once the menu's state is reset, because it may free the
  // menu; nothing after it touches a member.
  if (held) held->retain();
  select(nullptr);
  if (item && item->getParent() == this) item->activate();
  if (held) held->release();
}

void Menu::touchCancelled(Touch*) {
  tracking_ = false;
  select(nullptr);
}

void Menu::onExit() {
  tracking_ = false;
  select(nullptr);
  Node::onExit();
}

}  // namespace zr
