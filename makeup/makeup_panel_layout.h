#pragma once
// The make-up panel's data: the ten categories' item layout, the paging table of the 18
// pages and the idle bounce's candidates. Positions are design points of a category
// layer; a category layer waits off to the right at x = 768.
#include <array>

#include "engine/base/geometry.h"

namespace makeup {

inline constexpr int kPageCount = 18;
inline constexpr float kOffRight = 768;

// One category's row of items.
struct CategoryLayout {
  int tool;
  const char* picture;  // with the item's number
  int count;
  int firstNumber;  // the lenses start at 2
  zr::Vec2 first;
  float step;
  float breakGap;     // the gap before item 6 (and 11), or 0
  bool uniformScale;  // scaled by the mean scale (else by x and y)
};
inline constexpr std::array<CategoryLayout, 10> kCategories = {{
    {1, "Phase2_CHAR_EYE-LENCE_OnPanel_%d.png", 9, 2, {116, 85}, 130, 245, true},
    {2, "Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", 4, 1, {85, 108}, 75, 0, false},
    {3, "Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png", 10, 1, {130, 95}, 130, 195, true},
    {4, "Phase2_CHAR_Lips_OnPanel_%d.png", 10, 1, {125, 150}, 130, 180, true},
    {5, "Phase2_CHAR_BLUSH_SET1_OnPanel_Box_%d.png", 5, 1, {120, 95}, 128, 0, true},
    {6, "Phase2_CHAR_BLUSH_SET2_OnPanel_Box_%d.png", 5, 1, {120, 95}, 128, 0, true},
    {7, "Phase2_CHAR_NoseRing_OnPanel_%d.png", 10, 1, {115, 85}, 130, 180, true},
    {8, "Phase2_CHAR_Hair_OnPanel_Hair_%d.png", 10, 1, {115, 130}, 130, 220, true},
    {9, "Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png", 15, 1, {120, 105}, 130, 220, true},
    {10, "Phase2_CHAR_BINDO_OnPanel_%d.png", 10, 1, {115, 80}, 130, 220, true},
}};

// The lash brushes beside the bottles, and the children items carry.
inline constexpr zr::Vec2 kLashBrushFirst{430, 108};
inline constexpr float kLashBrushStep = 70;
inline constexpr zr::Vec2 kLashShadowAt{52, 126};
inline constexpr zr::Vec2 kShadowBrushAt{68, 95};
inline constexpr zr::Vec2 kLipstickShadowAt{-5, 74};
inline constexpr std::array<zr::Vec2, 2> kBoxBrushAt = {{{89, 97}, {97, 104}}};

// The x of item i (0-based) of a category.
constexpr float itemX(const CategoryLayout& c, int i) {
  float x = c.first.x;
  for (int k = 1; k <= i; ++k) x += (c.breakGap > 0 && k % 5 == 0) ? c.breakGap : c.step;
  return x;
}

// Paging: from a page, the tool it leads to and the category layers it moves.
struct LayerMove {
  int tool = 0;  // 0: no move
  float x = 0;
};
struct PageStep {
  int tool = 0;  // 0: nothing happens
  LayerMove a, b;
};
inline constexpr std::array<PageStep, kPageCount> kNextPage = {{
    {1, {1, -700}, {}},
    {2, {1, -1400}, {2, 0}},
    {3, {2, -750}, {3, 0}},
    {3, {3, -720}, {}},
    {4, {3, -1500}, {4, 0}},
    {4, {4, -700}, {}},
    {5, {4, -1400}, {5, 0}},
    {6, {5, -768}, {6, 0}},
    {7, {6, -768}, {7, 0}},
    {7, {7, -700}, {}},
    {8, {7, -1400}, {8, 0}},
    {8, {8, -745}, {}},
    {9, {8, -1500}, {9, 0}},
    {9, {9, -740}, {}},
    {9, {9, -1480}, {}},
    {10, {9, -2200}, {10, 0}},
    {10, {10, -745}, {}},
    {},
}};
inline constexpr std::array<PageStep, kPageCount> kPreviousPage = {{
    {},
    {1, {1, 0}, {}},
    {1, {1, -700}, {2, kOffRight}},
    {2, {2, 0}, {3, kOffRight}},
    {3, {3, 0}, {}},
    {3, {3, -720}, {4, kOffRight}},
    {4, {4, 0}, {}},
    {4, {4, -700}, {5, kOffRight}},
    {5, {5, 0}, {6, kOffRight}},
    {6, {6, 0}, {7, kOffRight}},
    {7, {7, 0}, {}},
    {7, {7, -700}, {8, kOffRight}},
    {8, {8, 0}, {}},
    {8, {8, -745}, {9, kOffRight}},
    {9, {9, 0}, {}},
    {9, {9, -740}, {10, kOffRight}},
    {9, {9, -1480}, {10, kOffRight}},
    {10, {10, 0}, {}},
}};
// The page each category opens on.
inline constexpr std::array<int, 10> kFirstPage = {0, 2, 3, 5, 7, 8, 9, 11, 13, 16};

// The idle bounce: which items of a page may bounce and how far.
enum class Bouncer { Items, LashBrushes, ShadowBrushes, BoxBrushes };
struct BounceRow {
  int tool;
  int firstPage, lastPage;
  Bouncer what;
  bool mask;  // a draw AND 3 (four candidates) instead of mod 5
  float small;
  bool childScale;  // a child item: to `small` and back to 1 (else times the mean scale)
};
inline constexpr std::array<BounceRow, 11> kBounces = {{
    {1, 0, 0, Bouncer::Items, false, 0.8f, false},
    {1, 1, 1, Bouncer::Items, true, 0.8f, false},
    {2, 2, 2, Bouncer::LashBrushes, true, 0.9f, false},
    {3, 3, 4, Bouncer::ShadowBrushes, false, 0.8f, true},
    {4, 5, 6, Bouncer::Items, false, 0.9f, false},
    {5, 7, 7, Bouncer::BoxBrushes, false, 0.8f, true},
    {6, 8, 8, Bouncer::BoxBrushes, false, 0.8f, true},
    {7, 9, 10, Bouncer::Items, false, 0.8f, false},
    {8, 11, 12, Bouncer::Items, false, 0.9f, false},
    {9, 13, 15, Bouncer::Items, false, 0.8f, false},
    {10, 16, 17, Bouncer::Items, false, 0.8f, false},
}};

// The arrows, their pictures and the panel strip.
inline constexpr zr::Vec2 kStripAt{384, -30};
inline constexpr zr::Vec2 kRightArrowAt{735, 100};
inline constexpr zr::Vec2 kLeftArrowAt{37, 100};
inline constexpr const char* kLeftArrow = "Phase2_Panel_Arrow_Left_Arrow.png";
inline constexpr const char* kRightArrow = "Phase2_Panel_Arrow_Right_Arrow.png";
inline constexpr const char* kLeftArrowSelected = "Phase2_Panel_Arrow_Left_Arrow_Selected.png";
inline constexpr const char* kRightArrowSelected = "Phase2_Panel_Arrow_Right_Arrow_Selected.png";
inline constexpr unsigned char kDimmed = 150;
inline constexpr unsigned char kArrowLive = 201;  // an arrow answers from this opacity

}  // namespace makeup
