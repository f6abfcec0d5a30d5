// AVX2 row kernels: eight pixels at a time, in the same lane layout and fixed-point
// steps as the SSE2 kernels (see there). Compiled for AVX2 function by function, so
// the rest of the program keeps running on processors without it.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstring>

#include "engine/render/span_kernels.h"

#define ZR_AVX2 __attribute__((target("avx2")))

namespace zr::render {
namespace {

struct PaintVec {
  __m256i mulRB, mulAG;
};

ZR_AVX2 inline PaintVec paintVec(const Paint& p) {
  return {_mm256_set1_epi32(static_cast<int>(p.mulB | (uint32_t{p.mulR} << 16))),
          _mm256_set1_epi32(static_cast<int>(p.mulG | (uint32_t{p.mulA} << 16)))};
}

ZR_AVX2 inline __m256i highBytes() { return _mm256_set1_epi32(static_cast<int>(0xff00ff00u)); }
ZR_AVX2 inline __m256i rbOf(__m256i p) { return _mm256_and_si256(_mm256_slli_epi32(p, 8), highBytes()); }
ZR_AVX2 inline __m256i agOf(__m256i p) { return _mm256_and_si256(p, highBytes()); }

ZR_AVX2 inline __m256i lerp(__m256i a, __m256i wa, __m256i b, __m256i wb) {
  return _mm256_add_epi16(_mm256_mulhi_epu16(a, wa), _mm256_mulhi_epu16(b, wb));
}

template <BlendFunc B>
ZR_AVX2 inline __m256i compose(__m256i vrb, __m256i vag, __m256i dst, const PaintVec& pv) {
  const __m256i trb = _mm256_mulhi_epu16(vrb, pv.mulRB);
  const __m256i tag = _mm256_mulhi_epu16(vag, pv.mulAG);
  const __m256i drb = rbOf(dst), dag = agOf(dst);
  __m256i orb, oag;
  if constexpr (B == BlendFunc::Additive) {
    orb = _mm256_adds_epu16(drb, trb);
    oag = _mm256_adds_epu16(dag, tag);
  } else {
    // The tinted alpha (high half of each ag lane) in both halves, scaled to 0..65535.
    const __m256i dupAlpha = _mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15,
                                              2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15);
    __m256i a = _mm256_shuffle_epi8(tag, dupAlpha);
    a = _mm256_add_epi16(a, _mm256_srli_epi16(a, 8));
    orb = _mm256_sub_epi16(drb, _mm256_mulhi_epu16(drb, a));
    oag = _mm256_sub_epi16(dag, _mm256_mulhi_epu16(dag, a));
    if constexpr (B == BlendFunc::Normal) {
      orb = _mm256_adds_epu16(trb, orb);
      oag = _mm256_adds_epu16(tag, oag);
    }
  }
  const __m256i half = _mm256_set1_epi16(128);
  orb = _mm256_srli_epi16(_mm256_adds_epu16(orb, half), 8);
  oag = _mm256_and_si256(_mm256_adds_epu16(oag, half), highBytes());
  return _mm256_or_si256(orb, oag);
}

// Weights of the two loaded columns (or rows) at distance d and d - 1 pixel,
// clamp(1 - |d|, 0, 1), each duplicated into both 16-bit halves of its lane.
ZR_AVX2 inline void weights(__m256i d, __m256i& w0, __m256i& w1) {
  const __m256i one = _mm256_set1_epi32(65536);
  const __m256i a = _mm256_sub_epi32(one, _mm256_abs_epi32(d));
  const __m256i b = _mm256_sub_epi32(one, _mm256_abs_epi32(_mm256_sub_epi32(d, one)));
  const __m256i pk = _mm256_packus_epi32(a, b);
  w0 = _mm256_unpacklo_epi16(pk, pk);
  w1 = _mm256_unpackhi_epi16(pk, pk);
}

// Two horizontally adjacent pixels at p and two at q: [p0 p1 q0 q1].
ZR_AVX2 inline __m128i loadPairs(const uint32_t* p, const uint32_t* q) {
  const __m128d lo = _mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  return _mm_castpd_si128(_mm_loadh_pd(lo, reinterpret_cast<const double*>(q)));
}
ZR_AVX2 inline __m256i join(__m128i lo, __m128i hi) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}
ZR_AVX2 inline __m256i evens(__m256i a, __m256i b) {
  return _mm256_castps_si256(
      _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
}
ZR_AVX2 inline __m256i odds(__m256i a, __m256i b) {
  return _mm256_castps_si256(
      _mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
}

struct SourceVec {
  const uint32_t* px;
  int stride;
  __m256i maxX, maxY;  // width - 2, height - 2
  __m256i madd;        // 16-bit pairs (1, stride)
};

// Corner pixels of eight samples, the (x, y) pixel pairs at offsets o and o + stride:
// pairs of pixels 0, 1, 4, 5 in `a` and 2, 3, 6, 7 in `b`, so that the even/odd
// split yields pixels in order.
ZR_AVX2 inline void loadCorners(const uint32_t* p, const int32_t* o, int st, __m256i& p0,
                                __m256i& p1) {
  const __m256i a = join(loadPairs(p + o[0] + st, p + o[1] + st), loadPairs(p + o[4] + st, p + o[5] + st));
  const __m256i b = join(loadPairs(p + o[2] + st, p + o[3] + st), loadPairs(p + o[6] + st, p + o[7] + st));
  p0 = evens(a, b);
  p1 = odds(a, b);
}

template <BlendFunc B>
ZR_AVX2 inline __m256i bilinear8(const SourceVec& s, __m256i sx, __m256i sy, __m256i dst,
                                 const PaintVec& pv) {
  // Clamp the top-left corner into the picture so every load is inside it; the
  // weights below zero out what the clamp moved.
  const __m256i zero = _mm256_setzero_si256();
  const __m256i xc = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sx, 16), zero), s.maxX);
  const __m256i yc = _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sy, 16), zero), s.maxY);
  alignas(32) int32_t o[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(o),
                     _mm256_madd_epi16(_mm256_or_si256(xc, _mm256_slli_epi32(yc, 16)), s.madd));
  __m256i wx0, wx1, wy0, wy1;
  weights(_mm256_sub_epi32(sx, _mm256_slli_epi32(xc, 16)), wx0, wx1);
  weights(_mm256_sub_epi32(sy, _mm256_slli_epi32(yc, 16)), wy0, wy1);
  __m256i p00, p01, p10, p11;
  loadCorners(s.px, o, 0, p00, p01);
  loadCorners(s.px, o, s.stride, p10, p11);
  const __m256i top_rb = lerp(rbOf(p00), wx0, rbOf(p01), wx1);
  const __m256i top_ag = lerp(agOf(p00), wx0, agOf(p01), wx1);
  const __m256i bot_rb = lerp(rbOf(p10), wx0, rbOf(p11), wx1);
  const __m256i bot_ag = lerp(agOf(p10), wx0, agOf(p11), wx1);
  return compose<B>(lerp(top_rb, wy0, bot_rb, wy1), lerp(top_ag, wy0, bot_ag, wy1), dst, pv);
}

