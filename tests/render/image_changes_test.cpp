// A picture's note of what changed in it (Image::markChanged, changedSince): what a
// frame drawing a render texture reads to redraw only where a stamp landed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/image.h"

namespace zr {

void PrintTo(const ImageRect& r, std::ostream* os) {
  *os << "[" << r.x0 << ", " << r.y0 << ") .. [" << r.x1 << ", " << r.y1 << ")";
}

namespace {

ImageRect since(const Image& img, uint64_t v) {
  ImageRect r{-1, -1, -1, -1};
  EXPECT_TRUE(img.changedSince(v, &r)) << "since " << v;
  return r;
}

TEST(ImageChanges, NotesAreUnitedFromTheVersionAsked) {
  Image img(100, 80);
  const uint64_t v0 = img.version;
  img.markChanged({10, 10, 20, 20});
  const uint64_t v1 = img.version;
  img.markChanged({50, 5, 60, 8});
  img.markChanged({});  // a bump that changed nothing
  EXPECT_EQ(img.version, v0 + 3);
  EXPECT_TRUE(since(img, img.version).empty()) << "nothing since now";
  EXPECT_EQ(since(img, v1), (ImageRect{50, 5, 60, 8}));
  EXPECT_EQ(since(img, v0), (ImageRect{10, 5, 60, 20}));
  // Cut to the picture.
  img.markChanged({90, 70, 130, 95});
  EXPECT_EQ(since(img, img.version - 1), (ImageRect{90, 70, 100, 80}));
}

TEST(ImageChanges, UnknownAfterABareBumpOrBeyondTheNotes) {
  Image img(64, 64);
  ImageRect r;
  EXPECT_FALSE(img.changedSince(img.version + 1, &r)) << "a version still to come";
  const uint64_t v0 = img.version;
  img.markChanged({0, 0, 4, 4});
  ++img.version;  // written by someone who noted nothing
  EXPECT_FALSE(img.changedSince(v0, &r));
  EXPECT_FALSE(img.changedSince(img.version - 1, &r));
  // Notes taken after the bare bump are known again, from the bump on.
  const uint64_t v1 = img.version;
  img.markChanged({8, 8, 9, 9});
  EXPECT_EQ(since(img, v1), (ImageRect{8, 8, 9, 9}));
  EXPECT_FALSE(img.changedSince(v1 - 1, &r)) << "from before the bare bump";
  // A moved-from picture is bumped bare.
  Image moved = std::move(img);
  EXPECT_FALSE(img.changedSince(v1, &r));
  EXPECT_EQ(since(moved, v1), (ImageRect{8, 8, 9, 9})) << "the notes go with the pixels";
}

// Many stamps along a stroke, far more than the notes held one by one: asked from any
// version, the answer holds every stamp since, and stays near the stroke's band.
TEST(ImageChanges, ManyStampsMergeIntoBandsThatHoldEveryChange) {
  Image img(800, 600);
  img.markAllChanged();
  std::vector<uint64_t> versions;
  std::vector<ImageRect> stamps;
  for (int i = 0; i < 300; ++i) {
    versions.push_back(img.version);
    const int x = 100 + 2 * i, y = 300 + (i % 7);
    stamps.push_back({x, y, x + 40, y + 40});
    img.markChanged(stamps.back());
  }
  for (size_t k = 0; k < versions.size(); k += 13) {
    const ImageRect r = since(img, versions[k]);
    ImageRect exact;
    for (size_t n = k; n < stamps.size(); ++n) exact = unite(exact, stamps[n]);
    EXPECT_LE(r.x0, exact.x0);
    EXPECT_LE(r.y0, exact.y0);
    EXPECT_GE(r.x1, exact.x1);
    EXPECT_GE(r.y1, exact.y1);
    EXPECT_LE(r.y1 - r.y0, 60) << "the band, not the whole picture";
  }
  // The last stamps of a stroke come back alone, as a frame drawn after them asks.
  EXPECT_EQ(since(img, versions.back()), stamps.back());
  EXPECT_EQ(since(img, versions.front() - 1), (ImageRect{0, 0, 800, 600})) << "the first note";
}

}  // namespace
}  // namespace zr
