#pragma once
// The girl's body as the dress-up choices in the game state have her: body, shoes, dress,
// bracelet and bag, with the hair and necklace the dress-up puts over them. The dress-up
// builds her with it, and the photo shoot builds her again the same way from the same
// values. Here too: the wardrobe's categories, the picture each worn item shows, the
// game-state value each category keeps, and where her pictures go.
#include <array>
#include <string>

#include "engine/base/geometry.h"

namespace zr {
class Node;
class Sprite;
}  // namespace zr

// The wardrobe's data the girl's look reads (the dress-up's panels add theirs in
// dressup/wardrobe.h).
namespace wardrobe {

// The wardrobe's categories, 1 to 6 in the dress-up's button order.
enum WardrobeCategory { kHair = 1, kNecklace, kDress, kBracelet, kShoes, kBag };
inline constexpr int kWardrobeCategoryCount = 6;

// What the girl wears of one category.
struct WornItem {
  WardrobeCategory category;
  const char* wornFormat;   // the picture on the girl, item n
  const char* defaultWorn;  // what she wears when nothing is chosen (null: nothing)
  int* chosen;              // the game-state value of the dress-up's choice
  int* makeupChosen;        // the make-up's value of the same item, or null
};
const WornItem& wornItem(int category);

// Where the girl's pictures go (the dress-up layer's space; the photo's character layer
// uses the same points).
inline constexpr zr::Vec2 kBodyAt{372, 470};
inline constexpr zr::Vec2 kShoesAt{362, 103};
inline constexpr zr::Vec2 kDressAt{384, 407};
inline constexpr zr::Vec2 kBraceletAt{380, 589};
inline constexpr zr::Vec2 kBagAt{375, 565};
inline constexpr zr::Vec2 kNecklaceAt{363, 723};
inline constexpr zr::Vec2 kEarringsAt{357, 788};
// The small copy of the make-up face: scale, and its position over the neck.
inline constexpr float kFaceScale = 0.265f;
inline constexpr zr::Vec2 kFaceAt{-26, 281};

// A picture name from a format with one %d.
std::string numbered(const char* format, int n);
// The game-state values a category writes: the dress-up's own, and for hair and
// necklace also the make-up's (null for the others).
int* chosenValue(int category);
int* makeupValue(int category);
// The picture worn for item n (n = 0: the category's default, or "" when none).
std::string wornPicture(int category, int n);

}  // namespace wardrobe

// A sprite of the picture at design point `at` in `parent` at z, scaled by posX and posY:
// how the dress-up and the photo shoot place their pictures.
zr::Sprite* addScaledPicture(zr::Node* parent, const std::string& file, zr::Vec2 at, int z = 0);

struct DressedFigure {
  zr::Sprite* body = nullptr;
  zr::Sprite* shoes = nullptr;
  zr::Sprite* dress = nullptr;
  zr::Sprite* bracelet = nullptr;  // hidden when wornBracelet is 0
  zr::Sprite* bag = nullptr;       // hidden when wornBag is 0
};

// Adds the figure's pictures to `layer` (z 5 body and shoes, 6 dress, 7 bracelet and bag).
DressedFigure addDressedFigure(zr::Node* layer);

// Shows item n of a body category (dress, bracelet, shoes, bag) on its sprite; n = 0
// takes it off: the default dress or shoes, or nothing for a bracelet or bag.
void wearOnFigure(zr::Sprite* sprite, int category, int n);