ZR_AVX2 inline __m256i ramp(int32_t start, int32_t step) {
  const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  return _mm256_add_epi32(_mm256_set1_epi32(start), _mm256_mullo_epi32(k, _mm256_set1_epi32(step)));
}

template <BlendFunc B>
ZR_AVX2 void bilinearRun(const SourceView& src, const Paint& paint, const BilinearRun& run) {
  const SourceVec s{src.pixels, src.stride, _mm256_set1_epi32(src.width - 2),
                    _mm256_set1_epi32(src.height - 2),
                    _mm256_set1_epi32(static_cast<int>(1u | (static_cast<uint32_t>(src.stride) << 16)))};
  const PaintVec pv = paintVec(paint);
  __m256i sx = ramp(run.sx, run.dsx), sy = ramp(run.sy, run.dsy);
  const __m256i stepX = _mm256_set1_epi32(static_cast<int>(8u * static_cast<uint32_t>(run.dsx)));
  const __m256i stepY = _mm256_set1_epi32(static_cast<int>(8u * static_cast<uint32_t>(run.dsy)));
  uint32_t* dst = run.dst;
  int i = 0;
  for (; i + 8 <= run.count; i += 8) {
    __m256i* d = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(d, bilinear8<B>(s, sx, sy, _mm256_loadu_si256(d), pv));
    sx = _mm256_add_epi32(sx, stepX);
    sy = _mm256_add_epi32(sy, stepY);
  }
  if (i < run.count) {
    // The last few pixels go through a small buffer; the spare lanes load clamped,
    // harmless pixels and are thrown away.
    alignas(32) uint32_t buf[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const size_t bytes = static_cast<size_t>(run.count - i) * 4;
    std::memcpy(buf, dst + i, bytes);
    __m256i* b = reinterpret_cast<__m256i*>(buf);
    _mm256_store_si256(b, bilinear8<B>(s, sx, sy, _mm256_load_si256(b), pv));
    std::memcpy(dst + i, buf, bytes);
  }
}

void bilinearAvx2(const SourceView& src, const Paint& paint, const BilinearRun& run) {
  if (src.width < 2 || src.height < 2) return kScalarKernels.bilinear(src, paint, run);
  switch (paint.blend) {
    case BlendFunc::Normal: return bilinearRun<BlendFunc::Normal>(src, paint, run);
    case BlendFunc::Erase: return bilinearRun<BlendFunc::Erase>(src, paint, run);
    case BlendFunc::Additive: return bilinearRun<BlendFunc::Additive>(src, paint, run);
  }
}

template <BlendFunc B, bool Lerp>
ZR_AVX2 inline __m256i rows8(const uint32_t* r0, const uint32_t* r1, __m256i w0, __m256i w1,
                             __m256i dst, const PaintVec& pv) {
  const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0));
  if constexpr (Lerp) {
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1));
    return compose<B>(lerp(rbOf(a), w0, rbOf(b), w1), lerp(agOf(a), w0, agOf(b), w1), dst, pv);
  } else {
    return compose<B>(rbOf(a), agOf(a), dst, pv);
  }
}

