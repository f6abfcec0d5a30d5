// SSE2 row kernels: four pixels at a time. Each 32-bit lane holds one pixel as two
// 16-bit channels ("rb": blue and red, "ag": green and alpha, each << 8), so that
// weights need no shuffling across pixels. Same fixed-point steps as the plain kernel.
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

#include "engine/render/span_runs.h"

#define ZR_INLINE __attribute__((always_inline)) inline

namespace zr::render {
namespace {

struct PaintVec {
  __m128i mulRB, mulAG;
};

ZR_INLINE PaintVec paintVec(const Paint& p) {
  return {_mm_set1_epi32(static_cast<int>(p.mulB | (uint32_t{p.mulR} << 16))),
          _mm_set1_epi32(static_cast<int>(p.mulG | (uint32_t{p.mulA} << 16)))};
}

ZR_INLINE __m128i highBytes() {
  return _mm_set1_epi32(static_cast<int>(0xff00ff00u));
}
ZR_INLINE __m128i rbOf(__m128i p) {
  return _mm_and_si128(_mm_slli_epi32(p, 8), highBytes());
}
ZR_INLINE __m128i agOf(__m128i p) {
  return _mm_and_si128(p, highBytes());
}

ZR_INLINE __m128i lerp(__m128i a, __m128i wa, __m128i b, __m128i wb) {
  return _mm_add_epi16(_mm_mulhi_epu16(a, wa), _mm_mulhi_epu16(b, wb));
}

// Each lane's alpha (the high half of an ag lane) in both halves, scaled to 0..65535.
ZR_INLINE __m128i alphaOf(__m128i ag) {
  __m128i a = _mm_shufflelo_epi16(ag, _MM_SHUFFLE(3, 3, 1, 1));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 1, 1));
  return _mm_add_epi16(a, _mm_srli_epi16(a, 8));
}

// The tinted sample (trb, tag) drawn on `dst` by op O.
template <Op O>
ZR_INLINE __m128i blend(__m128i trb, __m128i tag, __m128i dst) {
  const __m128i drb = rbOf(dst), dag = agOf(dst);
  __m128i orb, oag;
  if constexpr (O == Op::Additive) {
    orb = _mm_adds_epu16(drb, trb);
    oag = _mm_adds_epu16(dag, tag);
  } else if constexpr (O == Op::Under) {
    const __m128i a = alphaOf(dag);
    orb = _mm_adds_epu16(drb, _mm_sub_epi16(trb, _mm_mulhi_epu16(trb, a)));
    oag = _mm_adds_epu16(dag, _mm_sub_epi16(tag, _mm_mulhi_epu16(tag, a)));
  } else {
    const __m128i a = alphaOf(tag);
    orb = _mm_sub_epi16(drb, _mm_mulhi_epu16(drb, a));
    oag = _mm_sub_epi16(dag, _mm_mulhi_epu16(dag, a));
    if constexpr (O == Op::Normal) {
      orb = _mm_adds_epu16(trb, orb);
      oag = _mm_adds_epu16(tag, oag);
    }
  }
  const __m128i half = _mm_set1_epi16(128);
  orb = _mm_srli_epi16(_mm_adds_epu16(orb, half), 8);
  oag = _mm_and_si128(_mm_adds_epu16(oag, half), highBytes());
  return _mm_or_si128(orb, oag);
}

template <Op O>
ZR_INLINE __m128i compose(__m128i vrb, __m128i vag, __m128i dst, const PaintVec& pv) {
  return blend<O>(_mm_mulhi_epu16(vrb, pv.mulRB), _mm_mulhi_epu16(vag, pv.mulAG), dst);
}

// Four target pixels the op leaves exactly as they are (see span_kernels.h).
template <Op O>
ZR_INLINE bool unchanged(__m128i dst) {
  if constexpr (O == Op::Under) {
    const __m128i opaque =
        _mm_cmpeq_epi32(_mm_or_si128(dst, _mm_set1_epi32(0x00ffffff)), _mm_set1_epi32(-1));
    return _mm_movemask_epi8(opaque) == 0xffff;
  } else if constexpr (O == Op::Erase) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(dst, _mm_setzero_si128())) == 0xffff;
  } else {
    return false;
  }
}

ZR_INLINE __m128i absEpi32(__m128i d) {
  const __m128i m = _mm_srai_epi32(d, 31);
  return _mm_sub_epi32(_mm_xor_si128(d, m), m);
}

// Weights of the two loaded columns (or rows) at distance d and d - 1 pixel,
// clamp(1 - |d|, 0, 1), each duplicated into both 16-bit halves of its lane.
ZR_INLINE void weights(__m128i d, __m128i& w0, __m128i& w1) {
  const __m128i half = _mm_set1_epi32(32768);
  const __m128i a = _mm_sub_epi32(half, absEpi32(d));
  const __m128i b = _mm_sub_epi32(half, absEpi32(_mm_sub_epi32(d, _mm_set1_epi32(65536))));
  const __m128i pk = _mm_xor_si128(_mm_packs_epi32(a, b), _mm_set1_epi16(-32768));
  w0 = _mm_unpacklo_epi16(pk, pk);
  w1 = _mm_unpackhi_epi16(pk, pk);
}

