#include "engine/render/pixman_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/frame_damage.h"
#include "engine/render/pixman_paths.h"
#include "engine/render/span_kernels.h"

namespace zr {

using namespace render;

namespace {

// An item ready to draw: where its pixels come from and which it can reach.
struct Prepared {
  SourceView src;
  PixelMapping mapping;
  PixelBox box;
};

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

uint32_t premultipliedWord(Color4F color) {
  auto level = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  const uint32_t a = level(color.a);
  return packArgb(a, std::min(a, level(color.r)), std::min(a, level(color.g)),
                  std::min(a, level(color.b)));
}

// Largest picture (in pixels) whose bounds are kept: stamps, brushes and sprites,
// not whole screens (a render texture drawn each frame would cost a pass each time).
constexpr size_t kBoundsMax = 512 * 512;

// Fewest items in the run after a clear for front-to-back drawing to pay for its last
// pass (the clear's colour under the run).
constexpr size_t kFrontToBackMin = 2;

}  // namespace

struct PixmanCanvas::State {
  Image& target;
  RendererOptions options;
  const SpanKernels& kernels;
  CanvasStats stats;
  PixmanImagePtr wrapped;  // pixman's view of the target, rebuilt if the buffer moves
  const uint32_t* wrappedPixels = nullptr;
  int wrappedW = 0, wrappedH = 0;
  std::vector<uint32_t> scratch;  // tinted copies in pixman-only mode

  // A frame held back between beginFrame() and endFrame(), and the last one drawn.
  bool inFrame = false;
  bool frameCleared = false;
  uint32_t clearWord = 0;
  std::vector<FrameEntry> frame, last;
  std::vector<Prepared> prepared;  // of `frame`, index for index
  bool lastValid = false;
  uint32_t lastClearWord = 0;
  size_t lastRun = 0;  // items of `last` drawn front to back
  const uint32_t* lastPixels = nullptr;
  int lastW = 0, lastH = 0;
  uint64_t lastVersion = 0;
  FrameDamage damage;
  RowRange frameRows;  // what the last frame redrew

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

  bool fitsKernels(const Prepared& p) const {
    return std::max({p.src.width, p.src.height, p.src.stride, target.width, target.height}) <=
           kMaxKernelSide;
  }

  // False (counted as skipped or culled) when the item draws nothing.
  bool prepare(const DrawItem& item, Prepared* p) {
    ++stats.items;
    if (item.opacity == 0 || !targetUsable() || !sourceOf(item, &p->src) ||
        !pixelMapping(item.transform, p->src.height, target.height, &p->mapping)) {
      ++stats.skipped;
      return false;
    }
    p->box = footprint(item.transform, p->src.width, p->src.height, target.width, target.height);
    if (p->box.empty()) {
      ++stats.culled;
      return false;
    }
    return true;
  }

  // Where small pictures are not transparent (see SourceBounds), by picture and
  // sub-rectangle, while they are unchanged. Forgotten wholesale when full.
  struct CachedBounds {
    uint64_t serial, version;
    const uint32_t* pixels;
    int width, height;
    SourceBounds bounds;
  };
  std::vector<CachedBounds> boundsCache;
  static constexpr size_t kBoundsCacheSize = 64;

  const SourceBounds* boundsOf(const Image& image, const SourceView& src) {
    if (static_cast<size_t>(src.width) * src.height > kBoundsMax) return nullptr;
    for (CachedBounds& c : boundsCache) {
      if (c.serial == image.serial && c.pixels == src.pixels && c.width == src.width &&
          c.height == src.height) {
        if (c.version != image.version) {
          c.bounds = sourceBounds(src);
          c.version = image.version;
        }
        return &c.bounds;
      }
    }
    if (boundsCache.size() >= kBoundsCacheSize) boundsCache.clear();
    boundsCache.push_back(
        {image.serial, image.version, src.pixels, src.width, src.height, sourceBounds(src)});
    return &boundsCache.back().bounds;
  }

  // Draws the item's pixels inside `clip`; `under` draws a Normal item behind what the
  // target holds (front-to-back drawing).
  void drawPrepared(const DrawItem& item, const Prepared& p, const PixelBox& clip, bool under,
                    const OpaqueTiles* opaque = nullptr) {
    const PixelBox box = intersect(p.box, clip);
    if (box.empty()) return;
    PixelMapping m = p.mapping;
    int dx = 0, dy = 0;
    PixelMapping whole = m;
    const bool fastPixman = !under && item.color == Color3B{} && item.blend != BlendFunc::Erase &&
                            wholePixelTranslation(whole, &dx, &dy);
    if (!options.spanBlitter || !fitsKernels(p) || fastPixman) {
      ++stats.pixman;
      drawWithPixman(pixmanTarget(), item, p.src, m, box, scratch);
      return;
    }
    const TargetView t{target.pixels.data(), target.width, target.height};
    const Paint paint = makePaint(item.color, item.opacity, item.blend, under);
    if (columnsOneToOne(m, &dx)) {
      ++stats.rows;
      kernels.rows(RowsJob{t, p.src, m, dx, box, paint, opaque});
    } else {
      ++stats.bilinear;
      BilinearJob job{t, p.src, m, box, paint};
      job.bounds = boundsOf(*item.image, p.src);
      job.opaque = opaque;
      if (job.bounds && job.bounds->empty()) return;  // all transparent
      kernels.bilinear(job);
    }
  }

