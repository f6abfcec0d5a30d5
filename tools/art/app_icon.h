#pragma once
// The app's icon for the desktop: the title screen's girl, smiling, in front of its sky
// and hills, on a rounded square. Drawn on a 256-unit square at any pixel size, so every
// size has the same proportions and line weight relative to the picture.
#include <vector>

#include "tools/art/canvas.h"

namespace zrgen::art {

inline constexpr double kIconUnits = 256;

// The pixel sizes of the icon theme's fixed-size folders the desktop looks in.
inline const std::vector<int>& appIconSizes() {
  static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

void drawAppIcon(Canvas& c);

}  // namespace zrgen::art