// Two horizontally adjacent pixels at p and two at q: [p0 p1 q0 q1].
ZR_INLINE __m128i loadPairs(const uint32_t* p, const uint32_t* q) {
  const __m128d lo = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  return _mm_castpd_si128(_mm_loadh_pd(lo, reinterpret_cast<const double*>(q)));
}
ZR_INLINE __m128i evens(__m128i a, __m128i b) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
}
ZR_INLINE __m128i odds(__m128i a, __m128i b) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
}

// Constants of one item, set up once.
struct Item {
  const uint32_t* top;    // the source's top-left pixel
  const uint32_t* below;  // the pixel under it
  __m128i limits;         // 16-bit: width - 2 (x4), height - 2 (x4)
  __m128i madd;           // 16-bit pairs (1, stride)
  __m128i rampX, rampY;   // lane k: k steps
  __m128i stepX, stepY;   // four steps
  PaintVec paint;
};

ZR_INLINE __m128i ramp(int32_t step) {
  const uint32_t d = static_cast<uint32_t>(step);
  return _mm_setr_epi32(0, static_cast<int>(d), static_cast<int>(2 * d), static_cast<int>(3 * d));
}

ZR_INLINE Item itemOf(const BilinearJob& job) {
  const SourceView& s = job.src;
  const int32_t dsx = toFixed(job.mapping.dsxdi), dsy = toFixed(job.mapping.dsydi);
  const short mx = static_cast<short>(s.width - 2), my = static_cast<short>(s.height - 2);
  return {s.pixels,
          s.pixels + s.stride,
          _mm_setr_epi16(mx, mx, mx, mx, my, my, my, my),
          _mm_set1_epi32(static_cast<int>(1u | (static_cast<uint32_t>(s.stride) << 16))),
          ramp(dsx),
          ramp(dsy),
          _mm_set1_epi32(static_cast<int>(4u * static_cast<uint32_t>(dsx))),
          _mm_set1_epi32(static_cast<int>(4u * static_cast<uint32_t>(dsy))),
          paintVec(job.paint)};
}

// First pass over a run: for four samples at (sx, sy), the offsets of their
// top-left corners, clamped into the picture so every load stays inside it, and
// the four weights, which zero out whatever the clamp moved.
ZR_INLINE void corners(const Item& c, __m128i sx, __m128i sy, int32_t* off, __m128i* w) {
  __m128i xy = _mm_packs_epi32(_mm_srai_epi32(sx, 16), _mm_srai_epi32(sy, 16));
  xy = _mm_min_epi16(_mm_max_epi16(xy, _mm_setzero_si128()), c.limits);
  xy = _mm_unpacklo_epi16(xy, _mm_srli_si128(xy, 8));  // lanes: x | y << 16
  _mm_store_si128(reinterpret_cast<__m128i*>(off), _mm_madd_epi16(xy, c.madd));
  weights(_mm_sub_epi32(sx, _mm_slli_epi32(xy, 16)), w[0], w[1]);
  weights(_mm_sub_epi32(sy, _mm_and_si128(xy, _mm_set1_epi32(static_cast<int>(0xffff0000u)))), w[2],
          w[3]);
}

// Second pass: the four samples composed over `dst`.
template <Op O>
ZR_INLINE __m128i sample4(const Item& c, const int32_t* o, const __m128i* w, __m128i dst) {
  const __m128i t01 = loadPairs(c.top + o[0], c.top + o[1]),
                t23 = loadPairs(c.top + o[2], c.top + o[3]);
  const __m128i b01 = loadPairs(c.below + o[0], c.below + o[1]);
  const __m128i b23 = loadPairs(c.below + o[2], c.below + o[3]);
  const __m128i p00 = evens(t01, t23), p01 = odds(t01, t23);
  const __m128i p10 = evens(b01, b23), p11 = odds(b01, b23);
  const __m128i top_rb = lerp(rbOf(p00), w[0], rbOf(p01), w[1]);
  const __m128i top_ag = lerp(agOf(p00), w[0], agOf(p01), w[1]);
  const __m128i bot_rb = lerp(rbOf(p10), w[0], rbOf(p11), w[1]);
  const __m128i bot_ag = lerp(agOf(p10), w[0], agOf(p11), w[1]);
  return compose<O>(lerp(top_rb, w[2], bot_rb, w[3]), lerp(top_ag, w[2], bot_ag, w[3]), dst,
                    c.paint);
}

