/*
 * Creates the sprites of the girl's body from the worn numbers in the game state and later changes
 * one of them when its number changes. An empty name from wornPicture means there is no picture to
 * show, which the two paths handle differently: building falls back to item 1, since a sprite
 * needs some picture, while wearing just hides the sprite. Later changes reuse these sprites, so
 * other code can keep their pointers.
 */
#include "dressup/dressed_figure.h"

#include "dressup/wardrobe.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

using namespace wardrobe;

zr::Sprite* addScaledPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(posX(), posY());
  sprite->setPosition(designPoint(at.x, at.y));
  parent->addChild(sprite, z);
  return sprite;
}

namespace {

// A bracelet or bag not worn keeps item 1's picture, hidden (there is no picture 0).
zr::Sprite* addWorn(zr::Node* layer, int id, int n, zr::Vec2 at, int z) {
  std::string file = wornPicture(id, n);
  if (file.empty()) file = wornPicture(id, 1);
  zr::Sprite* sprite = addScaledPicture(layer, file, at, z);
  sprite->setVisible(n > 0 || category(id).defaultWorn != nullptr);
  return sprite;
}

}  // namespace

DressedFigure addDressedFigure(zr::Node* layer) {
  DressedFigure f;
  f.body = addScaledPicture(layer, numbered("Dressup_body%d.png", 1), kBodyAt, 5);
  f.shoes = addWorn(layer, kShoes, wornShoes, kShoesAt, 5);
  f.dress = addWorn(layer, kDress, wornDress, kDressAt, 6);
  f.bracelet = addWorn(layer, kBracelet, wornBracelet, kBraceletAt, 7);
  f.bag = addWorn(layer, kBag, wornBag, kBagAt, 7);
  return f;
}

void wearOnFigure(zr::Sprite* sprite, int id, int n) {
  const std::string file = wornPicture(id, n);
  if (file.empty()) {
    sprite->setVisible(false);
    // The old texture stays on the hidden sprite; the next item with a picture replaces it before
    // the sprite is shown.
    return;
  }
  sprite->setTexture(file);
  sprite->setVisible(true);
}
