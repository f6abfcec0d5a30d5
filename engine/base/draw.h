#pragma once
// The seam between the node tree and the renderer. Nodes describe what to draw as
// DrawItems; a Canvas draws them into one target picture.
#include <cstddef>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/image.h"

namespace zr {

enum class BlendFunc {
  Normal,    // one, one minus source alpha
  Erase,     // zero, one minus source alpha: clears under opaque source pixels
  Additive,  // source alpha, one (particles)
};

struct DrawItem {
  const Image* image = nullptr;
  // Sub-rectangle of `image` in pixels, origin at the picture's top-left (frames of a
  // sheet); the whole picture when width or height is 0.
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  // Maps the item's content space (origin at its bottom-left, y up, one unit per source
  // pixel) to target space (origin at the target's bottom-left, y up, one unit per pixel).
  Affine transform;
  Color3B color;
  unsigned char opacity = 255;
  BlendFunc blend = BlendFunc::Normal;
};

// Rows [y0, y1) of a picture, top row 0.
struct RowRange {
  int y0 = 0, y1 = 0;
  bool empty() const { return y1 <= y0; }
  // The smallest range holding both.
  RowRange joined(RowRange o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {y0 < o.y0 ? y0 : o.y0, y1 > o.y1 ? y1 : o.y1};
  }
};

// Draws into one target picture (the frame or a render texture).
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void draw(const DrawItem& item) = 0;
  // Draws `count` items in order, as `draw` would one by one; a canvas may override it
  // to share set-up between the items of a batch.
  virtual void drawBatch(const DrawItem* items, size_t count) {
    for (size_t i = 0; i < count; ++i) draw(items[i]);
  }
  // Sets every pixel to the premultiplied colour (r, g, b, a in 0..1).
  virtual void clear(Color4F color) = 0;
  virtual Image& target() = 0;
  // A whole frame: between beginFrame() and endFrame() a canvas may hold the clear
  // and the items back and draw them at endFrame(), in any way that gives the same
  // picture, and may keep a record of the frame so that the next one redraws only
  // what changed. The pictures drawn must stay alive and unchanged until
  // endFrame(), and nothing else may write into the target between frames without
  // bumping its version. The target is only read after endFrame().
  virtual void beginFrame() {}
  virtual void endFrame() {}
  // The rows the last endFrame() may have changed: every row unless the canvas knows
  // better; none when the frame came out as the one before it (then the target's
  // version did not move either).
  virtual RowRange lastFrameRows() { return {0, target().height}; }
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual std::unique_ptr<Canvas> canvasFor(Image& target) = 0;
};

}  // namespace zr