  void fill(const PixelBox& box, uint32_t word) {
    if (!pixman_fill(target.pixels.data(), target.width, 32, box.x0, box.y0, box.x1 - box.x0,
                     box.y1 - box.y0, word)) {
      for (int j = box.y0; j < box.y1; ++j) {
        uint32_t* row = target.pixels.data() + static_cast<size_t>(j) * target.width;
        std::fill(row + box.x0, row + box.x1, word);
      }
    }
  }

  // How many items from the first on can be drawn front to back: Normal items the
  // kernels take.
  size_t leadingRun() {
    size_t n = 0;
    while (n < frame.size() && frame[n].item.blend == BlendFunc::Normal &&
           fitsKernels(prepared[n])) {
      ++n;
    }
    if (n < kFrontToBackMin) return 0;
    return deepStack(n) ? n : 0;
  }

  // Whether the run's items lie deep enough on each other for front-to-back drawing to
  // pay: what it saves is the work hidden behind what is in front, what it costs is a
  // pass under everything and drawing large pictures (a room, a layer) under instead of
  // copying them. Measured as the mean depth of the run's smaller items (under a quarter
  // of the target each) over the 32 x 32 tiles they touch.
  bool deepStack(size_t n) {
    if (options.frontToBackDepth <= 0) return true;
    const int cols = (target.width + 31) >> 5, rows = (target.height + 31) >> 5;
    depthTiles.assign(static_cast<size_t>(cols) * rows, 0);
    const int64_t large = int64_t{target.width} * target.height / 4;
    int64_t area = 0, touched = 0;
    for (size_t k = 0; k < n; ++k) {
      const PixelBox& b = frame[k].box;
      const int64_t a = int64_t{b.x1 - b.x0} * (b.y1 - b.y0);
      if (a >= large) continue;
      area += a;
      for (int r = b.y0 >> 5; r <= (b.y1 - 1) >> 5; ++r) {
        for (int c = b.x0 >> 5; c <= (b.x1 - 1) >> 5; ++c) {
          uint8_t& t = depthTiles[static_cast<size_t>(r) * cols + c];
          touched += t == 0;
          t = 1;
        }
      }
    }
    const double depth = touched ? double(area) / (double(touched) * 1024) : 0;
    return depth >= options.frontToBackDepth;
  }
  std::vector<uint8_t> depthTiles;

  // The frame's clear and items inside `region`: the leading run of Normal items front
  // to back over transparent, the clear's colour under them, the rest back to front.
  // Which tiles of the region drawn front to back are wholly opaque so far (see
  // OpaqueTiles): what lies behind them needs no drawing.
  std::vector<uint8_t> opaqueFlags;
  OpaqueTiles opaqueTiles;

  bool tilesOpaque(const PixelBox& box) const {
    for (int j = box.y0 >> OpaqueTiles::kShift; j <= (box.y1 - 1) >> OpaqueTiles::kShift; ++j) {
      if (!opaqueTiles.covers(j << OpaqueTiles::kShift, box.x0, box.x1)) return false;
    }
    return true;
  }

  // Looks again at the tiles `box` reaches that were not wholly opaque.
  void markOpaqueTiles(const PixelBox& box, const PixelBox& region) {
    constexpr int kTile = 1 << OpaqueTiles::kShift;
    for (int r = box.y0 >> OpaqueTiles::kShift; r <= (box.y1 - 1) >> OpaqueTiles::kShift; ++r) {
      for (int c = box.x0 >> OpaqueTiles::kShift; c <= (box.x1 - 1) >> OpaqueTiles::kShift; ++c) {
        uint8_t& flag = opaqueFlags[static_cast<size_t>(r) * opaqueTiles.cols + c];
        if (flag) continue;
        const PixelBox tile =
            intersect({c * kTile, r * kTile, (c + 1) * kTile, (r + 1) * kTile}, region);
        bool opaque = true;
        for (int j = tile.y0; j < tile.y1 && opaque; ++j) {
          const uint32_t* row = target.pixels.data() + static_cast<size_t>(j) * target.width;
          uint32_t all = 0xffffffffu;
          for (int i = tile.x0; i < tile.x1; ++i) all &= row[i];
          opaque = all >= 0xff000000u;
        }
        flag = opaque;
      }
    }
  }

