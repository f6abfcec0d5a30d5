#pragma once
// Pictures for the benchmarks, made in code so every run draws the same pixels.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/base/image.h"

namespace zr::bench {

inline uint32_t premultiplied(double a, double r, double g, double b) {
  auto q = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return packArgb(q(a), q(r * a), q(g * a), q(b * a));
}

// Something like painted art: smooth gradients, soft-edged shapes of many colours and
// a little grain, transparent where `holes`. It compresses the way the game's
// pictures do, not like pure noise nor like a flat fill.
inline Image detailedPicture(int w, int h, uint32_t seed, bool holes = false) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  Image img(w, h);
  struct Blob {
    double x, y, r, cr, cg, cb;
  };
  Blob blobs[40];
  for (auto& b : blobs) b = {u(rng) * w, u(rng) * h, 10 + u(rng) * w / 5, u(rng), u(rng), u(rng)};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double r = 0.3 + 0.4 * x / w, g = 0.5 + 0.3 * std::sin(y * 0.02), b = 0.6 - 0.3 * y / h;
      for (const auto& bl : blobs) {
        const double d = std::hypot(x - bl.x, y - bl.y);
        const double k = std::clamp((bl.r - d) / 3, 0.0, 1.0);
        r += (bl.cr - r) * k;
        g += (bl.cg - g) * k;
        b += (bl.cb - b) * k;
      }
      const double grain = (static_cast<int>(rng() % 7) - 3) / 255.0;
      double a = 1;
      if (holes)
        a = std::clamp(0.5 + 0.5 * std::sin(x * 0.013) * std::cos(y * 0.011) * 3, 0.0, 1.0);
      img.at(x, y) = premultiplied(a, r + grain, g + grain, b + grain);
    }
  }
  return img;
}

// A hair strand: opaque in the middle, soft along its sides and at its tip.
inline Image strandPicture(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double side = 1 - std::abs(x + 0.5 - w / 2.0) / (w / 2.0);
      const double tip = std::min(1.0, (h - y) / 20.0);
      const double shade = 0.6 + 0.4 * std::sin(x * 0.7 + y * 0.05);
      img.at(x, y) = premultiplied(std::min(1.0, side * 3) * tip, shade, shade * 0.8, shade * 0.5);
    }
  }
  return img;
}

// A round stamp: opaque within `core` of its centre, fading to nothing at its edge.
inline Image softCircle(int size, double core) {
  Image img(size, size);
  const double c = size / 2.0, r = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      img.at(x, y) = premultiplied(std::clamp((r - d) / (r - core), 0.0, 1.0), 1, 1, 1);
    }
  }
  return img;
}

}  // namespace zr::bench
