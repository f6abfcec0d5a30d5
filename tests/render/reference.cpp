/*
 * Draws one item into a picture with plain double arithmetic, then measures how far two pictures
 * differ. drawReference and drawReferenceUnder only choose a per-pixel formula; drawReferenceWith
 * walks the target, samples the source and hands each covered pixel to that formula. Sampled
 * channels stay fractional until the formula packs its result, so a draw rounds each channel once.
 */
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zr::test {
namespace {

double channel(uint32_t p, int k) {
  return static_cast<double>((p >> (8 * k)) & 0xff);
}

// Rounds halves up, then clamps, so an additive sum of 200 + 100 becomes 255 and cannot spill into
// the next channel's byte.
uint32_t level(double v) {
  return static_cast<uint32_t>(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

}  // namespace

uint32_t composeReference(const double s[4], uint32_t d, Color3B color, unsigned char opacity,
                          BlendFunc blend) {
  const double o = opacity / 255.0;
  // Same b, g, r, a order as the bytes of a pixel; the last factor is 1.0 because the colour must
  // not change alpha.
  const double tint[4] = {color.b / 255.0, color.g / 255.0, color.r / 255.0, 1.0};
  const double a = s[3] / 255.0 * o;
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    const double t = s[k] * tint[k] * o, dk = channel(d, k);
    double v;
    switch (blend) {
      case BlendFunc::Normal:
        // The source is already premultiplied, so only the target is scaled by 1 - a. An opaque
        // white source at opacity 128 over a level of 100 gives 128 + 100 * 127 / 255 = 177.8,
        // stored as 178.
        v = t + dk * (1 - a);
        break;
      case BlendFunc::Erase:
        v = dk * (1 - a);
        break;
      default:
        v = dk + t;
        break;
    }
    out |= level(v) << (8 * k);
  }
  return out;
}

uint32_t composeUnderReference(const double s[4], uint32_t d, Color3B color,
                               unsigned char opacity) {
  const double o = opacity / 255.0;
  const double tint[4] = {color.b / 255.0, color.g / 255.0, color.r / 255.0, 1.0};
  // Zero for an opaque target, whose pixel then comes back unchanged whatever the source holds.
  const double behind = 1 - channel(d, 3) / 255.0;
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) out |= level(channel(d, k) + s[k] * tint[k] * o * behind) << (8 * k);
  return out;
}

void drawReference(Image& target, const DrawItem& item) {
  drawReferenceWith(target, item, [&](const double s[4], uint32_t d) {
    return composeReference(s, d, item.color, item.opacity, item.blend);
  });
}

void drawReferenceUnder(Image& target, const DrawItem& item) {
  drawReferenceWith(target, item, [&](const double s[4], uint32_t d) {
    return composeUnderReference(s, d, item.color, item.opacity);
  });
}

void drawReferenceWith(Image& target, const DrawItem& item,
                       const std::function<uint32_t(const double[4], uint32_t)>& compose) {
  const Image& img = *item.image;
  const int x0 = item.srcX, y0 = item.srcY;
  const int w = item.srcW > 0 ? item.srcW : img.width, h = item.srcH > 0 ? item.srcH : img.height;
  const Affine& m = item.transform;
  const double det = double(m.a) * m.d - double(m.b) * m.c;
  for (int j = 0; j < target.height; ++j) {
    for (int i = 0; i < target.width; ++i) {
      // Target pixel centre, then content point through the inverse transform.
      const double x = i + 0.5 - m.tx, y = target.height - j - 0.5 - m.ty;
      const double qx = (m.d * x - m.c * y) / det, qy = (-m.b * x + m.a * y) / det;
      // Source coordinates: pixel centres at whole numbers, y down.
      const double u = qx - 0.5, v = (h - qy) - 0.5;
      const double fu = std::floor(u), fv = std::floor(v);
      double s[4] = {0, 0, 0, 0};
      bool any = false;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Kept as double until the range check has passed, since converting a far-out coordinate
          // to int would be undefined.
          const double cx = fu + dx, cy = fv + dy;
          // Neighbours outside the sub-rectangle are dropped without scaling up the other weights,
          // so edges fade out: at u = -0.25 column -1 is skipped and column 0 counts 0.75.
          if (cx < 0 || cy < 0 || cx >= w || cy >= h) continue;
          const double wgt = (1 - std::abs(u - cx)) * (1 - std::abs(v - cy));
          if (wgt <= 0) continue;
          const uint32_t p = img.at(x0 + static_cast<int>(cx), y0 + static_cast<int>(cy));
          for (int k = 0; k < 4; ++k) s[k] += wgt * channel(p, k);
          any = true;
        }
      }
      // With no neighbour inside the sub-rectangle the formula is not called and the target pixel
      // keeps its bits.
      if (any) target.at(i, j) = compose(s, target.at(i, j));
    }
  }
}

int maxDifference(const Image& a, const Image& b) {
  int worst = 0;
  for (size_t n = 0; n < a.pixels.size(); ++n) {
    for (int k = 0; k < 4; ++k) {
      const int da = (a.pixels[n] >> (8 * k)) & 0xff, db = (b.pixels[n] >> (8 * k)) & 0xff;
      worst = std::max(worst, std::abs(da - db));
    }
  }
  return worst;
}

// Scans row by row from y = 0 and returns an empty string when every channel is within the
// tolerance.
std::string firstDifference(const Image& got, const Image& want, int tolerance) {
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      const uint32_t g = got.at(x, y), w = want.at(x, y);
      for (int k = 0; k < 4; ++k) {
        if (std::abs(int((g >> (8 * k)) & 0xff) - int((w >> (8 * k)) & 0xff)) > tolerance) {
          char buf[96];
          std::snprintf(buf, sizeof buf, "pixel (%d, %d): got %08x want %08x", x, y, g, w);
          return buf;
        }
      }
    }
  }
  return "";
}

}  // namespace zr::test
