// SSE2 row kernels: four pixels at a time. Each 32-bit lane holds one pixel as two
// 16-bit channels ("rb": blue and red, "ag": green and alpha, each << 8), so that
// weights need no shuffling across pixels. Same fixed-point steps as the plain kernel.
#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

#include <cstring>

#include "engine/render/span_kernels.h"

namespace zr::render {
namespace {

struct PaintVec {
  __m128i mulRB, mulAG;
};

inline PaintVec paintVec(const Paint& p) {
  return {_mm_set1_epi32(static_cast<int>(p.mulB | (uint32_t{p.mulR} << 16))),
          _mm_set1_epi32(static_cast<int>(p.mulG | (uint32_t{p.mulA} << 16)))};
}

inline __m128i highBytes() { return _mm_set1_epi32(static_cast<int>(0xff00ff00u)); }
inline __m128i rbOf(__m128i p) { return _mm_and_si128(_mm_slli_epi32(p, 8), highBytes()); }
inline __m128i agOf(__m128i p) { return _mm_and_si128(p, highBytes()); }

inline __m128i lerp(__m128i a, __m128i wa, __m128i b, __m128i wb) {
  return _mm_add_epi16(_mm_mulhi_epu16(a, wa), _mm_mulhi_epu16(b, wb));
}

template <BlendFunc B>
inline __m128i compose(__m128i vrb, __m128i vag, __m128i dst, const PaintVec& pv) {
  const __m128i trb = _mm_mulhi_epu16(vrb, pv.mulRB);
  const __m128i tag = _mm_mulhi_epu16(vag, pv.mulAG);
  const __m128i drb = rbOf(dst), dag = agOf(dst);
  __m128i orb, oag;
  if constexpr (B == BlendFunc::Additive) {
    orb = _mm_adds_epu16(drb, trb);
    oag = _mm_adds_epu16(dag, tag);
  } else {
    __m128i a = _mm_shufflelo_epi16(tag, _MM_SHUFFLE(3, 3, 1, 1));
    a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 1, 1));
    a = _mm_add_epi16(a, _mm_srli_epi16(a, 8));
    orb = _mm_sub_epi16(drb, _mm_mulhi_epu16(drb, a));
    oag = _mm_sub_epi16(dag, _mm_mulhi_epu16(dag, a));
    if constexpr (B == BlendFunc::Normal) {
      orb = _mm_adds_epu16(trb, orb);
      oag = _mm_adds_epu16(tag, oag);
    }
  }
  const __m128i half = _mm_set1_epi16(128);
  orb = _mm_srli_epi16(_mm_adds_epu16(orb, half), 8);
  oag = _mm_and_si128(_mm_adds_epu16(oag, half), highBytes());
  return _mm_or_si128(orb, oag);
}

inline __m128i absEpi32(__m128i d) {
  const __m128i m = _mm_srai_epi32(d, 31);
  return _mm_sub_epi32(_mm_xor_si128(d, m), m);
}

// Weights of the two loaded columns (or rows) at distance d and d - 1 pixel,
// clamp(1 - |d|, 0, 1), each duplicated into both 16-bit halves of its lane.
inline void weights(__m128i d, __m128i& w0, __m128i& w1) {
  const __m128i half = _mm_set1_epi32(32768);
  const __m128i a = _mm_sub_epi32(half, absEpi32(d));
  const __m128i b = _mm_sub_epi32(half, absEpi32(_mm_sub_epi32(d, _mm_set1_epi32(65536))));
  const __m128i pk = _mm_xor_si128(_mm_packs_epi32(a, b), _mm_set1_epi16(-32768));
  w0 = _mm_unpacklo_epi16(pk, pk);
  w1 = _mm_unpackhi_epi16(pk, pk);
}

