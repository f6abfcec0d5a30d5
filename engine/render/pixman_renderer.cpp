#include "engine/render/pixman_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/pixman_paths.h"
#include "engine/render/span_kernels.h"

namespace zr {

using namespace render;

struct PixmanCanvas::State {
  Image& target;
  RendererOptions options;
  const SpanKernels& kernels;
  CanvasStats stats;
  PixmanImagePtr wrapped;  // pixman's view of the target, rebuilt if the buffer moves
  const uint32_t* wrappedPixels = nullptr;
  int wrappedW = 0, wrappedH = 0;
  std::vector<uint32_t> scratch;  // tinted copies in pixman-only mode

  State(Image& t, RendererOptions o) : target(t), options(o), kernels(spanKernels(o.simd)) {
    options.simd = clampSimdLevel(o.simd);
  }

  pixman_image_t* pixmanTarget() {
    if (!wrapped || wrappedPixels != target.pixels.data() || wrappedW != target.width ||
        wrappedH != target.height) {
      wrapped = wrapPixels(target.pixels.data(), target.width, target.height, target.width);
      wrappedPixels = target.pixels.data();
      wrappedW = target.width;
      wrappedH = target.height;
    }
    return wrapped.get();
  }

  bool targetUsable() const {
    return target.width > 0 && target.height > 0 &&
           target.pixels.size() >= static_cast<size_t>(target.width) * target.height;
  }
};

PixmanCanvas::PixmanCanvas(Image& target, RendererOptions options)
    : state_(std::make_unique<State>(target, options)) {}

PixmanCanvas::~PixmanCanvas() = default;

Image& PixmanCanvas::target() {
  return state_->target;
}
const CanvasStats& PixmanCanvas::stats() const {
  return state_->stats;
}
SimdLevel PixmanCanvas::simdLevel() const {
  return state_->options.simd;
}

void PixmanCanvas::draw(const DrawItem& item) {
  State& s = *state_;
  Image& target = s.target;
  ++s.stats.items;
  SourceView src;
  PixelMapping m;
  if (item.opacity == 0 || !s.targetUsable() || !sourceOf(item, &src) ||
      !pixelMapping(item.transform, src.height, target.height, &m)) {
    ++s.stats.skipped;
    return;
  }
  const PixelBox box =
      footprint(item.transform, src.width, src.height, target.width, target.height);
  if (box.empty()) {
    ++s.stats.culled;
    return;
  }
  ++target.version;
  const bool fitsKernels =
      std::max({src.width, src.height, src.stride, target.width, target.height}) <= kMaxKernelSide;
  int dx = 0, dy = 0;
  PixelMapping whole = m;
  const bool fastPixman = item.color == Color3B{} && item.blend != BlendFunc::Erase &&
                          wholePixelTranslation(whole, &dx, &dy);
  if (!s.options.spanBlitter || !fitsKernels || fastPixman) {
    ++s.stats.pixman;
    drawWithPixman(s.pixmanTarget(), item, src, m, box, s.scratch);
    return;
  }
  const TargetView t{target.pixels.data(), target.width, target.height};
  const Paint paint = makePaint(item.color, item.opacity, item.blend);
  if (columnsOneToOne(m, &dx)) {
    ++s.stats.rows;
    s.kernels.rows(RowsJob{t, src, m, dx, box, paint});
  } else {
    ++s.stats.bilinear;
    s.kernels.bilinear(BilinearJob{t, src, m, box, paint});
  }
}

void PixmanCanvas::clear(Color4F color) {
  auto level = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  const uint32_t a = level(color.a);
  const uint32_t word = packArgb(a, std::min(a, level(color.r)), std::min(a, level(color.g)),
                                 std::min(a, level(color.b)));
  Image& t = state_->target;
  // pixman's fill uses wide stores; a plain loop here is several times slower.
  if (!state_->targetUsable() ||
      !pixman_fill(t.pixels.data(), t.width, 32, 0, 0, t.width, t.height, word)) {
    std::fill(t.pixels.begin(), t.pixels.end(), word);
  }
  ++t.version;
}

PixmanRenderer::PixmanRenderer(RendererOptions options) : options_(options) {
  options_.simd = clampSimdLevel(options.simd);
}

std::unique_ptr<Canvas> PixmanRenderer::canvasFor(Image& target) {
  return std::make_unique<PixmanCanvas>(target, options_);
}

std::unique_ptr<Renderer> makeDefaultRenderer() {
  RendererOptions options;
  if (const char* env = std::getenv("ZARIMO_SIMD")) {
    const std::string name = env;
    if (name == "pixman") {
      options.spanBlitter = false;
    } else if (auto level = parseSimdLevel(name)) {
      options.simd = clampSimdLevel(*level);
    } else {
      log("renderer: ZARIMO_SIMD=%s is not one of scalar, sse2, avx2, pixman; using %s", env,
          simdLevelName(options.simd));
    }
  }
  return std::make_unique<PixmanRenderer>(options);
}

}  // namespace zr
