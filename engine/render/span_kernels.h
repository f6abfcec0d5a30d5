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
// With t the tinted sample, d the target, a = t.a and b = d.a scaled to 0..65535:
//   Normal:   d = t + d - d * a      Erase: d = d - d * a      Additive: d = d + t
//   Under:    d = d + t - t * b      (t drawn behind d: front-to-back drawing)
// saturating at 255, rounded to the nearest level. Under leaves an opaque target
// exactly as it is, and Erase a transparent one, so the SIMD kernels skip blocks of
// such target pixels without sampling (the plain kernel skips single pixels); the
// bits are the same either way.
#include <cstdint>

#include "engine/base/draw.h"
#include "engine/render/item_geometry.h"
#include "engine/render/simd_level.h"

namespace zr::render {

// What a kernel does with each tinted sample (see above).
enum class Op { Normal, Erase, Additive, Under };

// Colour and opacity as multipliers of the source channels (0..65535 for 0..1).
struct Paint {
  Op op = Op::Normal;
  uint16_t mulB = 65535, mulG = 65535, mulR = 65535, mulA = 65535;
};
// The blend's own op; `under` turns Normal into Under.
Paint makePaint(Color3B color, unsigned char opacity, BlendFunc blend, bool under = false);

struct TargetView {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// For Under: which 32 x 32 tiles of the target (tile (c, r) covers columns 32c ..
// 32c + 31 and rows 32r .. 32r + 31) are known to be wholly opaque within the box
// being drawn, so that rows lying in them are passed over without a look at their
// pixels (a dense stack of strands drawn front to back hides most of those behind).
struct OpaqueTiles {
  static constexpr int kShift = 5;
  const uint8_t* flags = nullptr;  // row-major, `cols` a row
  int cols = 0;

  // Whether columns [begin, end) of row j lie in opaque tiles only.
  bool covers(int j, int begin, int end) const {
    const uint8_t* row = flags + static_cast<size_t>(j >> kShift) * cols;
    for (int c = begin >> kShift, last = (end - 1) >> kShift; c <= last; ++c) {
      if (!row[c]) return false;
    }
    return true;
  }
};

// One item drawn with bilinear sampling over the pixels of `box` the source reaches.
struct BilinearJob {
  TargetView target;
  SourceView src;
  PixelMapping mapping;
  PixelBox box;
  Paint paint;
  // Optionally where the source is not transparent: only the pixels that can change
  // are visited (see SourceBounds).
  const SourceBounds* bounds = nullptr;
  const OpaqueTiles* opaque = nullptr;  // Under only
};

// One item whose target columns take whole source columns, source x = i + dx (see
// columnsOneToOne): each row is one source row, or a blend of two.
struct RowsJob {
  TargetView target;
  SourceView src;
  PixelMapping mapping;
  int dx = 0;
  PixelBox box;
  Paint paint;
  const OpaqueTiles* opaque = nullptr;  // Under only
};

struct SpanKernels {
  const char* name;
  void (*bilinear)(const BilinearJob& job);
  void (*rows)(const RowsJob& job);
  // `count` pixels from `dst` on get the premultiplied `colour` drawn under them
  // (Under with t = colour): the last step of front-to-back drawing over a clear.
  void (*underSolid)(uint32_t* dst, int count, uint32_t colour);
};

const SpanKernels& spanKernels(SimdLevel level);

// The kernels of each level; SIMD ones exist only on x86 builds.
extern const SpanKernels kScalarKernels;
#if defined(__x86_64__) || defined(__i386__)
extern const SpanKernels kSse2Kernels;
extern const SpanKernels kAvx2Kernels;
#endif

}  // namespace zr::render