// Two horizontally adjacent pixels at p and two at q: [p0 p1 q0 q1].
inline __m128i loadPairs(const uint32_t* p, const uint32_t* q) {
  const __m128d lo = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  return _mm_castpd_si128(_mm_loadh_pd(lo, reinterpret_cast<const double*>(q)));
}
inline __m128i evens(__m128i a, __m128i b) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
}
inline __m128i odds(__m128i a, __m128i b) {
  return _mm_castps_si128(
      _mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
}

struct SourceVec {
  const uint32_t* px;
  int stride;
  __m128i limits;  // 16-bit: width - 2 (x4), height - 2 (x4)
  __m128i madd;    // 16-bit pairs (1, stride)
};

// Samples four pixels at (sx, sy) and composes them over `dst`.
template <BlendFunc B>
inline __m128i bilinear4(const SourceVec& s, __m128i sx, __m128i sy, __m128i dst,
                         const PaintVec& pv) {
  // Clamp the top-left corner into the picture so every load is inside it; the
  // weights below zero out what the clamp moved.
  __m128i c = _mm_packs_epi32(_mm_srai_epi32(sx, 16), _mm_srai_epi32(sy, 16));
  c = _mm_min_epi16(_mm_max_epi16(c, _mm_setzero_si128()), s.limits);
  const __m128i xy = _mm_unpacklo_epi16(c, _mm_srli_si128(c, 8));
  alignas(16) int32_t o[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(o), _mm_madd_epi16(xy, s.madd));
  __m128i wx0, wx1, wy0, wy1;
  weights(_mm_sub_epi32(sx, _mm_slli_epi32(xy, 16)), wx0, wx1);
  weights(_mm_sub_epi32(sy, _mm_and_si128(xy, _mm_set1_epi32(static_cast<int>(0xffff0000u)))),
          wy0, wy1);
  const uint32_t* p = s.px;
  const int st = s.stride;
  const __m128i t01 = loadPairs(p + o[0], p + o[1]), t23 = loadPairs(p + o[2], p + o[3]);
  const __m128i b01 = loadPairs(p + o[0] + st, p + o[1] + st);
  const __m128i b23 = loadPairs(p + o[2] + st, p + o[3] + st);
  const __m128i p00 = evens(t01, t23), p01 = odds(t01, t23);
  const __m128i p10 = evens(b01, b23), p11 = odds(b01, b23);
  const __m128i top_rb = lerp(rbOf(p00), wx0, rbOf(p01), wx1);
  const __m128i top_ag = lerp(agOf(p00), wx0, agOf(p01), wx1);
  const __m128i bot_rb = lerp(rbOf(p10), wx0, rbOf(p11), wx1);
  const __m128i bot_ag = lerp(agOf(p10), wx0, agOf(p11), wx1);
  return compose<B>(lerp(top_rb, wy0, bot_rb, wy1), lerp(top_ag, wy0, bot_ag, wy1), dst, pv);
}

inline __m128i ramp(int32_t start, int32_t step) {
  const uint32_t s = static_cast<uint32_t>(start), d = static_cast<uint32_t>(step);
  return _mm_setr_epi32(static_cast<int>(s), static_cast<int>(s + d), static_cast<int>(s + 2 * d),
                        static_cast<int>(s + 3 * d));
}

template <BlendFunc B>
void bilinearRun(const SourceView& src, const Paint& paint, const BilinearRun& run) {
  const SourceVec s{src.pixels, src.stride,
                    _mm_setr_epi16(static_cast<short>(src.width - 2), static_cast<short>(src.width - 2),
                                   static_cast<short>(src.width - 2), static_cast<short>(src.width - 2),
                                   static_cast<short>(src.height - 2), static_cast<short>(src.height - 2),
                                   static_cast<short>(src.height - 2), static_cast<short>(src.height - 2)),
                    _mm_set1_epi32(static_cast<int>(1u | (static_cast<uint32_t>(src.stride) << 16)))};
  const PaintVec pv = paintVec(paint);
  __m128i sx = ramp(run.sx, run.dsx), sy = ramp(run.sy, run.dsy);
  const __m128i stepX = _mm_set1_epi32(static_cast<int>(4u * static_cast<uint32_t>(run.dsx)));
  const __m128i stepY = _mm_set1_epi32(static_cast<int>(4u * static_cast<uint32_t>(run.dsy)));
  uint32_t* dst = run.dst;
  int i = 0;
  for (; i + 4 <= run.count; i += 4) {
    __m128i* d = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(d, bilinear4<B>(s, sx, sy, _mm_loadu_si128(d), pv));
    sx = _mm_add_epi32(sx, stepX);
    sy = _mm_add_epi32(sy, stepY);
  }
  if (i < run.count) {
    // The last few pixels go through a small buffer; the spare lanes load clamped,
    // harmless pixels and are thrown away.
    alignas(16) uint32_t buf[4] = {0, 0, 0, 0};
    const size_t bytes = static_cast<size_t>(run.count - i) * 4;
    std::memcpy(buf, dst + i, bytes);
    __m128i* b = reinterpret_cast<__m128i*>(buf);
    _mm_store_si128(b, bilinear4<B>(s, sx, sy, _mm_load_si128(b), pv));
    std::memcpy(dst + i, buf, bytes);
  }
}

void bilinearSse2(const SourceView& src, const Paint& paint, const BilinearRun& run) {
  if (src.width < 2 || src.height < 2) return kScalarKernels.bilinear(src, paint, run);
  switch (paint.blend) {
    case BlendFunc::Normal: return bilinearRun<BlendFunc::Normal>(src, paint, run);
    case BlendFunc::Erase: return bilinearRun<BlendFunc::Erase>(src, paint, run);
    case BlendFunc::Additive: return bilinearRun<BlendFunc::Additive>(src, paint, run);
  }
}

template <BlendFunc B, bool Lerp>
inline __m128i rows4(const uint32_t* r0, const uint32_t* r1, __m128i w0, __m128i w1,
                     __m128i dst, const PaintVec& pv) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0));
  if constexpr (Lerp) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1));
    return compose<B>(lerp(rbOf(a), w0, rbOf(b), w1), lerp(agOf(a), w0, agOf(b), w1), dst, pv);
  } else {
    return compose<B>(rbOf(a), agOf(a), dst, pv);
  }
}

