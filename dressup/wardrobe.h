#pragma once
// The wardrobe's data: the six categories (hair, necklace with earrings, dress, bracelet,
// shoes, bag) with their thumbnails, pages, slots and height bounds, the pictures worn on
// the girl, the game-state value each one writes, and the positions of the controls.
// Category ids are 1 to 6 in button order; item numbers are 1-based thumbnail positions.
#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "girl/dressed_figure.h"

namespace wardrobe {

// The categories, what the girl wears of each and where: girl/dressed_figure.h.
using Category = WardrobeCategory;
inline constexpr int kCategoryCount = kWardrobeCategoryCount;

struct CategoryInfo {
  const char* name;
  int count;    // thumbnails
  int perPage;  // thumbnails on one page
  const char* thumbFormat;
  std::array<zr::Vec2, 5> slots;  // in the panel's space, top to bottom (perPage used)
  // A thumbnail counts only when its picture's height passes this bound.
  bool tallerThanBound;
  float heightBound;
  const char* firstVoice;  // the line of the category's first pick (none for hair, dress)
  const char* copyFormat;  // the flying copy's picture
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

}  // namespace wardrobe
