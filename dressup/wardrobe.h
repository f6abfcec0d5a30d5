#pragma once
// The wardrobe's data: the six categories (hair, necklace with earrings, dress, bracelet,
// shoes, bag) with their thumbnails, pages, slots and height bounds, the pictures worn on
// the girl, the game-state value each one writes, and the positions of the controls.
// Category ids are 1 to 6 in button order; item numbers are 1-based thumbnail positions.
#include <array>
#include <string>

#include "engine/base/geometry.h"

namespace wardrobe {

enum Category { kHair = 1, kNecklace, kDress, kBracelet, kShoes, kBag };
inline constexpr int kCategoryCount = 6;

struct CategoryInfo {
  const char* name;
  int count;    // thumbnails
  int perPage;  // thumbnails on one page
  const char* thumbFormat;
  std::array<zr::Vec2, 5> slots;  // in the panel's space, top to bottom (perPage used)
  // A thumbnail counts only when its picture's height passes this bound.
  bool tallerThanBound;
  float heightBound;
  const char* firstVoice;   // the line of the category's first pick (none for hair, dress)
  const char* wornFormat;   // the picture on the girl ("" where the face shows it)
  const char* copyFormat;   // the flying copy's picture
  const char* defaultWorn;  // what the girl wears when nothing is chosen (null: nothing)
};

const CategoryInfo& category(int id);

inline int pageCount(const CategoryInfo& c) {
  return (c.count + c.perPage - 1) / c.perPage;
}
inline int lastPage(const CategoryInfo& c) {
  return pageCount(c) - 1;
}
// The 0-based page of item k (1-based).
inline int pageOf(const CategoryInfo& c, int k) {
  return (k - 1) / c.perPage;
}
inline zr::Vec2 slotOf(const CategoryInfo& c, int k) {
  return c.slots[static_cast<size_t>((k - 1) % c.perPage)];
}
// A picture name from a format with one %d.
std::string numbered(const char* format, int n);

// The controls, in the dress-up layer's space.
inline constexpr std::array<zr::Vec2, kCategoryCount> kButtonHomes = {
    {{19, 823}, {19, 698}, {19, 574}, {19, 452}, {19, 327}, {19, 206}}};
inline constexpr zr::Vec2 kParked{1050, 512};
inline constexpr zr::Vec2 kPanelAtEntry{691, 512};
inline constexpr zr::Vec2 kPanelShown{691, 524};
inline constexpr zr::Vec2 kPanelParked{1050, 524};
inline constexpr zr::Vec2 kUpAtEntry{693, 872}, kDownAtEntry{693, 145};
inline constexpr zr::Vec2 kUpShown{693, 882}, kDownShown{693, 160};
inline constexpr zr::Vec2 kUpParked{1050, 882}, kDownParked{1050, 160};
inline constexpr zr::Vec2 kUpAtSetUp{1050, 772}, kDownAtSetUp{1050, 145};
inline constexpr uint8_t kDisabled = 150, kEnabled = 255;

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

}  // namespace wardrobe

namespace wardrobe {
// The game-state values a category writes: the dress-up's own, and for hair and
// necklace also the make-up's (null for the others).
int* chosenValue(int category);
int* makeupValue(int category);
// The picture worn for item n (n = 0: the category's default, or "" when none).
std::string wornPicture(int category, int n);
}  // namespace wardrobe