template <BlendFunc B, bool Lerp>
void rowsRun(const Paint& paint, const RowRun& run) {
  const PaintVec pv = paintVec(paint);
  const __m128i w0 = _mm_set1_epi16(static_cast<short>(run.w0));
  const __m128i w1 = _mm_set1_epi16(static_cast<short>(run.w1));
  uint32_t* dst = run.dst;
  int i = 0;
  for (; i + 4 <= run.count; i += 4) {
    __m128i* d = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(d, rows4<B, Lerp>(run.row0 + i, Lerp ? run.row1 + i : nullptr, w0, w1,
                                       _mm_loadu_si128(d), pv));
  }
  if (i < run.count) {
    alignas(16) uint32_t buf[3][4] = {};
    const size_t bytes = static_cast<size_t>(run.count - i) * 4;
    std::memcpy(buf[0], dst + i, bytes);
    std::memcpy(buf[1], run.row0 + i, bytes);
    if constexpr (Lerp) std::memcpy(buf[2], run.row1 + i, bytes);
    __m128i* d = reinterpret_cast<__m128i*>(buf[0]);
    _mm_store_si128(d, rows4<B, Lerp>(buf[1], buf[2], w0, w1, _mm_load_si128(d), pv));
    std::memcpy(dst + i, buf[0], bytes);
  }
}

template <bool Lerp>
void rowsBlend(const Paint& paint, const RowRun& run) {
  switch (paint.blend) {
    case BlendFunc::Normal: return rowsRun<BlendFunc::Normal, Lerp>(paint, run);
    case BlendFunc::Erase: return rowsRun<BlendFunc::Erase, Lerp>(paint, run);
    case BlendFunc::Additive: return rowsRun<BlendFunc::Additive, Lerp>(paint, run);
  }
}

void rowsSse2(const Paint& paint, const RowRun& run) {
  if (run.row1) return rowsBlend<true>(paint, run);
  rowsBlend<false>(paint, run);
}

}  // namespace

const SpanKernels kSse2Kernels = {"sse2", bilinearSse2, rowsSse2};

}  // namespace zr::render
#endif
