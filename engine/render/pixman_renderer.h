#pragma once
// The engine's CPU renderer: draws DrawItems into premultiplied A8R8G8B8 pictures.
//
// Pixel grid (see item_geometry.h): each target pixel is sampled at its centre, taken
// back through the item's inverse transform; the source is read bilinearly there,
// transparent outside its sub-rectangle. A whole-pixel translation therefore copies
// pixels exactly, and a scaled or turned sprite fades out over half a source pixel
// beyond its box.
//
// Blend, for a premultiplied source s, colour (r, g, b) and opacity o in 0..1:
//   Normal:   d = s * (r, g, b, 1) * o + d * (1 - s.a * o)
//   Erase:    d = d * (1 - s.a * o)            (the colour plays no part)
//   Additive: d = min(1, d + s * (r, g, b, 1) * o)
// Additive is "source alpha, one" as meant for a straight-alpha source: a
// premultiplied picture already carries its alpha in its colour, so the tinted
// colour is added as it is. Alpha is added as well (capped at 1), which keeps the
// target a valid premultiplied picture.
//
// How items are drawn: untinted Normal and Additive items at whole-pixel positions go
// through pixman's own fast paths; everything else (turned, scaled, mirrored,
// tinted, Erase) through the span blitter, which solves each row's covered run
// exactly and samples only there, with AVX2, SSE2 or plain C++ row kernels chosen at
// run time. Items whose footprint lies wholly outside the target are skipped before
// any work.
#include <cstdint>
#include <memory>

#include "engine/base/draw.h"
#include "engine/render/simd_level.h"

namespace zr {

struct RendererOptions {
  // Off: every item through pixman alone (bilinear transformed composites, colour in
  // two exact steps): slower; the baseline for benchmarks and a cross-check.
  bool spanBlitter = true;
  // Lowered to what the processor supports.
  SimdLevel simd = detectSimdLevel();
  // A frame's run of Normal items is drawn front to back only when its smaller items
  // (under a quarter of the target each) lie at least this deep on average over the
  // 32 x 32 tiles they touch; 0: always. Always is the default: the game's real frames
  // (the salon's hair about 10 deep, the make-up's painting about 1 but with a large
  // face hiding the room) are faster front to back; only sprites strewn thinly over a
  // large picture (about 5 deep) lose a little.
  double frontToBackDepth = 0;
};

// What a canvas did with the items it was given.
struct CanvasStats {
  uint64_t items = 0;     // draw calls
  uint64_t skipped = 0;   // nothing to draw: no picture, opacity 0, scale 0
  uint64_t culled = 0;    // footprint wholly outside the target
  uint64_t pixman = 0;    // drawn through pixman
  uint64_t rows = 0;      // span blitter, one-to-one columns
  uint64_t bilinear = 0;  // span blitter, bilinear
  // Frames (beginFrame() to endFrame()) drawn by the span blitter, the pixels they
  // redrew, and the item draws among them done front to back.
  uint64_t frames = 0;
  uint64_t redrawnPixels = 0;
  uint64_t frontToBack = 0;
  uint64_t hidden = 0;  // of those, wholly behind opaque pixels: not drawn at all
};

class PixmanCanvas final : public Canvas {
 public:
  // The target's size and pixel buffer must not change while the canvas draws
  // into it; it is looked up again at each draw, so a resized target is followed.
  PixmanCanvas(Image& target, RendererOptions options = {});
  ~PixmanCanvas() override;
  void draw(const DrawItem& item) override;
  // With the span blitter, a frame is held back and drawn at endFrame(): the Normal
  // items from the clear on front to back (each skips what is already opaque), and
  // only inside what changed since the last frame drawn on this canvas (see
  // frame_damage.h). In pixman-only mode items are drawn as they come.
  void beginFrame() override;
  void endFrame() override;
  // The rows under what the last frame redrew (every row in pixman-only mode).
  RowRange lastFrameRows() override;
  // Channels above alpha are cut to alpha: a premultiplied colour has none.
  void clear(Color4F color) override;
  Image& target() override;
  const CanvasStats& stats() const;
  SimdLevel simdLevel() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

class PixmanRenderer final : public Renderer {
 public:
  explicit PixmanRenderer(RendererOptions options = {});
  std::unique_ptr<Canvas> canvasFor(Image& target) override;
  const RendererOptions& options() const { return options_; }

 private:
  RendererOptions options_;
};

// The renderer the engine runs with: the span blitter at the best SIMD level, or the
// level named by the environment variable ZARIMO_SIMD ("scalar", "sse2", "avx2"),
// or pixman alone when it says "pixman".
std::unique_ptr<Renderer> makeDefaultRenderer();

}  // namespace zr
