#pragma once
// The salon's default look: one row per strand, the 122 front strands and then the 60
// back strands in index order. A row gives the strand's root on the hairline, its
// rotation (degrees clockwise from straight up), its length factor (scale Y over POSY)
// and its kind. The roots are also the strand sets' positions lists.
#include <array>
#include <vector>

#include "hair/hair_model.h"

namespace hair {

struct LookRow {
  zr::Vec2 root;
  float rotation;
  float length;
  Kind kind;
};

extern const std::array<LookRow, kFrontCount> kFrontLook;
extern const std::array<LookRow, kBackCount> kBackLook;

// The positions lists: the roots of the rows.
std::vector<zr::Vec2> frontRoots();
std::vector<zr::Vec2> backRoots();

}  // namespace hair
