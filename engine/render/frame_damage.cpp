#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cstring>

namespace zr::render {
namespace {

// The result depends on the order of the values, so swapping two of them normally gives another
// hash.
uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

// Takes the exact bit pattern, so 0.0 and -0.0 hash differently although they compare equal; the
// cost is a needless redraw, not a missed one.
uint64_t bitsOf(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

int64_t area(const PixelBox& b) {
  // Widened before the multiplication: 50000 by 50000 would overflow a 32-bit int.
  return int64_t{b.x1 - b.x0} * (b.y1 - b.y0);
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Drawn the same in both frames but for its picture's version (a render texture drawn
// into since): the same picture, sub-rectangle, transform, colour, opacity and blend.
bool sameButRepainted(const FrameEntry& a, const FrameEntry& b) {
  const DrawItem &x = a.item, &y = b.item;
  const Affine &s = x.transform, &t = y.transform;
  return a.serial == b.serial && a.serial != 0 && a.version != b.version && x.srcX == y.srcX &&
         x.srcY == y.srcY && x.srcW == y.srcW && x.srcH == y.srcH && s.a == t.a && s.b == t.b &&
         s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty && x.color == y.color &&
         x.opacity == y.opacity && x.blend == y.blend;
}

}  // namespace

bool repaintedPart(const FrameEntry& before, const FrameEntry& now, int width, int height,
                   PixelBox* out) {
  *out = {};
  if (!sameButRepainted(before, now) || !now.item.image) return false;
  const Image& image = *now.item.image;
  ImageRect changed;
  if (!image.changedSince(before.version, &changed)) return false;
  SourceView src;
  if (changed.empty() || !sourceOf(now.item, &src)) return true;
  // The changed pixels within the item's sub-rectangle, in its own pixels.
  const auto offset = src.pixels - image.pixels.data();
  const int sx = static_cast<int>(offset % image.width),
            sy = static_cast<int>(offset / image.width);
  const int x0 = std::max(changed.x0 - sx, 0), x1 = std::min(changed.x1 - sx, src.width);
  const int y0 = std::max(changed.y0 - sy, 0), y1 = std::min(changed.y1 - sy, src.height);
  if (x0 >= x1 || y0 >= y1) return true;
  // Their content rectangle widened by a source pixel each way (as far as a bilinear
  // sample of them reaches, and then some), placed as the item is.
  const Affine part =
      now.item.transform *
      Affine::translation(static_cast<float>(x0 - 1), static_cast<float>(src.height - y1 - 1));
  *out = intersect(footprint(part, x1 - x0 + 2, y1 - y0 + 2, width, height), now.box);
  return true;
}

FrameEntry frameEntry(const DrawItem& item, const PixelBox& box) {
  FrameEntry e;
  e.item = item;
  e.box = box;
  // Both numbers are copied because the image may change before the next frame; drawnTheSame()
  // compares these copies and never follows the image pointer.
  e.serial = item.image ? item.image->serial : 0;
  e.version = item.image ? item.image->version : 0;
  const Affine& t = item.transform;
  uint64_t h = mix(e.serial, e.version);
  // Going through uint32_t stops a negative srcY from spreading its sign bits over the half that
  // holds srcX.
  h = mix(h, (uint64_t(uint32_t(item.srcX)) << 32) | uint32_t(item.srcY));
  h = mix(h, (uint64_t(uint32_t(item.srcW)) << 32) | uint32_t(item.srcH));
  for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) h = mix(h, bitsOf(f));
  h = mix(h, (uint64_t(item.color.r) << 24) | (uint64_t(item.color.g) << 16) |
                 (uint64_t(item.color.b) << 8) | item.opacity);
  e.hash = mix(h, static_cast<uint64_t>(item.blend));
  return e;
}

bool drawnTheSame(const FrameEntry& a, const FrameEntry& b) {
  const DrawItem &x = a.item, &y = b.item;
  const Affine &s = x.transform, &t = y.transform;
  // The hash comes first as a quick way to tell draws apart. The fields are still compared,
  // because a chance match of hashes would leave old pixels on the screen.
  return a.hash == b.hash && a.serial == b.serial && a.version == b.version && x.srcX == y.srcX &&
         x.srcY == y.srcY && x.srcW == y.srcW && x.srcH == y.srcH && s.a == t.a && s.b == t.b &&
         s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty && x.color == y.color &&
         x.opacity == y.opacity && x.blend == y.blend;
}

void FrameDamage::Counts::reset(size_t items) {
  // The size is a power of two, so mask_ can wrap an index, and at least twice the item count: 100
  // items get 256 slots. That leaves empty slots, without which the search in slot() might never
  // end.
  size_t size = 16;
  while (size < items * 2) size *= 2;
  keys_.assign(size, 0);
  counts_.assign(size, 0);
  mask_ = size - 1;
}

size_t FrameDamage::Counts::slot(uint64_t hash) const {
  // Key 0 marks an empty slot; a hash of 0 is kept as 1 (a shared slot only costs
  // a less exact guess, never a wrong picture).
  const uint64_t key = hash ? hash : 1;
  size_t i = static_cast<size_t>(key >> 17) & mask_;
  while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask_;
  // For a hash that was not added this is an empty slot, whose count reads 0.
  return i;
}

void FrameDamage::Counts::add(uint64_t hash, int delta) {
  const size_t i = slot(hash);
  // The key stays when its count falls to 0; clearing it would cut the search path to keys stored
  // beyond it.
  keys_[i] = hash ? hash : 1;
  counts_[i] += delta;
}

int FrameDamage::Counts::count(uint64_t hash) const {
  return counts_[slot(hash)];
}

void FrameDamage::reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Rounded up, so a partly filled last column or row still gets tiles.
  cols_ = (width_ + kTile - 1) / kTile;
  rows_ = (height_ + kTile - 1) / kTile;
  tiles_.assign(static_cast<size_t>(cols_) * rows_, 0);
  marked_ = 0;
  all_ = false;
}

void FrameDamage::markAll() {
  all_ = true;
}

void FrameDamage::mark(const PixelBox& box) {
  if (all_ || box.empty()) return;
  // The start rounds down and the end rounds up, so a tile that is touched in part is marked
  // whole. The limits keep the indexes inside the grid for boxes that reach past the picture.
  const int c0 = std::max(box.x0, 0) / kTile, c1 = (std::min(box.x1, width_) + kTile - 1) / kTile;
  const int r0 = std::max(box.y0, 0) / kTile, r1 = (std::min(box.y1, height_) + kTile - 1) / kTile;
  for (int r = r0; r < r1; ++r) {
    uint8_t* row = tiles_.data() + static_cast<size_t>(r) * cols_;
    for (int c = c0; c < c1; ++c) {
      // Counts a tile the first time only, so overlapping boxes do not inflate the share tested in
      // regions().
      marked_ += row[c] == 0;
      row[c] = 1;
    }
  }
}

void FrameDamage::compare(const std::vector<FrameEntry>& before, size_t runBefore,
                          const std::vector<FrameEntry>& now, size_t runNow) {
  before_.reset(before.size());
  now_.reset(now.size());
  for (const FrameEntry& e : before) before_.add(e.hash, 1);
  for (const FrameEntry& e : now) now_.add(e.hash, 1);
  size_t i = 0, j = 0;
  auto dropBefore = [&] {
    mark(before[i].box);
    before_.add(before[i++].hash, -1);
  };
  auto dropNow = [&] {
    mark(now[j].box);
    now_.add(now[j++].hash, -1);
  };
  while (i < before.size() && j < now.size()) {
    if (drawnTheSame(before[i], now[j])) {
      // Drawn the same, but another way: its pixels may round differently.
      if ((i < runBefore) != (j < runNow)) {
        mark(before[i].box);
        mark(now[j].box);
      }
      before_.add(before[i++].hash, -1);
      now_.add(now[j++].hash, -1);
    } else if (PixelBox part; repaintedPart(before[i], now[j], width_, height_, &part)) {
      // Its picture was drawn into: only what that reaches, unless it is drawn another
      // way too.
      mark(part);
      if ((i < runBefore) != (j < runNow)) {
        mark(before[i].box);
        mark(now[j].box);
      }
      before_.add(before[i++].hash, -1);
      now_.add(now[j++].hash, -1);
    } else if (before_.count(now[j].hash) == 0) {
      dropNow();  // new this frame
    } else if (now_.count(before[i].hash) == 0) {
      dropBefore();  // gone this frame
    } else if (area(now[j].box) < area(before[i].box)) {
      // Both found further on in the other list (moved in the drawing order): the
      // smaller is taken as the one that moved, and is not kept.
      dropNow();
    } else {
      dropBefore();
    }
  }
  while (i < before.size()) dropBefore();
  while (j < now.size()) dropNow();
}

const std::vector<PixelBox>& FrameDamage::regions(double fullShare) {
  regions_.clear();
  // With 100 tiles and a share of 0.5, the 51st marked tile switches to a full redraw, which stays
  // set until reset().
  if (!all_ && marked_ > fullShare * static_cast<double>(tiles_.size())) all_ = true;
  if (all_) {
    if (width_ > 0 && height_ > 0) regions_.push_back({0, 0, width_, height_});
    return regions_;
  }
  // Rectangles still growing downwards: those that ended on the previous row of tiles.
  size_t open = 0;
  for (int r = 0; r < rows_; ++r) {
    const size_t firstOfRow = regions_.size();
    const uint8_t* row = tiles_.data() + static_cast<size_t>(r) * cols_;
    const int y0 = r * kTile, y1 = std::min(height_, y0 + kTile);
    for (int c = 0; c < cols_;) {
      if (!row[c]) {
        ++c;
        continue;
      }
      const int c0 = c;
      while (c < cols_ && row[c]) ++c;
      const int x0 = c0 * kTile, x1 = std::min(width_, c * kTile);
      bool grown = false;
      // Stops at firstOfRow, so runs from the same row are never joined to each other.
      for (size_t k = open; k < firstOfRow; ++k) {
        PixelBox& b = regions_[k];
        // Only a run with the same left and right edges extends a rectangle. Columns 2 to 3 marked
        // in two rows give one rectangle; columns 2 to 4 in the next row start another.
        if (b.x0 == x0 && b.x1 == x1 && b.y1 == y0) {
          b.y1 = y1;
          grown = true;
          break;
        }
      }
      if (!grown) regions_.push_back({x0, y0, x1, y1});
    }
    // Rectangles that did not grow into this row are finished; move the grown ones
    // and this row's new ones to the end as the open set.
    std::stable_partition(regions_.begin() + static_cast<std::ptrdiff_t>(open), regions_.end(),
                          [y1](const PixelBox& b) { return b.y1 != y1; });
    // After an empty row nothing matches, open becomes the end of the list, and no rectangle grows
    // across the gap.
    open = static_cast<size_t>(std::find_if(regions_.begin() + static_cast<std::ptrdiff_t>(open),
                                            regions_.end(),
                                            [y1](const PixelBox& b) { return b.y1 == y1; }) -
                               regions_.begin());
  }
  return regions_;
}

}  // namespace zr::render