ZR_INLINE __m128i load4(const uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Up to four pixels in and out of a vector, for the ends of runs.
ZR_INLINE __m128i loadFew(const uint32_t* p, int n) {
  alignas(16) uint32_t buf[4] = {0, 0, 0, 0};
  for (int k = 0; k < n; ++k) buf[k] = p[k];
  return _mm_load_si128(reinterpret_cast<const __m128i*>(buf));
}
ZR_INLINE void storeFew(uint32_t* p, int n, __m128i v) {
  alignas(16) uint32_t buf[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(buf), v);
  for (int k = 0; k < n; ++k) p[k] = buf[k];
}

// One run of at most kRunPiece pixels: addresses and weights first, then the
// samples, so the loads of one block do not wait on the arithmetic of its addresses.
// Whole blocks the op leaves alone are passed over in the first pass.
template <Op O>
ZR_INLINE void bilinearRun(const Item& c, uint32_t* dst, int n, int32_t sx0, int32_t sy0) {
  alignas(16) int32_t off[kRunPiece];
  __m128i w[kRunPiece / 4][4];
  int which[kRunPiece / 4];
  __m128i sx = _mm_add_epi32(_mm_set1_epi32(sx0), c.rampX);
  __m128i sy = _mm_add_epi32(_mm_set1_epi32(sy0), c.rampY);
  const int blocks = (n + 3) / 4, full = n / 4;
  int todo = 0;
  for (int b = 0; b < blocks; ++b) {
    if (b >= full || !unchanged<O>(load4(dst + 4 * b))) {
      corners(c, sx, sy, off + 4 * todo, w[todo]);
      which[todo++] = b;
    }
    sx = _mm_add_epi32(sx, c.stepX);
    sy = _mm_add_epi32(sy, c.stepY);
  }
  for (int k = 0; k < todo; ++k) {
    const int b = which[k];
    uint32_t* d = dst + 4 * b;
    if (b < full) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), sample4<O>(c, off + 4 * k, w[k], load4(d)));
    } else {
      // The spare lanes sample clamped, harmless pixels and are not stored.
      const int rest = n - 4 * full;
      storeFew(d, rest, sample4<O>(c, off + 4 * k, w[k], loadFew(d, rest)));
    }
  }
}

template <Op O>
void bilinearItem(const BilinearJob& job) {
  const Item c = itemOf(job);
  auto run = [&c](const BilinearRun* runs, int n) {
    for (int k = 0; k < n; ++k)
      bilinearRun<O>(c, runs[k].dst, runs[k].count, runs[k].sx, runs[k].sy);
  };
  if constexpr (O == Op::Under || O == Op::Erase) {
    forEachBilinearBatch(job, run, [](const uint32_t* row, int& b, int& e) {
      while (e - b >= 4 && unchanged<O>(load4(row + b))) b += 4;
      while (e - b >= 4 && unchanged<O>(load4(row + e - 4))) e -= 4;
    });
  } else {
    forEachBilinearBatch(job, run);
  }
}

void bilinearSse2(const BilinearJob& job) {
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
ZR_INLINE __m128i rows4(__m128i a, __m128i b, __m128i w0, __m128i w1, __m128i dst,
                        const PaintVec& pv) {
  if constexpr (Lerp) {
    return compose<O>(lerp(rbOf(a), w0, rbOf(b), w1), lerp(agOf(a), w0, agOf(b), w1), dst, pv);
  } else {
    return compose<O>(rbOf(a), agOf(a), dst, pv);
  }
}

template <Op O, bool Lerp>
ZR_INLINE void rowsRun(const PaintVec& pv, const RowRun& r) {
  const __m128i w0 = _mm_set1_epi16(static_cast<short>(r.w0));
  const __m128i w1 = _mm_set1_epi16(static_cast<short>(r.w1));
  int i = 0;
  for (; i + 4 <= r.count; i += 4) {
    const __m128i old = load4(r.dst + i);
    if (unchanged<O>(old)) continue;
    const __m128i a = load4(r.row0 + i);
    const __m128i b = Lerp ? load4(r.row1 + i) : a;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(r.dst + i), rows4<O, Lerp>(a, b, w0, w1, old, pv));
  }
  if (i < r.count) {
    const int rest = r.count - i;
    const __m128i a = loadFew(r.row0 + i, rest);
    const __m128i b = Lerp ? loadFew(r.row1 + i, rest) : a;
    storeFew(r.dst + i, rest, rows4<O, Lerp>(a, b, w0, w1, loadFew(r.dst + i, rest), pv));
  }
}

template <Op O>
void rowsItem(const RowsJob& job) {
  const PaintVec pv = paintVec(job.paint);
  forEachRowRun(job, [&pv](const RowRun& r) {
    if (r.row1) {
      rowsRun<O, true>(pv, r);
    } else {
      rowsRun<O, false>(pv, r);
    }
  });
}

void rowsSse2(const RowsJob& job) {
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

void underSolidSse2(uint32_t* dst, int count, uint32_t colour) {
  const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
  const __m128i crb = rbOf(c), cag = agOf(c);
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i old = load4(dst + i);
    if (unchanged<Op::Under>(old)) continue;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend<Op::Under>(crb, cag, old));
  }
  if (i < count)
    storeFew(dst + i, count - i, blend<Op::Under>(crb, cag, loadFew(dst + i, count - i)));
}

}  // namespace

const SpanKernels kSse2Kernels = {"sse2", bilinearSse2, rowsSse2, underSolidSse2};

}  // namespace zr::render
#endif