template <BlendFunc B, bool Lerp>
ZR_AVX2 void rowsRun(const Paint& paint, const RowRun& run) {
  const PaintVec pv = paintVec(paint);
  const __m256i w0 = _mm256_set1_epi16(static_cast<short>(run.w0));
  const __m256i w1 = _mm256_set1_epi16(static_cast<short>(run.w1));
  uint32_t* dst = run.dst;
  int i = 0;
  for (; i + 8 <= run.count; i += 8) {
    __m256i* d = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(d, rows8<B, Lerp>(run.row0 + i, Lerp ? run.row1 + i : nullptr, w0, w1,
                                          _mm256_loadu_si256(d), pv));
  }
  if (i < run.count) {
    alignas(32) uint32_t buf[3][8] = {};
    const size_t bytes = static_cast<size_t>(run.count - i) * 4;
    std::memcpy(buf[0], dst + i, bytes);
    std::memcpy(buf[1], run.row0 + i, bytes);
    if constexpr (Lerp) std::memcpy(buf[2], run.row1 + i, bytes);
    __m256i* d = reinterpret_cast<__m256i*>(buf[0]);
    _mm256_store_si256(d, rows8<B, Lerp>(buf[1], buf[2], w0, w1, _mm256_load_si256(d), pv));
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

void rowsAvx2(const Paint& paint, const RowRun& run) {
  if (run.row1) return rowsBlend<true>(paint, run);
  rowsBlend<false>(paint, run);
}

}  // namespace

const SpanKernels kAvx2Kernels = {"avx2", bilinearAvx2, rowsAvx2};

}  // namespace zr::render
#endif
