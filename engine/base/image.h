#pragma once
// A picture in memory: premultiplied alpha, one 32-bit word per pixel in native byte
// order laid out as A8R8G8B8 (pixman's a8r8g8b8), top row first, stride == width.
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zr {

// A number no other Image of this run has had (see Image::serial).
inline uint64_t newImageSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  // Bumped by whoever changes the pixels, so caches of derived pictures can tell.
  uint64_t version = 0;
  // Which picture this is, for caches that outlive it (the renderer's record of the
  // last frame): unique to this object for the whole run, even after it is freed and
  // another takes its address. A copy, or a picture assigned over, is a new picture
  // with a new serial; a moved-from picture is left empty with its version bumped.
  uint64_t serial = newImageSerial();

  Image() = default;
  Image(int w, int h, uint32_t fill = 0)
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
  Image(const Image& o) : width(o.width), height(o.height), pixels(o.pixels), version(o.version) {}
  Image(Image&& o) noexcept
      : width(o.width), height(o.height), pixels(std::move(o.pixels)), version(o.version) {
    o.emptied();
  }
  Image& operator=(const Image& o) {
    if (this != &o) {
      width = o.width;
      height = o.height;
      pixels = o.pixels;
      version = o.version;
      serial = newImageSerial();
    }
    return *this;
  }
  Image& operator=(Image&& o) noexcept {
    if (this != &o) {
      width = o.width;
      height = o.height;
      pixels = std::move(o.pixels);
      version = o.version;
      serial = newImageSerial();
      o.emptied();
    }
    return *this;
  }

  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixel at design-space position (x, y up from the bottom row).
  uint32_t atBottomUp(int x, int y) const { return at(x, height - 1 - y); }

 private:
  void emptied() {
    width = height = 0;
    pixels.clear();
    ++version;
  }
};

inline constexpr uint32_t packArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}
inline constexpr uint32_t alphaOf(uint32_t p) {
  return p >> 24;
}
inline constexpr uint32_t redOf(uint32_t p) {
  return (p >> 16) & 0xff;
}
inline constexpr uint32_t greenOf(uint32_t p) {
  return (p >> 8) & 0xff;
}
inline constexpr uint32_t blueOf(uint32_t p) {
  return p & 0xff;
}

using ImagePtr = std::shared_ptr<Image>;

}  // namespace zr
