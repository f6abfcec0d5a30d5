#pragma once
// The activity chooser's village street: five vignettes, one per activity, each a set of
// pictures; the first picture of a vignette is its hit area, the second its character.
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace chooser {

struct VignettePicture {
  const char* format;  // printf format with one %d
  int index;
  zr::Vec2 position;  // design point
  int z;              // 0: index + 4
  enum Flag { Plain = 0, Transparent = 1, Hidden = 2, AnchorTopCentre = 4 };
  int flags = Plain;
  std::string file() const;
  int zOrder() const { return z ? z : index + 4; }
};

struct Vignette {
  std::vector<VignettePicture> pictures;  // pictures[0] hit area, [1] character
  const char* characterSecondFrame;       // the character's second animation frame
  float characterFrameTime;
  zr::Vec2 burstPoint;  // where the tap's celebration burst goes
};

// Vignettes 1 (spa) to 5 (photo shoot), at index 0 to 4.
const std::vector<Vignette>& vignettes();

// Index into Vignette::pictures of picture k of the main format.
inline int pictureSlot(int k) {
  return k - 1;
}

}  // namespace chooser
