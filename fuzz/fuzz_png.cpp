// Feeds arbitrary bytes to the PNG decoder. Whatever it accepts must be a valid
// picture (its size matching its pixels, every colour channel at most its alpha,
// as premultiplied pixels are), and small accepted pictures must survive being
// encoded and decoded again, within one level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/png.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkPremultiplied(const zr::Image& img) {
  check(img.width > 0 && img.height > 0);
  check(img.pixels.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
  for (uint32_t p : img.pixels) {
    const uint32_t a = zr::alphaOf(p);
    check(zr::redOf(p) <= a && zr::greenOf(p) <= a && zr::blueOf(p) <= a);
  }
}

void checkRoundTrip(const zr::Image& img) {
  std::vector<uint8_t> png;
  std::string error;
  check(zr::encodePng(img, true, png, &error));
  zr::ImagePtr back = zr::decodePng(png.data(), png.size(), &error);
  check(back && back->width == img.width && back->height == img.height);
  for (size_t n = 0; n < img.pixels.size(); ++n) {
    for (int k = 0; k < 32; k += 8) {
      const int a = (img.pixels[n] >> k) & 0xff, b = (back->pixels[n] >> k) & 0xff;
      check(a - b <= 1 && b - a <= 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  zr::ImagePtr img = zr::decodePng(data, size, &error);
  if (!img) {
    check(!error.empty());
    return 0;
  }
  checkPremultiplied(*img);
  if (img->pixels.size() <= 64 * 64) checkRoundTrip(*img);
  return 0;
}
