// AVX2 row kernels: eight pixels at a time, in the same lane layout and fixed-point
// steps as the SSE2 kernels (see there). Compiled for AVX2 function by function, so
// the rest of the program keeps running on processors without it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <algorithm>

#include "engine/render/span_runs.h"

#define ZR_AVX2 __attribute__((target("avx2")))
#define ZR_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

namespace zr::render {
namespace {

struct PaintVec {
  __m256i mulRB, mulAG;
};

ZR_AVX2_INLINE PaintVec paintVec(const Paint& p) {
  return {_mm256_set1_epi32(static_cast<int>(p.mulB | (uint32_t{p.mulR} << 16))),
          _mm256_set1_epi32(static_cast<int>(p.mulG | (uint32_t{p.mulA} << 16)))};
}

ZR_AVX2_INLINE __m256i highBytes() {
  return _mm256_set1_epi32(static_cast<int>(0xff00ff00u));
}
ZR_AVX2_INLINE __m256i rbOf(__m256i p) {
  return _mm256_and_si256(_mm256_slli_epi32(p, 8), highBytes());
}
ZR_AVX2_INLINE __m256i agOf(__m256i p) {
  return _mm256_and_si256(p, highBytes());
}

ZR_AVX2_INLINE __m256i lerp(__m256i a, __m256i wa, __m256i b, __m256i wb) {
  return _mm256_add_epi16(_mm256_mulhi_epu16(a, wa), _mm256_mulhi_epu16(b, wb));
}

// Each lane's alpha (the high half of an ag lane) in both halves, scaled to 0..65535.
ZR_AVX2_INLINE __m256i alphaOf(__m256i ag) {
  const __m256i dupAlpha = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                            2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
  const __m256i a = _mm256_shuffle_epi8(ag, dupAlpha);
  return _mm256_add_epi16(a, _mm256_srli_epi16(a, 8));
}

// The tinted sample (trb, tag) drawn on `dst` by op O.
template <Op O>
ZR_AVX2_INLINE __m256i blend(__m256i trb, __m256i tag, __m256i dst) {
  const __m256i drb = rbOf(dst), dag = agOf(dst);
  __m256i orb, oag;
  if constexpr (O == Op::Additive) {
    orb = _mm256_adds_epu16(drb, trb);
    oag = _mm256_adds_epu16(dag, tag);
  } else if constexpr (O == Op::Under) {
    const __m256i a = alphaOf(dag);
    orb = _mm256_adds_epu16(drb, _mm256_sub_epi16(trb, _mm256_mulhi_epu16(trb, a)));
    oag = _mm256_adds_epu16(dag, _mm256_sub_epi16(tag, _mm256_mulhi_epu16(tag, a)));
  } else {
    const __m256i a = alphaOf(tag);
    orb = _mm256_sub_epi16(drb, _mm256_mulhi_epu16(drb, a));
    oag = _mm256_sub_epi16(dag, _mm256_mulhi_epu16(dag, a));
    if constexpr (O == Op::Normal) {
      orb = _mm256_adds_epu16(trb, orb);
      oag = _mm256_adds_epu16(tag, oag);
    }
  }
  const __m256i half = _mm256_set1_epi16(128);
  orb = _mm256_srli_epi16(_mm256_adds_epu16(orb, half), 8);
  oag = _mm256_and_si256(_mm256_adds_epu16(oag, half), highBytes());
  return _mm256_or_si256(orb, oag);
}

template <Op O>
ZR_AVX2_INLINE __m256i compose(__m256i vrb, __m256i vag, __m256i dst, const PaintVec& pv) {
  return blend<O>(_mm256_mulhi_epu16(vrb, pv.mulRB), _mm256_mulhi_epu16(vag, pv.mulAG), dst);
}

// Eight target pixels the op leaves exactly as they are (see span_kernels.h).
template <Op O>
ZR_AVX2_INLINE bool unchanged(__m256i dst) {
  if constexpr (O == Op::Under) {
    return _mm256_testc_si256(dst, _mm256_set1_epi32(static_cast<int>(0xff000000u)));
  } else if constexpr (O == Op::Erase) {
    return _mm256_testz_si256(dst, dst);
  } else {
    return false;
  }
}

ZR_AVX2_INLINE __m256i load8(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
ZR_AVX2_INLINE __m256i load8(const uint32_t* p, __m256i mask) {
  return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
}

// Weights of the two loaded columns (or rows) at distance d and d - 1 pixel,
// clamp(1 - |d|, 0, 1), packed as 16-bit values: lanes of the first, then the
// second, in each half (as unpackWeights wants them).
ZR_AVX2_INLINE __m256i packedWeights(__m256i d) {
  const __m256i one = _mm256_set1_epi32(65536);
  const __m256i a = _mm256_sub_epi32(one, _mm256_abs_epi32(d));
  const __m256i b = _mm256_sub_epi32(one, _mm256_abs_epi32(_mm256_sub_epi32(d, one)));
  return _mm256_packus_epi32(a, b);
}

// The two weights, each duplicated into both 16-bit halves of its pixel's lane.
ZR_AVX2_INLINE void unpackWeights(__m256i pk, __m256i& w0, __m256i& w1) {
  w0 = _mm256_unpacklo_epi16(pk, pk);
  w1 = _mm256_unpackhi_epi16(pk, pk);
}

ZR_AVX2_INLINE __m256i evens(__m256i a, __m256i b) {
  return _mm256_castps_si256(
      _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
}
ZR_AVX2_INLINE __m256i odds(__m256i a, __m256i b) {
  return _mm256_castps_si256(
      _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
}

// Two adjacent pixels as one 64-bit load, in every quarter of a vector: a plain
// load, with no shuffle (the blends below are cheap).
ZR_AVX2_INLINE __m256i pairEverywhere(const uint32_t* p) {
  return _mm256_broadcastq_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

// [p[a] p[a+1] p[b] p[b+1] | p[c] p[c+1] p[d] p[d+1]].
ZR_AVX2_INLINE __m256i fourPairs(const uint32_t* p, int32_t a, int32_t b, int32_t c, int32_t d) {
  __m256i v = _mm256_castsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + a)));
  v = _mm256_blend_epi32(v, pairEverywhere(p + b), 0x0c);
  v = _mm256_blend_epi32(v, pairEverywhere(p + c), 0x30);
  return _mm256_blend_epi32(v, pairEverywhere(p + d), 0xc0);
}

// Corner pixels of eight samples at `base` + o[k] and the pixel right of it: pairs
// of samples 0, 1, 4, 5 in one vector and 2, 3, 6, 7 in another, so that the
// even/odd split yields them in order.
ZR_AVX2_INLINE void loadCorners(const uint32_t* base, const int32_t* o, __m256i& p0, __m256i& p1) {
  const __m256i a = fourPairs(base, o[0], o[1], o[4], o[5]);
  const __m256i b = fourPairs(base, o[2], o[3], o[6], o[7]);
  p0 = evens(a, b);
  p1 = odds(a, b);
}

// Constants of one item, set up once.
struct Item {
  const uint32_t* top;    // the source's top-left pixel
  const uint32_t* below;  // the pixel under it
  __m256i maxX, maxY;     // width - 2, height - 2
  __m256i madd;           // 16-bit pairs (1, stride)
  __m256i rampX, rampY;   // lane k: k steps
  __m256i stepX, stepY;   // eight steps
  PaintVec paint;
  const uint32_t* targetEnd;  // one past the target's last pixel
};

ZR_AVX2_INLINE __m256i ramp(int32_t step) {
  return _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(step));
}

ZR_AVX2_INLINE Item itemOf(const BilinearJob& job) {
  const SourceView& s = job.src;
  const int32_t dsx = toFixed(job.mapping.dsxdi), dsy = toFixed(job.mapping.dsydi);
  return {s.pixels,
          s.pixels + s.stride,
          _mm256_set1_epi32(s.width - 2),
          _mm256_set1_epi32(s.height - 2),
          _mm256_set1_epi32(static_cast<int>(1u | (static_cast<uint32_t>(s.stride) << 16))),
          ramp(dsx),
          ramp(dsy),
          _mm256_set1_epi32(static_cast<int>(8u * static_cast<uint32_t>(dsx))),
          _mm256_set1_epi32(static_cast<int>(8u * static_cast<uint32_t>(dsy))),
          paintVec(job.paint),
          job.target.pixels + static_cast<size_t>(job.target.width) * job.target.height};
}

// First pass over a run: for eight samples at (sx, sy), the offsets of their
// top-left corners, clamped into the picture so every load stays inside it, and
// the four weights, which zero out whatever the clamp moved.
ZR_AVX2_INLINE void corners(const Item& c, __m256i sx, __m256i sy, int32_t* off, __m256i* w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i xc = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sx, 16), zero), c.maxX);
  const __m256i yc = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sy, 16), zero), c.maxY);
  _mm256_store_si256(reinterpret_cast<__m256i*>(off),
                     _mm256_madd_epi16(_mm256_or_si256(xc, _mm256_slli_epi32(yc, 16)), c.madd));
  w[0] = packedWeights(_mm256_sub_epi32(sx, _mm256_slli_epi32(xc, 16)));
  w[1] = packedWeights(_mm256_sub_epi32(sy, _mm256_slli_epi32(yc, 16)));
}

