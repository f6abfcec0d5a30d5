#include "girl/dressed_figure.h"

#include <cstdio>

#include "engine/base/assert.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

namespace wardrobe {

namespace {

// One row per category, in the order of WardrobeCategory.
const std::array<WornItem, kWardrobeCategoryCount> kWorn = {{
    {kHair, "Dressop_Use_Hair%d.png", nullptr, &wornHair, &hairNoSet},
    {kNecklace, "Dressop_Use_Necles%d.png", nullptr, &wornNecklace, &necklaceNoSet},
    {kDress, "Dressop_Use_Dress%d.png", "Dressop_Use_Dressdef.png", &wornDress, nullptr},
    {kBracelet, "Dressop_Use_Breclet%d.png", nullptr, &wornBracelet, nullptr},
    {kShoes, "Dressop_Use_Shoes%d.png", "Dressop_Use_Shoesdef.png", &wornShoes, nullptr},
    {kBag, "Dressop_Use_Bag%d.png", nullptr, &wornBag, nullptr},
}};

}  // namespace

const WornItem& wornItem(int category) {
  ZR_ASSERT(category >= 1 && category <= kWardrobeCategoryCount, "a wardrobe category 1 to 6");
  const WornItem& row = kWorn[static_cast<size_t>(category - 1)];
  ZR_ASSERT(row.category == category, "the worn table is in category order");
  return row;
}

std::string numbered(const char* format, int n) {
  char name[96];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

int* chosenValue(int category) {
  if (category < 1 || category > kWardrobeCategoryCount) return nullptr;
  return wornItem(category).chosen;
}

int* makeupValue(int category) {
  if (category < 1 || category > kWardrobeCategoryCount) return nullptr;
  return wornItem(category).makeupChosen;
}

std::string wornPicture(int category, int n) {
  const WornItem& item = wornItem(category);
  if (n > 0) return numbered(item.wornFormat, n);
  return item.defaultWorn ? item.defaultWorn : "";
}

}  // namespace wardrobe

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
  sprite->setVisible(n > 0 || wornItem(id).defaultWorn != nullptr);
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
    return;
  }
  sprite->setTexture(file);
  sprite->setVisible(true);
}
