// The plain C++ kernels: one pixel at a time, the same fixed-point steps as the SIMD
// kernels (see span_kernels.h), and their fallback for pictures under 2 x 2.
#include <algorithm>
#include <cstdlib>

#include "engine/render/span_runs.h"

namespace zr::render {
namespace {

inline uint32_t mulhi(uint32_t v, uint32_t w) {
  return (v * w) >> 16;
}
inline uint32_t addSat(uint32_t a, uint32_t b) {
  return std::min<uint32_t>(a + b, 65535);
}

// Channels in 1/256 of a level, order b, g, r, a (the byte order of a pixel word).
struct Wide {
  uint32_t c[4];
};

inline Wide widen(uint32_t p) {
  return {{(p & 0xff) << 8, p & 0xff00, (p >> 8) & 0xff00, (p >> 16) & 0xff00}};
}

// The tinted sample t drawn on `dst` by op O.
template <Op O>
inline uint32_t blend(const Wide& t, uint32_t dst) {
  const Wide d = widen(dst);
  // The alpha that scales the other side, 0..65535: the sample's, or under it the target's.
  const uint32_t alpha = O == Op::Under ? d.c[3] : t.c[3];
  const uint32_t a = alpha + (alpha >> 8);
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    uint32_t o;
    if constexpr (O == Op::Additive) {
      o = addSat(d.c[k], t.c[k]);
    } else if constexpr (O == Op::Under) {
      o = addSat(d.c[k], t.c[k] - mulhi(t.c[k], a));
    } else {
      o = d.c[k] - mulhi(d.c[k], a);
      if constexpr (O == Op::Normal) o = addSat(t.c[k], o);
    }
    out |= (addSat(o, 128) >> 8) << (8 * k);
  }
  return out;
}

template <Op O>
inline uint32_t compose(const Wide& v, uint32_t dst, const uint32_t (&mul)[4]) {
  Wide t;
  for (int k = 0; k < 4; ++k) t.c[k] = mulhi(v.c[k], mul[k]);
  return blend<O>(t, dst);
}

// Target pixels the op leaves exactly as they are (see span_kernels.h).
template <Op O>
inline bool unchanged(uint32_t dst) {
  if constexpr (O == Op::Under) return dst >= 0xff000000u;
  if constexpr (O == Op::Erase) return dst == 0;
  return false;
}

// clamp(1 - |d|, 0, 1) in 16.16.
inline uint32_t weightOf(int64_t d) {
  return static_cast<uint32_t>(std::clamp<int64_t>(65536 - std::abs(d), 0, 65535));
}

// The bilinear sample at (sx, sy), transparent outside the source: each of the two
// columns and rows weighed by its distance, those outside left out.
Wide sample(const SourceView& s, int64_t sx, int64_t sy) {
  const int64_t x0 = sx >> 16, y0 = sy >> 16;
  Wide v{{0, 0, 0, 0}};
  for (int64_t y = y0; y <= y0 + 1; ++y) {
    if (y < 0 || y >= s.height) continue;
    Wide line{{0, 0, 0, 0}};
    for (int64_t x = x0; x <= x0 + 1; ++x) {
      if (x < 0 || x >= s.width) continue;
      const uint32_t wx = weightOf(sx - (x << 16));
      const Wide p = widen(s.pixels[y * s.stride + x]);
      for (int k = 0; k < 4; ++k) line.c[k] += mulhi(p.c[k], wx);
    }
    const uint32_t wy = weightOf(sy - (y << 16));
    for (int k = 0; k < 4; ++k) v.c[k] += mulhi(line.c[k], wy);
  }
  return v;
}

inline void multipliers(const Paint& p, uint32_t (&mul)[4]) {
  mul[0] = p.mulB;
  mul[1] = p.mulG;
  mul[2] = p.mulR;
  mul[3] = p.mulA;
}

template <Op O>
void bilinearItem(const BilinearJob& job) {
  uint32_t mul[4];
  multipliers(job.paint, mul);
  const int32_t dsx = toFixed(job.mapping.dsxdi), dsy = toFixed(job.mapping.dsydi);
  forEachBilinearBatch(job, [&](const BilinearRun* runs, int n) {
    for (const BilinearRun* r = runs; r < runs + n; ++r) {
      for (int i = 0; i < r->count; ++i) {
        if (unchanged<O>(r->dst[i])) continue;
        r->dst[i] = compose<O>(sample(job.src, r->sx + int64_t{dsx} * i, r->sy + int64_t{dsy} * i),
                               r->dst[i], mul);
      }
    }
  });
}

template <Op O>
void rowsItem(const RowsJob& job) {
  uint32_t mul[4];
  multipliers(job.paint, mul);
  forEachRowRun(job, [&](const RowRun& r) {
    for (int i = 0; i < r.count; ++i) {
      if (unchanged<O>(r.dst[i])) continue;
      Wide v = widen(r.row0[i]);
      if (r.row1) {
        const Wide b = widen(r.row1[i]);
        for (int k = 0; k < 4; ++k) v.c[k] = mulhi(v.c[k], r.w0) + mulhi(b.c[k], r.w1);
      }
      r.dst[i] = compose<O>(v, r.dst[i], mul);
    }
  });
}

void bilinearScalar(const BilinearJob& job) {
  switch (job.paint.op) {
    case Op::Normal:
      return bilinearItem<Op::Normal>(job);
    case Op::Erase:
      return bilinearItem<Op::Erase>(job);
    case Op::Additive:
      return bilinearItem<Op::Additive>(job);
    case Op::Under:
      return bilinearItem<Op::Under>(job);
  }
}

void rowsScalar(const RowsJob& job) {
  switch (job.paint.op) {
    case Op::Normal:
      return rowsItem<Op::Normal>(job);
    case Op::Erase:
      return rowsItem<Op::Erase>(job);
    case Op::Additive:
      return rowsItem<Op::Additive>(job);
    case Op::Under:
      return rowsItem<Op::Under>(job);
  }
}

void underSolidScalar(uint32_t* dst, int count, uint32_t colour) {
  const Wide t = widen(colour);
  for (int i = 0; i < count; ++i) {
    if (!unchanged<Op::Under>(dst[i])) dst[i] = blend<Op::Under>(t, dst[i]);
  }
}

}  // namespace

const SpanKernels kScalarKernels = {"scalar", bilinearScalar, rowsScalar, underSolidScalar};

Paint makePaint(Color3B color, unsigned char opacity, BlendFunc blend, bool under) {
  auto mul = [opacity](uint64_t c) {
    return static_cast<uint16_t>((c * opacity * 65535u + 32512u) / 65025u);
  };
  Paint p;
  switch (blend) {
    case BlendFunc::Normal:
      p.op = under ? Op::Under : Op::Normal;
      break;
    case BlendFunc::Erase:
      p.op = Op::Erase;
      break;
    case BlendFunc::Additive:
      p.op = Op::Additive;
      break;
  }
  p.mulB = mul(color.b);
  p.mulG = mul(color.g);
  p.mulR = mul(color.r);
  p.mulA = mul(255);
  return p;
}

const SpanKernels& spanKernels(SimdLevel level) {
#if defined(__x86_64__) || defined(__i386__)
  switch (clampSimdLevel(level)) {
    case SimdLevel::Avx2:
      return kAvx2Kernels;
    case SimdLevel::Sse2:
      return kSse2Kernels;
    default:
      break;
  }
#else
  (void)level;
#endif
  return kScalarKernels;
}

}  // namespace zr::render