// Second pass: the eight samples composed over `dst`.
template <Op O>
ZR_AVX2_INLINE __m256i sample8(const Item& c, const int32_t* o, const __m256i* w, __m256i dst) {
  __m256i p00, p01, p10, p11, wx0, wx1, wy0, wy1;
  loadCorners(c.top, o, p00, p01);
  loadCorners(c.below, o, p10, p11);
  unpackWeights(w[0], wx0, wx1);
  unpackWeights(w[1], wy0, wy1);
  const __m256i top_rb = lerp(rbOf(p00), wx0, rbOf(p01), wx1);
  const __m256i top_ag = lerp(agOf(p00), wx0, agOf(p01), wx1);
  const __m256i bot_rb = lerp(rbOf(p10), wx0, rbOf(p11), wx1);
  const __m256i bot_ag = lerp(agOf(p10), wx0, agOf(p11), wx1);
  return compose<O>(lerp(top_rb, wy0, bot_rb, wy1), lerp(top_ag, wy0, bot_ag, wy1), dst, c.paint);
}

// Lanes below `n` set.
ZR_AVX2_INLINE __m256i tailMask(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// unchanged() for the first `n` (below 8) pixels from `p` on.
template <Op O>
ZR_AVX2_INLINE bool unchangedFew(const uint32_t* p, int n) {
  if constexpr (O == Op::Under || O == Op::Erase) {
    const __m256i mask = tailMask(n);
    const __m256i v = _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask);
    // The lanes past `n` count as left alone: opaque for Under, clear for Erase.
    if constexpr (O == Op::Under)
      return unchanged<O>(_mm256_or_si256(v, _mm256_andnot_si256(mask, _mm256_set1_epi32(-1))));
    return unchanged<O>(v);
  } else {
    return false;
  }
}

