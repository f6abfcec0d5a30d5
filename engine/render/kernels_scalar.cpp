// The plain C++ row kernels: one pixel at a time, the same fixed-point steps as the
// SIMD kernels (see span_kernels.h), and the fallback for pictures under 2 x 2.
#include <algorithm>

#include "engine/render/span_kernels.h"

namespace zr::render {
namespace {

inline uint32_t mulhi(uint32_t v, uint32_t w) { return (v * w) >> 16; }
inline uint32_t addSat(uint32_t a, uint32_t b) { return std::min<uint32_t>(a + b, 65535); }

// Channels in 1/256 of a level, order b, g, r, a (the byte order of a pixel word).
struct Wide {
  uint32_t c[4];
};

inline Wide widen(uint32_t p) {
  return {{(p & 0xff) << 8, p & 0xff00, (p >> 8) & 0xff00, (p >> 16) & 0xff00}};
}

inline uint32_t compose(const Wide& v, uint32_t dst, const Paint& paint) {
  const uint32_t mul[4] = {paint.mulB, paint.mulG, paint.mulR, paint.mulA};
  Wide t, d = widen(dst);
  for (int k = 0; k < 4; ++k) t.c[k] = mulhi(v.c[k], mul[k]);
  const uint32_t a = t.c[3] + (t.c[3] >> 8);
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    uint32_t o;
    switch (paint.blend) {
      case BlendFunc::Normal: o = addSat(t.c[k], d.c[k] - mulhi(d.c[k], a)); break;
      case BlendFunc::Erase: o = d.c[k] - mulhi(d.c[k], a); break;
      default: o = addSat(d.c[k], t.c[k]); break;
    }
    out |= (addSat(o, 128) >> 8) << (8 * k);
  }
  return out;
}

inline uint32_t weightOf(int64_t distance) {
  return static_cast<uint32_t>(std::clamp<int64_t>(65536 - std::abs(distance), 0, 65535));
}

// The bilinear sample at (sx, sy), transparent outside the source.
Wide sample(const SourceView& s, int64_t sx, int64_t sy) {
  const int64_t x0 = sx >> 16, y0 = sy >> 16;
  Wide v{{0, 0, 0, 0}};
  for (int row = 0; row < 2; ++row) {
    const int64_t y = y0 + row;
    const uint32_t wy = weightOf(sy - (y << 16));
    if (y < 0 || y >= s.height || wy == 0) continue;
    Wide line{{0, 0, 0, 0}};
    for (int col = 0; col < 2; ++col) {
      const int64_t x = x0 + col;
      if (x < 0 || x >= s.width) continue;
      const uint32_t wx = weightOf(sx - (x << 16));
      const Wide p = widen(s.pixels[y * s.stride + x]);
      for (int k = 0; k < 4; ++k) line.c[k] += mulhi(p.c[k], wx);
    }
    for (int k = 0; k < 4; ++k) v.c[k] += mulhi(line.c[k], wy);
  }
  return v;
}

void bilinearScalar(const SourceView& src, const Paint& paint, const BilinearRun& run) {
  for (int i = 0; i < run.count; ++i) {
    const int64_t sx = run.sx + static_cast<int64_t>(run.dsx) * i;
    const int64_t sy = run.sy + static_cast<int64_t>(run.dsy) * i;
    run.dst[i] = compose(sample(src, sx, sy), run.dst[i], paint);
  }
}

void rowsScalar(const Paint& paint, const RowRun& run) {
  for (int i = 0; i < run.count; ++i) {
    Wide v = widen(run.row0[i]);
    if (run.row1) {
      const Wide b = widen(run.row1[i]);
      for (int k = 0; k < 4; ++k) v.c[k] = mulhi(v.c[k], run.w0) + mulhi(b.c[k], run.w1);
    }
    run.dst[i] = compose(v, run.dst[i], paint);
  }
}

}  // namespace

const SpanKernels kScalarKernels = {"scalar", bilinearScalar, rowsScalar};

Paint makePaint(Color3B color, unsigned char opacity, BlendFunc blend) {
  auto mul = [opacity](uint64_t c) {
    return static_cast<uint16_t>((c * opacity * 65535u + 32512u) / 65025u);
  };
  Paint p;
  p.blend = blend;
  p.mulB = mul(color.b);
  p.mulG = mul(color.g);
  p.mulR = mul(color.r);
  p.mulA = mul(255);
  return p;
}

const SpanKernels& spanKernels(SimdLevel level) {
#if defined(__x86_64__) || defined(__i386__)
  switch (clampSimdLevel(level)) {
    case SimdLevel::Avx2: return kAvx2Kernels;
    case SimdLevel::Sse2: return kSse2Kernels;
    default: break;
  }
#else
  (void)level;
#endif
  return kScalarKernels;
}

}  // namespace zr::render
