#pragma once
// The chooser's five vignettes: where their windows stand, shared by the building (which
// frames them) and the vignette pictures.
#include <vector>

namespace zrgen::art {

// The chooser layer's y scale.
inline constexpr double kChooserSy = 0.85;

// The first picture of each vignette is its hit area: a window of w x h layer points
// centred on (x, y). Neighbours keep apart (23 points across, 25 up and down at least)
// because the game tests the boxes in order and the first hit wins.
struct VignetteBox {
  double x, y, w, h;
};
const std::vector<VignetteBox>& vignetteBoxes();

}  // namespace zrgen::art
