#pragma once
// Pictures placed in a squeezed layer. The activity chooser's layer shows its content at
// 0.85 of its height; its pictures are drawn in screen units (see PictureRecipe's display
// scale) and layer points are mapped into a picture with LayerFrame.
#include <string>

#include "tools/art/canvas.h"
#include "tools/art/shapes.h"
#include "tools/core/registry.h"

namespace zrgen::art {

struct LayerFrame {
  double x, y;         // the picture's centre in layer design points (y up)
  double layerSy = 1;  // the layer's y scale

  // A layer point as a position in the picture's canvas (screen units, y down).
  Pt at(const Canvas& c, double px, double py) const {
    return {c.cx() + (px - x), c.cy() - layerSy * (py - y)};
  }
  // A length along y in layer points, in screen units.
  double dy(double layerUnits) const { return layerUnits * layerSy; }
};

}  // namespace zrgen::art
