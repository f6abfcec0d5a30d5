#pragma once
// A picture in memory: premultiplied alpha, one 32-bit word per pixel in native byte
// order laid out as A8R8G8B8 (pixman's a8r8g8b8), top row first, stride == width.
#include <algorithm>
#include <array>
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

// Pixels in columns [x0, x1) and rows [y0, y1) of a picture, rows counted from the top.
struct ImageRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool operator==(const ImageRect&) const = default;
};

inline ImageRect unite(const ImageRect& a, const ImageRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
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
  Image(const Image& o)
      : width(o.width),
        height(o.height),
        pixels(o.pixels),
        version(o.version),
        changes_(o.changes_),
        changeCount_(o.changeCount_) {}
  Image(Image&& o) noexcept
      : width(o.width),
        height(o.height),
        pixels(std::move(o.pixels)),
        version(o.version),
        changes_(o.changes_),
        changeCount_(o.changeCount_) {
    o.emptied();
  }
  Image& operator=(const Image& o) {
    if (this != &o) {
      width = o.width;
      height = o.height;
      pixels = o.pixels;
      version = o.version;
      changes_ = o.changes_;
      changeCount_ = o.changeCount_;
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
      changes_ = o.changes_;
      changeCount_ = o.changeCount_;
      serial = newImageSerial();
      o.emptied();
    }
    return *this;
  }

  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixel at design-space position (x, y up from the bottom row).
  uint32_t atBottomUp(int x, int y) const { return at(x, height - 1 - y); }

  // Bumps `version`, noting that only the pixels of `changed` (cut to the picture; empty
  // for none) differ from the version before, so that whoever shows the picture can
  // redraw only that (a stamp into a render texture marks its own box). A bump of
  // `version` alone is allowed and means "anything may have changed".
  void markChanged(ImageRect changed) {
    changed = {std::max(changed.x0, 0), std::max(changed.y0, 0), std::min(changed.x1, width),
               std::min(changed.y1, height)};
    if (changed.empty()) changed = {};
    // Bumped without a note since the last one: nothing earlier can be told apart.
    if (changeCount_ > 0 && changes_[changeCount_ - 1].last != version) changeCount_ = 0;
    ++version;
    if (changeCount_ == kChanges) mergeCheapestPair();
    changes_[changeCount_++] = {version, version, changed};
  }
  void markAllChanged() { markChanged({0, 0, width, height}); }

  // Where the pixels may differ between version `since` and now (a box holding every
  // changed pixel, possibly more); false when that is not known: `since` is older than
  // what is noted, or `version` was bumped without a note.
  bool changedSince(uint64_t since, ImageRect* out) const {
    *out = {};
    if (since == version) return true;
    if (since > version || changeCount_ == 0 || changes_[changeCount_ - 1].last != version ||
        changes_[0].first > since + 1) {
      return false;
    }
    for (int k = changeCount_; k-- > 0 && changes_[k].last > since;) {
      *out = unite(*out, changes_[k].rect);
    }
    return true;
  }

 private:
  // Noted changes, oldest first, each covering versions first..last; when full, the two
  // neighbours whose box together is smallest become one (a stroke's stamps, drawn one
  // by one, merge into the band they cover).
  struct Change {
    uint64_t first = 0, last = 0;
    ImageRect rect;
  };
  static constexpr int kChanges = 8;
  static int64_t areaOf(const ImageRect& r) {
    return r.empty() ? 0 : int64_t{r.x1 - r.x0} * (r.y1 - r.y0);
  }
  void mergeCheapestPair() {
    int best = 0;
    int64_t bestArea = -1;
    for (int k = 0; k + 1 < changeCount_; ++k) {
      const int64_t a = areaOf(unite(changes_[k].rect, changes_[k + 1].rect));
      if (bestArea < 0 || a < bestArea) bestArea = a, best = k;
    }
    changes_[best].rect = unite(changes_[best].rect, changes_[best + 1].rect);
    changes_[best].last = changes_[best + 1].last;
    for (int k = best + 1; k + 1 < changeCount_; ++k) changes_[k] = changes_[k + 1];
    --changeCount_;
  }

  std::array<Change, kChanges> changes_{};
  int changeCount_ = 0;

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
