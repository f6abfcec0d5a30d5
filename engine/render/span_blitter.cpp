#include "engine/render/span_blitter.h"

#include <algorithm>
#include <cmath>

namespace zr::render {
namespace {

// Runs are cut into pieces of at most this many pixels, each starting from exactly
// computed coordinates, so the 16.16 step's rounding stays under 1/1000 pixel.
constexpr int kRunPiece = 64;

int32_t toFixed(double v) {
  return static_cast<int32_t>(std::llround(std::clamp(v, -16384.0, 16384.0) * 65536));
}

}  // namespace

void blitBilinear(const SpanKernels& k, const TargetView& t, const SourceView& src,
                  const PixelMapping& m, const PixelBox& box, const Paint& paint) {
  const int32_t dsx = toFixed(m.dsxdi), dsy = toFixed(m.dsydi);
  for (int j = box.y0; j < box.y1; ++j) {
    const Span span = rowSpan(m, j, src.width, src.height, box.x0, box.x1);
    uint32_t* row = t.pixels + static_cast<size_t>(j) * t.width;
    for (int i = span.begin; i < span.end; i += kRunPiece) {
      const double sx = m.sx0 + m.dsxdi * i + m.dsxdj * j;
      const double sy = m.sy0 + m.dsydi * i + m.dsydj * j;
      const BilinearRun run{row + i, std::min(kRunPiece, span.end - i), toFixed(sx), toFixed(sy),
                            dsx, dsy};
      k.bilinear(src, paint, run);
    }
  }
}

void blitRows(const SpanKernels& k, const TargetView& t, const SourceView& src,
              const PixelMapping& m, int dx, const PixelBox& box, const Paint& paint) {
  const int i0 = std::max(box.x0, -dx), i1 = std::min(box.x1, src.width - dx);
  if (i0 >= i1) return;
  auto sourceRow = [&](int y) { return src.pixels + static_cast<ptrdiff_t>(y) * src.stride + i0 + dx; };
  for (int j = box.y0; j < box.y1; ++j) {
    const int32_t sy = toFixed(m.sy0 + m.dsydj * j);
    const int y = sy >> 16;
    const uint32_t fy = static_cast<uint32_t>(sy) & 0xffff;
    RowRun run{t.pixels + static_cast<size_t>(j) * t.width + i0, i1 - i0, nullptr, nullptr, 0, 0};
    if (fy == 0) {
      if (y < 0 || y >= src.height) continue;
      run.row0 = sourceRow(y);
    } else {
      const bool top = y >= 0 && y < src.height, bottom = y + 1 >= 0 && y + 1 < src.height;
      if (!top && !bottom) continue;
      // A row outside the picture is transparent: its weight goes to 0 and the
      // other row stands in for its pointer.
      run.row0 = sourceRow(top ? y : y + 1);
      run.row1 = sourceRow(bottom ? y + 1 : y);
      run.w0 = top ? static_cast<uint16_t>(std::min<uint32_t>(65536 - fy, 65535)) : 0;
      run.w1 = bottom ? static_cast<uint16_t>(fy) : 0;
    }
    k.rows(paint, run);
  }
}

}  // namespace zr::render
