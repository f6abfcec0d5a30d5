// Pictures decoded ahead on the texture cache's worker, and saves that drop only the
// textures of the file they rewrote.
#include <string>
#include <vector>

#include "engine/base/png.h"
#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

class PrefetchTest : public CoreTest {
 protected:
  TextureCache& cache() { return *engine().director().getTextureCache(); }
  // A picture of one colour in the writable folder, as a save would leave it.
  std::string writePicture(const std::string& name, int w, int h, uint32_t argb) {
    Image img(w, h, argb);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(encodePng(img, true, bytes, nullptr));
    const std::string path = engine().writablePath(name);
    EXPECT_TRUE(writeFileAtomic(path, bytes.data(), bytes.size(), nullptr));
    return path;
  }
};

TEST_F(PrefetchTest, PrefetchedPicturesAreDecodedOnTheWorkerAndAreTheSamePictures) {
  cache().prefetch({"Box_100x60.png", "Frame_2.png", "Nowhere.png"});
  engine().advanceFrames(3);
  Texture2D* box = cache().addImage("Box_100x60.png");
  Texture2D* frame = cache().addImage("Frame_2.png");
  EXPECT_EQ(cache().decodedAhead(), 2u) << "the missing one is not queued";
  EXPECT_EQ(box->getContentSize(), Size(100, 60));
  EXPECT_EQ(box->image().at(50, 30), 0xFFFF0000u);
  EXPECT_EQ(frame->image().at(0, 0), 0xFF00FFFFu);
  EXPECT_EQ(cache().addImage("Box_100x60.png"), box) << "then cached as ever";
  EXPECT_EQ(engine().logCount("no scene lists it"), 0);
}

TEST_F(PrefetchTest, OnlyPicturesNoPrefetchNamedAreLoggedWhenReadDuringPlay) {
  // Before any prefetch nothing is logged (tests and tools that never prefetch).
  engine().advanceFrames(3);
  cache().addImage("Frame_1.png");
  EXPECT_EQ(engine().logCount("no scene lists it"), 0);
  cache().prefetch({"Box_100x60.png"});
  cache().addImage("Box_100x60.png");
  cache().addImage("Frame_3.png");
  cache().addImage("Frame_3.png");
  EXPECT_EQ(engine().logCount("\"Box_100x60.png\" decoded on the engine thread"), 0);
  EXPECT_EQ(engine().logCount("texture: \"Frame_3.png\" decoded on the engine thread: no scene "
                              "lists it"),
            1);
}

TEST_F(PrefetchTest, ASaveDropsOnlyTheTexturesOfTheFileItRewrote) {
  writePicture("SavedA.png", 4, 4, 0xFF0000FF);
  const std::string pathB = writePicture("SavedB.png", 4, 4, 0xFF00FF00);
  Texture2D* a = cache().addImage("SavedA.png");
  Texture2D* b = cache().addImage("SavedB.png");
  Texture2D* asset = cache().addImage("Box_40x40.png");
  ASSERT_NE(a, b);
  writePicture("SavedB.png", 4, 4, 0xFFFF00FF);
  engine().director().notifyFileWritten(pathB);
  // The dropped texture's memory may be reused for the new one, so its address proves
  // nothing: the pixels tell the new picture from the old.
  Texture2D* now = cache().addImage("SavedB.png");
  EXPECT_EQ(now->image().at(1, 1), 0xFFFF00FFu) << "the new picture is read";
  EXPECT_EQ(cache().addImage("SavedA.png"), a) << "another file's texture stays";
  EXPECT_EQ(cache().addImage("Box_40x40.png"), asset);
}

TEST(PrefetchPlaceholderTest, TheSaveThatMakesAMissingPictureReplacesItsPlaceholder) {
  HarnessOptions o;
  o.assetDir = pictureFolder();
  o.draw = false;
  o.onMissingPicture = [](const std::string&, const std::string&) {};
  Harness h(o);
  TextureCache& cache = *h.director().getTextureCache();
  EXPECT_TRUE(cache.addImage("Later.png")->isPlaceholder());
  Image img(3, 3, 0xFF123456);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(encodePng(img, true, bytes, nullptr));
  const std::string path = h.writablePath("Later.png");
  ASSERT_TRUE(writeFileAtomic(path, bytes.data(), bytes.size(), nullptr));
  EXPECT_TRUE(cache.addImage("Later.png")->isPlaceholder()) << "cached until the save says";
  h.director().notifyFileWritten(path);
  Texture2D* now = cache.addImage("Later.png");
  EXPECT_FALSE(now->isPlaceholder());
  EXPECT_EQ(now->image().at(1, 1), 0xFF123456u);
}

TEST_F(PrefetchTest, APrefetchedPictureRewrittenBeforeItIsUsedIsReadAgain) {
  const std::string path = writePicture("Saved.png", 6, 2, 0xFF0000FF);
  cache().prefetch({"Saved.png", "Box_100x60.png"});
  engine().advanceFrames(2);
  // Rewritten whether the worker has read it already or not.
  writePicture("Saved.png", 6, 2, 0xFFFFFF00);
  engine().director().notifyFileWritten(path);
  Texture2D* t = cache().addImage("Saved.png");
  EXPECT_EQ(t->image().at(3, 1), 0xFFFFFF00u);
  EXPECT_EQ(engine().logCount("no scene lists it"), 0);
}

TEST_F(PrefetchTest, ANewPrefetchDropsWhatIsNoLongerWantedAndKeepsTheRest) {
  // Many rounds, each asking for a different mix while the worker runs: every picture
  // taken is whole and right, whatever the worker had done.
  const char* names[] = {"Box_100x60.png", "Box_40x40.png", "Frame_1.png", "Frame_2.png",
                         "Frame_3.png"};
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> want;
    for (int i = 0; i < 5; ++i)
      if ((round + i) % 3 != 0) want.push_back(names[i]);
    cache().prefetch(want);
    if (round % 2) engine().advanceFrames(1);
    const std::string& take = want[static_cast<size_t>(round) % want.size()];
    Texture2D* t = cache().addImage(take);
    ASSERT_FALSE(t->isPlaceholder()) << take;
    for (const Picture& p : kPictures)
      if (take == p.name) {
        EXPECT_EQ(t->getContentSize(),
                  Size(static_cast<float>(p.width), static_cast<float>(p.height)));
        EXPECT_EQ(t->image().at(p.width - 1, p.height - 1), p.argb) << take;
      }
    cache().removeAllTextures();
  }
  EXPECT_EQ(engine().logCount("no scene lists it"), 0);
}

}  // namespace
}  // namespace zr::coretest