// One run of at most kRunPiece pixels: addresses and weights first, then the
// samples, so the loads of one block do not wait on the arithmetic of its addresses.
// Whole blocks the op leaves alone are passed over in the first pass.
template <Op O>
ZR_AVX2_INLINE void bilinearRun(const Item& c, uint32_t* dst, int n, int32_t sx0, int32_t sy0) {
  alignas(32) int32_t off[kRunPiece];
  __m256i w[kRunPiece / 8][2];
  int which[kRunPiece / 8];
  __m256i sx = _mm256_add_epi32(_mm256_set1_epi32(sx0), c.rampX);
  __m256i sy = _mm256_add_epi32(_mm256_set1_epi32(sy0), c.rampY);
  const int blocks = (n + 7) / 8, full = n / 8;
  int todo = 0;
  // Without a branch per block: each block's corners go to the next free slot, which
  // only moves on when the block needs drawing (a stroke's edge mixes both kinds).
  for (int b = 0; b < blocks; ++b) {
    if (b >= full || !unchanged<O>(load8(dst + 8 * b))) {
      corners(c, sx, sy, off + 8 * todo, w[todo]);
      which[todo++] = b;
    }
    sx = _mm256_add_epi32(sx, c.stepX);
    sy = _mm256_add_epi32(sy, c.stepY);
  }
  for (int k = 0; k < todo; ++k) {
    const int b = which[k];
    uint32_t* d = dst + 8 * b;
    if (b < full) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                          sample8<O>(c, off + 8 * k, w[k], load8(d)));
      continue;
    }
    // The spare lanes sample clamped, harmless pixels; the pixels they cover are put
    // back as they were. A whole-vector load, blend and store costs far less than a
    // masked store (which takes as long as a few blocks), where the vector stays
    // inside the target.
    const __m256i mask = tailMask(n - 8 * full);
    if (d + 8 <= c.targetEnd) {
      const __m256i old = load8(d);
      const __m256i out = sample8<O>(c, off + 8 * k, w[k], old);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(old, out, mask));
    } else {
      int* di = reinterpret_cast<int*>(d);
      _mm256_maskstore_epi32(di, mask,
                             sample8<O>(c, off + 8 * k, w[k], _mm256_maskload_epi32(di, mask)));
    }
  }
}

template <Op O>
ZR_AVX2 void bilinearItem(const BilinearJob& job) {
  const Item c = itemOf(job);
  auto run = [&c](const BilinearRun* runs, int n) ZR_AVX2 {
    for (int k = 0; k < n; ++k)
      bilinearRun<O>(c, runs[k].dst, runs[k].count, runs[k].sx, runs[k].sy);
  };
  if constexpr (O == Op::Under || O == Op::Erase) {
    forEachBilinearBatch(job, run, [](const uint32_t* row, int& b, int& e) ZR_AVX2 {
      while (e - b >= 8 && unchanged<O>(load8(row + b))) b += 8;
      while (e - b >= 8 && unchanged<O>(load8(row + e - 8))) e -= 8;
    });
  } else {
    forEachBilinearBatch(job, run);
  }
}

