#pragma once
// Where a frame can differ from the one before it: the frame's items are compared
// with the last frame's, and the boxes of those that changed, came or went are marked
// on a grid of tiles, given back as disjoint rectangles to redraw.
//
// Why this is exact: items found in both lists, in the same order and drawn the same
// (picture and its version, sub-rectangle, transform, colour, opacity, blend) and the
// same way (both within the frame's front-to-back run, or both after it), are "kept";
// every other item of either list has its box marked. A pixel outside every mark is
// reached by kept items only, the same ones in the same order and the same way in
// both frames, over the same clear, so it comes out the same: it needs no drawing.
// An item whose picture was drawn into in between (and is otherwise drawn the same) is
// kept but for the pixels its changed source pixels reach, which are marked.
#include <cstdint>
#include <vector>

#include "engine/base/draw.h"
#include "engine/render/item_geometry.h"

namespace zr::render {

// One item of a frame, as compared between frames.
struct FrameEntry {
  DrawItem item;  // item.image is only looked at during its own frame
  uint64_t serial = 0, version = 0;
  PixelBox box;  // every pixel it can change
  uint64_t hash = 0;
};

// Fills in serial, version and hash from `item` and `box`.
FrameEntry frameEntry(const DrawItem& item, const PixelBox& box);
bool drawnTheSame(const FrameEntry& a, const FrameEntry& b);
// For an item drawn the same in both frames but for its picture, which was drawn into
// in between (a render texture): the target pixels the changed source pixels reach,
// cut to `now.box` (empty when none), from the picture's note of what changed (see
// Image::markChanged). False when the item differs otherwise or that is not known.
// `now.item.image` must be alive.
bool repaintedPart(const FrameEntry& before, const FrameEntry& now, int width, int height,
                   PixelBox* out);

class FrameDamage {
 public:
  static constexpr int kTile = 32;

  // Nothing marked, for a target of this size.
  void reset(int width, int height);
  void markAll();
  void mark(const PixelBox& box);
  // Marks the items of either list that are not kept (see above); the first
  // `runBefore` and `runNow` items of each are drawn front to back.
  void compare(const std::vector<FrameEntry>& before, size_t runBefore,
               const std::vector<FrameEntry>& now, size_t runNow);

  // The marked tiles (cut to the target) as disjoint rectangles, rows of tiles merged
  // where they span the same columns; the whole target as one when more than
  // `fullShare` of it is marked (one pass costs less than many pieces then).
  const std::vector<PixelBox>& regions(double fullShare = 0.6);
  bool all() const { return all_; }

 private:
  // How many of each hash the rest of a list holds (open addressing, reused).
  class Counts {
   public:
    void reset(size_t items);
    void add(uint64_t hash, int delta);
    int count(uint64_t hash) const;

   private:
    size_t slot(uint64_t hash) const;
    std::vector<uint64_t> keys_;
    std::vector<int> counts_;
    size_t mask_ = 0;
  };

  int width_ = 0, height_ = 0, cols_ = 0, rows_ = 0;
  bool all_ = false;
  size_t marked_ = 0;
  std::vector<uint8_t> tiles_;
  std::vector<PixelBox> regions_;
  Counts before_, now_;
};

}  // namespace zr::render