  void drawRegion(const PixelBox& region, size_t run) {
    fill(region, run ? 0 : clearWord);
    if (run) {
      opaqueTiles.cols = (target.width + 31) >> OpaqueTiles::kShift;
      opaqueFlags.assign(
          static_cast<size_t>(opaqueTiles.cols) * ((target.height + 31) >> OpaqueTiles::kShift), 0);
      opaqueTiles.flags = opaqueFlags.data();
    }
    for (size_t k = run; k-- > 0;) {
      const PixelBox box = intersect(frame[k].box, region);
      if (box.empty()) continue;
      if (tilesOpaque(box)) {
        ++stats.hidden;
        continue;
      }
      ++stats.frontToBack;
      drawPrepared(frame[k].item, prepared[k], region, true, &opaqueTiles);
      markOpaqueTiles(box, region);
    }
    if (run) {
      for (int j = region.y0; j < region.y1; ++j) {
        kernels.underSolid(target.pixels.data() + static_cast<size_t>(j) * target.width + region.x0,
                           region.x1 - region.x0, clearWord);
      }
    }
    for (size_t k = run; k < frame.size(); ++k)
      drawPrepared(frame[k].item, prepared[k], region, false);
  }

  void endFrame() {
    const PixelBox all{0, 0, target.width, target.height};
    frameRows = {0, target.height};
    ImageRect changed;  // what this frame redrew
    if (!frameCleared) {
      // Drawn over whatever the target held: nothing to compare with, no record.
      for (size_t k = 0; k < frame.size(); ++k)
        drawPrepared(frame[k].item, prepared[k], all, false);
      lastValid = false;
      changed = {0, 0, target.width, target.height};
    } else {
      damage.reset(target.width, target.height);
      const bool sameTarget = lastValid && lastClearWord == clearWord &&
                              lastPixels == target.pixels.data() && lastW == target.width &&
                              lastH == target.height && lastVersion == target.version;
      const size_t run = leadingRun();
      if (sameTarget) {
        damage.compare(last, lastRun, frame, run);
      } else {
        damage.markAll();
      }
      frameRows = {};
      for (const PixelBox& region : damage.regions()) {
        frameRows = frameRows.joined({region.y0, region.y1});
        stats.redrawnPixels +=
            static_cast<uint64_t>(region.x1 - region.x0) * (region.y1 - region.y0);
        drawRegion(region, run);
        changed = unite(changed, {region.x0, region.y0, region.x1, region.y1});
      }
      last.swap(frame);
      lastRun = run;
      lastValid = true;
      lastClearWord = clearWord;
    }
    frame.clear();
    prepared.clear();
    // A frame that came out as the one before leaves the version: nothing changed.
    if (!frameRows.empty()) target.markChanged(changed);
    lastPixels = target.pixels.data();
    lastW = target.width;
    lastH = target.height;
    lastVersion = target.version;
    ++stats.frames;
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
  Prepared p;
  if (!s.prepare(item, &p)) return;
  if (s.inFrame) {
    s.frame.push_back(frameEntry(item, p.box));
    s.prepared.push_back(p);
    return;
  }
  s.target.markChanged({p.box.x0, p.box.y0, p.box.x1, p.box.y1});
  s.drawPrepared(item, p, p.box, false);
}

void PixmanCanvas::beginFrame() {
  State& s = *state_;
  // Only the span blitter holds frames back; pixman alone draws as it is told.
  s.inFrame = s.options.spanBlitter && s.targetUsable();
  s.frameCleared = false;
  s.frameRows = {0, s.target.height};  // drawn as it comes unless held back
  s.frame.clear();
  s.prepared.clear();
}

void PixmanCanvas::endFrame() {
  State& s = *state_;
  if (!s.inFrame) return;
  s.inFrame = false;
  s.endFrame();
}

void PixmanCanvas::clear(Color4F color) {
  const uint32_t word = premultipliedWord(color);
  if (state_->inFrame) {
    // What came before is cleared away: the frame starts here.
    state_->frameCleared = true;
    state_->clearWord = word;
    state_->frame.clear();
    state_->prepared.clear();
    return;
  }
  Image& t = state_->target;
  // pixman's fill uses wide stores; a plain loop here is several times slower.
  if (!state_->targetUsable() ||
      !pixman_fill(t.pixels.data(), t.width, 32, 0, 0, t.width, t.height, word)) {
    std::fill(t.pixels.begin(), t.pixels.end(), word);
  }
  t.markAllChanged();
}

RowRange PixmanCanvas::lastFrameRows() {
  return state_->frameRows;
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
      logWarning("renderer: ZARIMO_SIMD=%s is not one of scalar, sse2, avx2, pixman; using %s", env,
                 simdLevelName(options.simd));
    }
  }
  return std::make_unique<PixmanRenderer>(options);
}

}  // namespace zr
