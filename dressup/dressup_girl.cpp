// The dress-up girl from the game state.
#include "dressup/dressup_model.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/design_scale.h"
#include "shell/game_state.h"

using namespace wardrobe;

namespace {

zr::Sprite* addHidden(zr::Node* parent, const std::string& file, zr::Vec2 at, int z) {
  zr::Sprite* sprite = addScaledPicture(parent, file, at, z);
  sprite->setVisible(false);
  return sprite;
}

// Parking place for copies that have no home of their own: a flight sets the position from the
// finger before it shows the copy.
constexpr zr::Vec2 kAway{10000, 10000};
constexpr float kHairTurn = 3.0f;

}  // namespace

void buildDressedGirl(DressupModel& m, zr::Node* layer) {
  // The dress-up's hair and necklace follow the make-up's.
  if (hairNoSet != 0) wornHair = hairNoSet;
  // Unlike the hair above, zero is copied too, so a girl without a make-up necklace loses the one
  // worn here before.
  wornNecklace = necklaceNoSet;

  m.body = zr::Layer::create();
  layer->addChild(m.body, 1);
  m.figure = addDressedFigure(m.body);

  DressupModel::Slot& hair = m.slot(kHair);
  hair.worn = addScaledPicture(
      layer, wornHair ? numbered("Dressop_Use_Hair%d.png", wornHair) : "Dressop_Use_Hair1.png",
      {359, wornHair == 7 || wornHair == 8 ? 787.5f : 789.0f}, 210);
  hair.worn->setRotation(kHairTurn);
  // Shown by the make-up's number, not by wornHair, which may still hold an older choice. The
  // small face below gets the opposite test.
  hair.worn->setVisible(hairNoSet != 0);
  hair.copy = addHidden(layer, "Dressop_Use_Hair1.png", kAway, 210);
  hair.copy->setScale(meanScale() * 0.25f);

  DressupModel::Slot& necklace = m.slot(kNecklace);
  // Stays hidden for good: it marks where the flying copy lands, and the necklace that is seen
  // belongs to the small face.
  necklace.worn = addHidden(layer, "Dressop_Use_Necles1.png", kNecklaceAt, 20);
  necklace.copy = addHidden(layer, "Dressop_Use_Necles1.png", kNecklaceAt, 20);
  necklace.worn2 = addHidden(m.body, "Dressop_Use_Earing1.png", kEarringsAt, 7);
  necklace.copy2 = addHidden(m.body, "Dressop_Use_Earing1.png", kEarringsAt, 7);

  // The slots share the figure's sprites, so a change through a slot is a change to the figure.
  m.slot(kShoes).worn = m.figure.shoes;
  m.slot(kShoes).copy = addHidden(m.body, "Dressop_Use_Shoesdef.png", kAway, 5);
  m.slot(kDress).worn = m.figure.dress;
  m.slot(kDress).copy = addHidden(m.body, "Dressop_Use_Dressdef.png", kAway, 6);
  m.slot(kDress).copy->setScale(meanScale() * 0.25f);
  m.slot(kBracelet).worn = m.figure.bracelet;
  m.slot(kBracelet).copy = addHidden(m.body, "Dressop_Use_Breclet2.png", kAway, 7);
  m.slot(kBag).worn = m.figure.bag;
  m.slot(kBag).copy = addHidden(m.body, "Dressop_Panel_Bag1.png", kAway, 7);

  // An item already worn must come off at its first tap. With a saved 3, wornNumber is 3 and
  // removes is true, so tapping thumbnail 3 removes it, while tapping 5 puts 5 on.
  for (int c = 1; c <= kCategoryCount; ++c) {
    const int value = *chosenValue(c);
    if (value == 0) continue;
    m.slot(c).wornNumber = value;
    m.slot(c).removes = true;
  }

  m.face = addSmallFace(layer, 20, kFaceAt, kFaceScale, hairNoSet == 0);
}
