#pragma once
// The row loops of the span blitter, shared by the kernels of every SIMD level: which
// runs of which rows to draw and where in the source they start. Each kernel passes
// in the work it does per run (a lambda compiled for its own instruction set, with
// its constants set up once per item); these loops use no vector instructions
// themselves.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>
#endif

#include "engine/render/span_kernels.h"

namespace zr::render {

// Runs are cut into pieces of at most this many pixels at fixed columns (multiples
// of kRunPiece), each starting from the exactly computed coordinates of its first
// column, so the 16.16 step's rounding stays under 1/1000 pixel, and a pixel's
// sample point depends only on its own column: drawing a part of an item (a clip
// box) gives the same bits as drawing all of it.
constexpr int kRunPiece = 64;

// 16.16, rounded to nearest. Branch-free: row starts fall either side of 0 at random,
// and a mispredicted branch per row costs more than the rest of the conversion.
inline int32_t toFixed(double v) {
  const double f = std::min(std::max(v, -16384.0), 16384.0) * 65536;
#if defined(__x86_64__) || defined(__i386__)
  return _mm_cvtsd_si32(_mm_set_sd(f));
#else
  return static_cast<int32_t>(std::lrint(f));
#endif
}

// The same in 64 bits, for the columns where pieces start, which may lie beyond the
// source by a piece's steps.
inline int64_t toFixedWide(double v) {
  const double f = std::min(std::max(v, -1048576.0), 1048576.0) * 65536;
#if defined(__x86_64__)
  return _mm_cvtsd_si64(_mm_set_sd(f));
#else
  return static_cast<int64_t>(std::llrint(f));
#endif
}

// A run of at most kRunPiece target pixels from `dst` on, with the 16.16 source
// coordinates of its first pixel; the step per pixel is the same for all runs of an
// item (toFixed of the mapping's dsxdi, dsydi).
struct BilinearRun {
  uint32_t* dst;
  int count;
  int32_t sx, sy;
};

// Piece length of an item: kRunPiece, or single pixels when a step is so large that
// a piece's steps would leave the range of 32-bit coordinates (an item shrunk to a
// pixel or two, so this costs nothing).
inline int pieceLength(const PixelMapping& m) {
  return std::max(std::abs(m.dsxdi), std::abs(m.dsydi)) < 64 ? kRunPiece : 1;
}

// Leaves a row's span as it is.
struct NoTrim {
  void operator()(const uint32_t*, int&, int&) const {}
};

// Calls run(runs, n) with batches of the runs covering every row's span, in order.
// Rows are solved a batch at a time, ahead of drawing them: one row's solving does
// not depend on another's, so the processor overlaps it, and the kernel loops over a
// whole batch without a call per row. trim(row, begin, end) may first cut from
// either end of a row's span pixels that the kernel would leave as they are (for
// Under and Erase: a stroke's stamps mostly land where earlier ones have erased).
template <class Run, class Trim = NoTrim>
void forEachBilinearBatch(const BilinearJob& job, Run&& run, Trim&& trim = {}) {
  const PixelMapping& m = job.mapping;
  const RowSolver solver =
      job.bounds ? RowSolver(m, *job.bounds, job.box.x0, job.box.x1)
                 : RowSolver(m, job.src.width, job.src.height, job.box.x0, job.box.x1);
  const int64_t dsx = toFixed(m.dsxdi), dsy = toFixed(m.dsydi);
  const int piece = pieceLength(m);
  constexpr int kBatch = RowSolver::kBatch;
  int begin[kBatch], end[kBatch];
  BilinearRun runs[kBatch * 2];
  for (int j0 = job.box.y0; j0 < job.box.y1; j0 += kBatch) {
    const int rows = std::min(kBatch, job.box.y1 - j0);
    solver.rows(j0, begin, end);  // a whole batch; the rows past the box are not drawn
    int n = 0;
    for (int k = 0; k < rows; ++k) {
      const int j = j0 + k;
      uint32_t* row = job.target.pixels + static_cast<size_t>(j) * job.target.width;
      int first = begin[k], last = end[k];
      if (first >= last || (job.opaque && job.opaque->covers(j, first, last))) continue;
      trim(row, first, last);
      for (int i = first; i < last;) {
        const int anchor = i - i % piece, stop = std::min(last, anchor + piece);
        if (n == kBatch * 2) {
          run(runs, n);
          n = 0;
        }
        const int64_t ax = toFixedWide(m.sx0 + m.dsxdi * anchor + m.dsxdj * j);
        const int64_t ay = toFixedWide(m.sy0 + m.dsydi * anchor + m.dsydj * j);
        runs[n++] = {row + i, stop - i, static_cast<int32_t>(ax + dsx * (i - anchor)),
                     static_cast<int32_t>(ay + dsy * (i - anchor))};
        i = stop;
      }
    }
    if (n > 0) run(runs, n);
  }
}

// `count` target pixels from `dst` on, taken one to one from source rows: each
// pixel is w0 * row0[i] + w1 * row1[i], or exactly row0[i] when row1 is null.
struct RowRun {
  uint32_t* dst;
  int count;
  const uint32_t* row0;
  const uint32_t* row1;
  uint16_t w0, w1;
};

// Calls run(const RowRun&) for every row that takes anything from the source.
template <class Run>
void forEachRowRun(const RowsJob& job, Run&& run) {
  const SourceView& src = job.src;
  const int i0 = std::max(job.box.x0, -job.dx), i1 = std::min(job.box.x1, src.width - job.dx);
  if (i0 >= i1) return;
  auto sourceRow = [&](int y) {
    return src.pixels + static_cast<ptrdiff_t>(y) * src.stride + i0 + job.dx;
  };
  for (int j = job.box.y0; j < job.box.y1; ++j) {
    if (job.opaque && job.opaque->covers(j, i0, i1)) continue;
    const int32_t sy = toFixed(job.mapping.sy0 + job.mapping.dsydj * j);
    const int y = sy >> 16;
    const uint32_t fy = static_cast<uint32_t>(sy) & 0xffff;
    RowRun r{job.target.pixels + static_cast<size_t>(j) * job.target.width + i0,
             i1 - i0,
             nullptr,
             nullptr,
             0,
             0};
    if (fy == 0) {
      if (y < 0 || y >= src.height) continue;
      r.row0 = sourceRow(y);
    } else {
      const bool top = y >= 0 && y < src.height, bottom = y + 1 >= 0 && y + 1 < src.height;
      if (!top && !bottom) continue;
      // A row outside the picture is transparent: its weight goes to 0 and the
      // other row stands in for its pointer.
      r.row0 = sourceRow(top ? y : y + 1);
      r.row1 = sourceRow(bottom ? y + 1 : y);
      r.w0 = top ? static_cast<uint16_t>(std::min<uint32_t>(65536 - fy, 65535)) : 0;
      r.w1 = bottom ? static_cast<uint16_t>(fy) : 0;
    }
    run(r);
  }
}

}  // namespace zr::render
