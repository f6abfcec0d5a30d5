#pragma once
// Row kernels of the span blitter: each draws one run of target pixels of one row.
//
// Fixed point used by every kernel (so that the plain, SSE2 and AVX2 kernels give the
// same bits): colour channels are carried as 16-bit values in 1/256 of a level
// (channel << 8); weights and multipliers are 16-bit fractions of 65536 applied as
// (value * weight) >> 16. Source coordinates are 16.16 fixed point in source pixels,
// y down, pixel centres at whole numbers. Bilinear sampling treats everything outside
// the source as transparent: the weight of source column k at coordinate x is
// max(0, 1 - |x - k|), for columns inside the source only.
//
// With t the tinted sample, d the target and a = t.a scaled to 0..65535:
//   Normal:   d = t + d - d * a      Erase: d = d - d * a      Additive: d = d + t
// saturating at 255, rounded to the nearest level.
#include <cstdint>

#include "engine/base/draw.h"
#include "engine/render/simd_level.h"

namespace zr::render {

// Colour and opacity as multipliers of the source channels (0..65535 for 0..1).
struct Paint {
  BlendFunc blend = BlendFunc::Normal;
  uint16_t mulB = 65535, mulG = 65535, mulR = 65535, mulA = 65535;
};
Paint makePaint(Color3B color, unsigned char opacity, BlendFunc blend);

// A picture (or a sub-rectangle of one) to read from; `pixels` is its top-left pixel.
struct SourceView {
  const uint32_t* pixels = nullptr;
  int stride = 0;  // in pixels
  int width = 0;
  int height = 0;
};

// `count` target pixels from `dst` on, sampled along a line of the source.
struct BilinearRun {
  uint32_t* dst;
  int count;
  int32_t sx, sy;    // source coordinates of the first pixel (16.16)
  int32_t dsx, dsy;  // step per target pixel (16.16)
};

// `count` target pixels from `dst` on, taken one to one from source rows: each
// pixel is w0 * row0[i] + w1 * row1[i], or exactly row0[i] when row1 is null.
struct RowRun {
  uint32_t* dst;
  int count;
  const uint32_t* row0;
  const uint32_t* row1;
  uint16_t w0, w1;
};

struct SpanKernels {
  const char* name;
  void (*bilinear)(const SourceView& src, const Paint& paint, const BilinearRun& run);
  void (*rows)(const Paint& paint, const RowRun& run);
};

const SpanKernels& spanKernels(SimdLevel level);

// The kernels of each level; SIMD ones exist only on x86 builds.
extern const SpanKernels kScalarKernels;
#if defined(__x86_64__) || defined(__i386__)
extern const SpanKernels kSse2Kernels;
extern const SpanKernels kAvx2Kernels;
#endif

// Largest picture side the kernels take: 16.16 coordinates and 16-bit row strides
// must not overflow. Larger pictures are drawn through pixman.
constexpr int kMaxKernelSide = 16384;

}  // namespace zr::render