void bilinearAvx2(const BilinearJob& job) {
  if (job.src.width < 2 || job.src.height < 2) return kScalarKernels.bilinear(job);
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

template <Op O, bool Lerp>
ZR_AVX2_INLINE __m256i rows8(__m256i a, __m256i b, __m256i w0, __m256i w1, __m256i dst,
                             const PaintVec& pv) {
  if constexpr (Lerp) {
    return compose<O>(lerp(rbOf(a), w0, rbOf(b), w1), lerp(agOf(a), w0, agOf(b), w1), dst, pv);
  } else {
    return compose<O>(rbOf(a), agOf(a), dst, pv);
  }
}

// Where whole-vector loads and stores may reach: one past the target's last pixel
// and one past the source's last row.
struct Ends {
  const uint32_t* target;
  const uint32_t* source;
};

// `Copy`: Under with no colour, full opacity and whole source rows, where a block
// over clear target pixels takes the source pixels as they are (the same bits).
template <Op O, bool Lerp, bool Copy = false>
ZR_AVX2_INLINE void rowsRun(const PaintVec& pv, const RowRun& r, const Ends& ends) {
  const __m256i w0 = _mm256_set1_epi16(static_cast<short>(r.w0));
  const __m256i w1 = _mm256_set1_epi16(static_cast<short>(r.w1));
  int i = 0;
  for (; i + 8 <= r.count; i += 8) {
    const __m256i old = load8(r.dst + i);
    if (unchanged<O>(old)) continue;
    if constexpr (Copy) {
      if (_mm256_testz_si256(old, old)) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.dst + i), load8(r.row0 + i));
        continue;
      }
    }
    const __m256i a = load8(r.row0 + i);
    const __m256i b = Lerp ? load8(r.row1 + i) : a;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.dst + i),
                        rows8<O, Lerp>(a, b, w0, w1, old, pv));
  }
  if (i == r.count) return;
  const __m256i mask = tailMask(r.count - i);
  const uint32_t* lastRead = std::max(r.row0, Lerp ? r.row1 : r.row0) + i + 8;
  if (r.dst + i + 8 <= ends.target && lastRead <= ends.source) {
    // As in bilinearRun: a blended whole-vector store is far cheaper than a masked one.
    const __m256i a = load8(r.row0 + i);
    const __m256i b = Lerp ? load8(r.row1 + i) : a;
    const __m256i old = load8(r.dst + i);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(r.dst + i),
                        _mm256_blendv_epi8(old, rows8<O, Lerp>(a, b, w0, w1, old, pv), mask));
  } else {
    const __m256i a = load8(r.row0 + i, mask);
    const __m256i b = Lerp ? load8(r.row1 + i, mask) : a;
    _mm256_maskstore_epi32(reinterpret_cast<int*>(r.dst + i), mask,
                           rows8<O, Lerp>(a, b, w0, w1, load8(r.dst + i, mask), pv));
  }
}

template <Op O>
ZR_AVX2 void rowsItem(const RowsJob& job) {
  const PaintVec pv = paintVec(job.paint);
  const Ends ends{
      job.target.pixels + static_cast<size_t>(job.target.width) * job.target.height,
      job.src.pixels + static_cast<size_t>(job.src.height - 1) * job.src.stride + job.src.width};
  const bool copy = O == Op::Under && job.paint.mulB == 65535 && job.paint.mulG == 65535 &&
                    job.paint.mulR == 65535 && job.paint.mulA == 65535;
  forEachRowRun(job, [&pv, &ends, copy](const RowRun& r) ZR_AVX2 {
    if (r.row1) {
      rowsRun<O, true>(pv, r, ends);
    } else if (copy) {
      rowsRun<O, false, O == Op::Under>(pv, r, ends);
    } else {
      rowsRun<O, false>(pv, r, ends);
    }
  });
}

void rowsAvx2(const RowsJob& job) {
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

ZR_AVX2 void underSolidAvx2(uint32_t* dst, int count, uint32_t colour) {
  const __m256i c = _mm256_set1_epi32(static_cast<int>(colour));
  const __m256i crb = rbOf(c), cag = agOf(c);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i old = load8(dst + i);
    if (unchanged<Op::Under>(old)) continue;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), blend<Op::Under>(crb, cag, old));
  }
  if (i < count) {
    const __m256i mask = tailMask(count - i);
    int* di = reinterpret_cast<int*>(dst + i);
    _mm256_maskstore_epi32(di, mask, blend<Op::Under>(crb, cag, _mm256_maskload_epi32(di, mask)));
  }
}

}  // namespace

const SpanKernels kAvx2Kernels = {"avx2", bilinearAvx2, rowsAvx2, underSolidAvx2};

}  // namespace zr::render
#endif
