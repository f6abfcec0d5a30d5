/*
 * Implements the tappable items a menu drives: a plain one with a call-back, one that shows one of
 * up to three child nodes, and one that builds those children from image files. The selected and
 * enabled flags live in the base class; the image variant overrides their setters to update the
 * flag first and then choose again which child is visible. Opacity and colour set on the item are
 * passed on to its images, since they are separate nodes.
 */
#include "engine/core/menu_item.h"

#include "engine/core/sprite.h"

namespace zr {

// --- MenuItem --------------------------------------------------------------------------

MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
}

MenuItem* MenuItem::create(MenuCallback callback) {
  MenuItem* item = autoreleased(new MenuItem());
  item->setCallback(std::move(callback));
  return item;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The call-back may replace itself (or free the menu): run a copy on a kept item.
  MenuCallback cb = callback_;
  retain();
  cb(this);
  release();
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

// --- MenuItemSprite --------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       MenuCallback callback) {
  MenuItemSprite* item = autoreleased(new MenuItemSprite());
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setDisabledImage(disabled);
  item->setCallback(std::move(callback));
  return item;
}

// Swaps one image slot and keeps it in step with the child list: the slot is a plain pointer, and
// the node in it is a child of this item. Passing the node already in the slot changes nothing,
// and null just empties it.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot == image) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // Anchoring at the corner puts the image's bottom-left on the item's own, so images of
    // different sizes line up there.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    // The item's current opacity and colour overwrite the image's own, so an image added late
    // matches the others.
    image->setOpacity(getOpacity());
    image->setColor(getColor());
    addChild(image);
  }
  updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // The normal image alone sets the item's size, and so the box the menu hit-tests. A larger
  // selected image does not widen the tap area, and a null normal image leaves the size at zero.
  setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image);
}

// At most one image is visible. A disabled item without a disabled image falls back to the normal
// one, even if it is still marked selected, and an enabled selected item does the same when it has
// no selected image.
void MenuItemSprite::updateImagesVisibility() {
  Node* shown = normal_;
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selectedImage_) {
    shown = selectedImage_;
  }
  for (Node* n : {normal_, selectedImage_, disabled_}) {
    if (n) n->setVisible(n == shown);
  }
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t opacity) {
  MenuItem::setOpacity(opacity);
  for (Node* n : {normal_, selectedImage_, disabled_}) {
    if (n) n->setOpacity(opacity);
  }
}

void MenuItemSprite::setColor(Color3B color) {
  MenuItem::setColor(color);
  for (Node* n : {normal_, selectedImage_, disabled_}) {
    if (n) n->setColor(color);
  }
}

// --- MenuItemImage ---------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     MenuCallback callback) {
  return create(normal, selected, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
  MenuItemImage* item = autoreleased(new MenuItemImage());
  item->setNormalImage(normal);
  // An empty name leaves the slot null, so the normal image is shown for that state.
  if (!selected.empty()) item->setSelectedImage(selected);
  if (!disabled.empty()) item->setDisabledImage(disabled);
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemImage::setNormalImage(const std::string& file) {
  setNormalImage(Sprite::create(file));
}

void MenuItemImage::setSelectedImage(const std::string& file) {
  setSelectedImage(Sprite::create(file));
}

void MenuItemImage::setDisabledImage(const std::string& file) {
  setDisabledImage(Sprite::create(file));
}

}  // namespace zr
