// The items of a numbered set on the make-up panel (lipsticks 1 to 10, hair pieces, blush shades)
// must look different from each other, on the panel and on the girl, or a child cannot
// tell which one she picked: every two pictures of a set differ by more than a small mean
// difference of their pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "asset_files.h"

namespace zrtest {
namespace {

struct ItemSet {
  const char* pattern;  // a file name with %d for the item's number
  int first, last;
};

// The make-up panel's sets, as the child picks from them. The blush boxes of both sets are
// one row of ten shades: %d counts 1 to 10 over
// "SET1 ... 1..5" and "SET2 ... 1..5" (see name()).
constexpr ItemSet kSets[] = {
    {"Phase2_CHAR_EYE-LENCE_OnPanel_%d.png", 2, 10},
    {"Phase2_CHAR_EYE-SHADOW_OnPanel_%d.png", 1, 10},
    {"Phase2_CHAR_Lips_OnPanel_%d.png", 1, 10},
    {"Phase2_CHAR_NoseRing_OnPanel_%d.png", 1, 10},
    {"Phase2_CHAR_Hair_OnPanel_Hair_%d.png", 1, 10},
    {"Phase2_CHAR_BINDO_OnPanel_%d.png", 1, 10},
    {"Phase2_CHAR_Necklace_OnPanel_Necklace_%d.png", 1, 15},
    {"Phase2_CHAR_EYE-LASH_OnPanel_COlorBottal_%d.png", 1, 4},
    {"Phase2_CHAR_BLUSH_SET%d_OnPanel_Box.png", 1, 10},
};

std::string name(const ItemSet& s, int n) {
  char buf[128];
  const std::string pattern = s.pattern;
  const size_t set = pattern.find("SET%d_");
  if (set != std::string::npos) {
    // Blush: item n is shade (n - 1) % 5 + 1 of box (n - 1) / 5 + 1.
    const std::string withShade = pattern.substr(0, pattern.size() - 4) + "_%d.png";
    std::snprintf(buf, sizeof buf, withShade.c_str(), (n - 1) / 5 + 1, (n - 1) % 5 + 1);
  } else {
    std::snprintf(buf, sizeof buf, s.pattern, n);
  }
  return buf;
}

// Mean absolute difference of the two pictures' channels (0..255), over the pixels where
// either shows something: the item, however small it is in its picture.
double meanDifference(const zr::Image& a, const zr::Image& b) {
  if (a.width != b.width || a.height != b.height) return 255;
  double sum = 0;
  size_t shown = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (zr::alphaOf(a.pixels[i]) == 0 && zr::alphaOf(b.pixels[i]) == 0) continue;
    ++shown;
    for (int shift = 0; shift < 32; shift += 8)
      sum += std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xff) -
                      static_cast<int>((b.pixels[i] >> shift) & 0xff));
  }
  return shown ? sum / (4.0 * static_cast<double>(shown)) : 0;
}

// Two shades a child tells apart at a glance, on an item a third of its picture, come
// to about 4; the same pink twice, or one shape in two colours of the same family, less.
constexpr double kSmallestDifference = 3.0;

TEST(ItemSets, EveryItemDiffersVisiblyFromTheOthersOfItsSet) {
  for (const ItemSet& s : kSets) {
    std::vector<zr::ImagePtr> pictures;
    for (int n = s.first; n <= s.last; ++n) pictures.push_back(picture(name(s, n)));
    for (size_t i = 0; i < pictures.size(); ++i)
      for (size_t j = i + 1; j < pictures.size(); ++j) {
        if (!pictures[i] || !pictures[j]) continue;
        const double d = meanDifference(*pictures[i], *pictures[j]);
        EXPECT_GT(d, kSmallestDifference) << name(s, s.first + static_cast<int>(i)) << " and "
                                          << name(s, s.first + static_cast<int>(j))
                                          << " look alike (mean difference " << d << ")";
      }
  }
}

// The measure itself: a picture does not differ from itself, a changed one does.
TEST(ItemSets, MeanDifferenceSeesAChangedPicture) {
  zr::Image a(10, 10, 0xff336699u), b(10, 10, 0xff336699u);
  EXPECT_EQ(meanDifference(a, b), 0);
  for (int i = 0; i < 50; ++i) b.pixels[i] = 0xff3366ffu;  // half the pixels, blue +102
  EXPECT_NEAR(meanDifference(a, b), 102 / 4.0 / 2, 1e-9);
  // Only the pixels an item covers count: a small item in a large clear picture.
  zr::Image small(10, 10, 0), other(10, 10, 0);
  small.pixels[0] = 0xff0000ffu;
  other.pixels[0] = 0xff0000f0u;
  EXPECT_NEAR(meanDifference(small, other), 15 / 4.0, 1e-9);
  EXPECT_EQ(meanDifference(a, zr::Image(5, 10)), 255);
}

}  // namespace
}  // namespace zrtest
