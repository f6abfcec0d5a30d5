#pragma once
// Pictures for drawing tests: hard-edged noise, the worst case for sampling errors.
#include <cstdint>
#include <random>

#include "engine/base/image.h"

namespace zr::test {

// Random valid premultiplied pixels: a quarter transparent, half opaque, a quarter
// partly transparent; `opaque` makes every pixel opaque.
inline Image noisePicture(int w, int h, uint32_t seed, bool opaque = false) {
  std::mt19937 rng(seed);
  Image img(w, h);
  for (auto& p : img.pixels) {
    const uint32_t kind = rng() % 4;
    const uint32_t a = opaque || kind == 1 || kind == 2 ? 255 : kind == 0 ? 0 : rng() % 256;
    auto c = [&] { return a ? (rng() % 256) * a / 255 : 0; };
    const uint32_t r = c(), g = c(), b = c();
    p = packArgb(a, r, g, b);
  }
  return img;
}

}  // namespace zr::test
