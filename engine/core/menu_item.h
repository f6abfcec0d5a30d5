#pragma once
// Menu items: tappable children of a Menu. An item has a tag (Node::setTag), a call-back
// that runs with the item when a tap on it ends, and can be enabled or disabled.
// MenuItemImage shows a normal picture, and its selected picture while the finger is on
// it (and a disabled picture when it has one and is disabled).
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/node.h"

namespace zr {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* item)>;

// A member function of `target` taking the item (as MenuItem*, Node*, Ref* or the item's
// own class) as a menu call-back.
template <class T, class Arg>
MenuCallback menuCallback(T* target, void (T::*fn)(Arg*)) {
  return [target, fn](MenuItem* item) { (target->*fn)(static_cast<Arg*>(item)); };
}

class MenuItem : public Node {
 public:
  static MenuItem* create(MenuCallback callback = nullptr);

  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
  // Runs the call-back with this item, if enabled.
  virtual void activate();
  // The finger came onto the item / left it.
  virtual void selected();
  virtual void unselected();
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

 protected:
  MenuItem();

 private:
  MenuCallback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

// An item shown by nodes (normally sprites): normal, selected and disabled images.
class MenuItemSprite : public MenuItem {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback = nullptr);
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled,
                                MenuCallback callback);

  // The item's content size follows its normal image.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_; }
  Node* getSelectedImage() const { return selectedImage_; }
  Node* getDisabledImage() const { return disabled_; }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  // The images are the item's picture: opacity and colour go to them as well.
  void setOpacity(uint8_t opacity) override;
  void setColor(Color3B color) override;

 protected:
  MenuItemSprite() = default;
  void replaceImage(Node*& slot, Node* image);
  void updateImagesVisibility();

 private:
  // Children of the item (owned by the tree).
  Node* normal_ = nullptr;
  Node* selectedImage_ = nullptr;
  Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
 public:
  // `selected` may be "" for none (the normal picture stays while pressed).
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               MenuCallback callback = nullptr);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, MenuCallback callback);
  template <class T, class Arg>
  static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                               void (T::*fn)(Arg*)) {
    return create(normal, selected, menuCallback(target, fn));
  }

  // Swap a picture by file name (the normal one also sets the item's size).
  void setNormalImage(const std::string& file);
  void setSelectedImage(const std::string& file);
  void setDisabledImage(const std::string& file);
  using MenuItemSprite::setDisabledImage;
  using MenuItemSprite::setNormalImage;
  using MenuItemSprite::setSelectedImage;

 protected:
  MenuItemImage() = default;
};

}  // namespace zr
