// Render textures: the node's own transform as the texture's space, drawing through the
// renderer, clearing, and saving as PNG.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "engine/base/png.h"
#include "engine/render/pixman_renderer.h"
#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

using RenderTextureTest = CoreTest;

TEST_F(RenderTextureTest, VisitTakesTheNodesOwnTransformAsTheTexturesSpace) {
  auto& rec = record();
  RenderTexture* rt = RenderTexture::create(200, 100);
  layer->addChild(rt);
  Layer* face = Layer::create();
  // This scale and shift are here to be ignored. Had they been applied, the sprite's corner would
  // be at y = 0.8 * 40 + 52.4 = 84.4 and not at 40.
  face->setScaleY(0.8f);
  face->setPosition(0, -50);
  layer->addChild(face);
  Sprite* s = Sprite::create("Box_40x40.png");
  s->setAnchorPoint({0, 0});
  s->setPosition(30, 40);
  face->addChild(s);
  // Drops whatever was recorded so far, so that the two visits below are what gets counted.
  rec.log.clear();
  rt->begin();
  rt->visit(s);
  s->visit();  // the same, through the innermost render texture
  rt->end();
  // Items are picked by their target image. Both ways of visiting must have drawn into the render
  // texture, and with the same transform.
  auto items = rec.log.itemsFor(&rt->image());
  ASSERT_EQ(items.size(), 2u);
  for (const DrawItem* item : items) {
    EXPECT_TRUE(near(item->transform.apply(Vec2{0, 0}), {30, 40}))
        << "the parent's scale is not applied";
    EXPECT_TRUE(near(item->transform.apply(Vec2{40, 40}), {70, 80}));
  }
}

TEST_F(RenderTextureTest, InTheTreeItIsASpriteOfItsSize) {
  RenderTexture* rt = RenderTexture::create(768, 1024);
  // The node is anchored at its centre, so a texture of the design size placed at (384, 512)
  // covers the screen exactly, from the origin up.
  rt->setPosition(384, 512);
  layer->addChild(rt, 32);
  EXPECT_EQ(rt->getContentSize(), Size(768, 1024));
  EXPECT_TRUE(near(rt->boundingBox(), Rect(0, 0, 768, 1024)));
  // The render texture is itself the sprite that shows it, so looks set through getSprite() are
  // the node's own.
  EXPECT_EQ(rt->getSprite(), rt);
  auto& rec = record();
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 1u);
  EXPECT_EQ(rec.log.entries[0].item.image, &rt->image());
}

// Runs the tests with a renderer that really fills pixels, so they can read the image back instead
// of a list of draw items.
class PixelTest : public RenderTextureTest {
 protected:
  void SetUp() override {
    RenderTextureTest::SetUp();
    engine().director().setRenderer(&renderer);
  }
  void TearDown() override {
    // Detached before the base tears down the rest, because the director holds a plain pointer to
    // a member of this fixture.
    engine().director().setRenderer(nullptr);
    RenderTextureTest::TearDown();
  }
  PixmanRenderer renderer;
};

TEST_F(PixelTest, DrawsWhereTheNodeStandsFromTheBottomLeftPixel) {
  RenderTexture* rt = RenderTexture::create(64, 64);
  Sprite* red = Sprite::create("Red_10x10.png");
  red->setAnchorPoint({0, 0});
  red->setPosition(20, 30);
  // Clear colours run from 0 to 1, so this is opaque blue, 0xFF0000FF, and any pixel the sprite
  // misses keeps it.
  rt->beginWithClear(0, 0, 1, 1);
  rt->visit(red);
  rt->end();
  const Image& img = rt->image();
  // The sprite covers columns 20 to 29 and rows 30 to 39 from the bottom. The checks take its
  // middle, its first pixel, the column just left of it and the row just above it.
  EXPECT_EQ(img.atBottomUp(25, 35), 0xFFFF0000u);
  EXPECT_EQ(img.atBottomUp(20, 30), 0xFFFF0000u);
  EXPECT_EQ(img.atBottomUp(19, 30), 0xFF0000FFu);
  EXPECT_EQ(img.atBottomUp(25, 40), 0xFF0000FFu);
  EXPECT_EQ(img.atBottomUp(0, 0), 0xFF0000FFu);
}

TEST_F(PixelTest, AnErasingStampClearsWhatLiesUnderIt) {
  RenderTexture* rt = RenderTexture::create(32, 32);
  rt->clear(1, 1, 1, 1);
  Sprite* stamp = Sprite::create("Red_10x10.png");
  stamp->setBlendFunc(BlendFunc::Erase);
  // Centred on (16, 16), the stamp covers pixels 11 to 20. Its red does not appear: erasing uses
  // its coverage to bring colour and alpha down to 0, and (2, 2) outside it stays white.
  stamp->setPosition(16, 16);
  rt->visit(stamp);  // outside begin() and end(): begins and ends by itself
  EXPECT_EQ(rt->image().atBottomUp(16, 16), 0u);
  EXPECT_EQ(rt->image().atBottomUp(2, 2), 0xFFFFFFFFu);
}

TEST_F(PixelTest, ClearTakesAStraightColour) {
  RenderTexture* rt = RenderTexture::create(4, 4);
  // Given as full red with half alpha, but stored multiplied by the alpha: 0.5 * 255 = 127.5, so
  // both channels read about 128.
  rt->clear(1, 0, 0, 0.5f);
  uint32_t p = rt->image().at(0, 0);
  EXPECT_NEAR(alphaOf(p), 128, 1);
  EXPECT_NEAR(redOf(p), 128, 1);
  EXPECT_EQ(greenOf(p), 0u);
}

TEST_F(PixelTest, SavesAPngIntoTheWritableFolderWithOrWithoutAlpha) {
  RenderTexture* rt = RenderTexture::create(8, 4);
  rt->clear(0, 1, 0, 0.5f);
  ASSERT_TRUE(rt->saveToFile("Image_Save.png", true));
  std::string path = engine().writablePath("Image_Save.png");
  EXPECT_EQ(engine().filesWritten(), std::vector<std::string>{path});
  ImagePtr back = loadPngFile(path, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width, 8);
  EXPECT_EQ(back->height, 4);
  EXPECT_NEAR(alphaOf(back->at(3, 2)), 128, 1);
  // One step looser than the alpha check, since green is divided by the alpha for the file and
  // multiplied again on loading, and each step rounds.
  EXPECT_NEAR(greenOf(back->at(3, 2)), 128, 2);

  // Saving under the same name replaces the file. The stored green of about 128 is kept as it is
  // and the alpha becomes 255, so the half-clear picture looks as if laid over black.
  ASSERT_TRUE(rt->saveToFile("Image_Save.png", false));
  back = loadPngFile(path, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(alphaOf(back->at(0, 0)), 255u) << "without alpha the picture is opaque";
  EXPECT_NEAR(greenOf(back->at(0, 0)), 128, 1);
}

TEST_F(PixelTest, AFailedSaveLogsWhyAndKeepsThePreviousFile) {
  RenderTexture* rt = RenderTexture::create(8, 4);
  rt->clear(1, 1, 1, 1);
  ASSERT_TRUE(rt->saveToFile("keep.png", true));
  std::string path = engine().writablePath("keep.png");
  std::ifstream before(path, std::ios::binary);
  // The bytes of the good file, kept to compare with what is there after the failed save.
  std::string old((std::istreambuf_iterator<char>(before)), {});
  // A file size limit makes the write fail half-way (also for root).
  struct rlimit limit;
  ::getrlimit(RLIMIT_FSIZE, &limit);
  struct rlimit tiny = limit;
  // Sixteen bytes are fewer than a PNG needs for its signature and header. Only the soft limit is
  // lowered, so the process may raise it again afterwards.
  tiny.rlim_cur = 16;
  // Going over the limit sends this signal, which by default ends the process. Ignored, it lets
  // the write return an error that the save can report.
  auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &tiny);
  bool saved = rt->saveToFile("keep.png", false);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // The limit and the signal handler are put back before any check runs, so a failing check can
  // still write its output.
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(engine().logContains("cannot save"));
  std::ifstream after(path, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), old);
  // One entry, from the first save: a failed save is not listed as a written file.
  EXPECT_EQ(engine().filesWritten().size(), 1u);
}

TEST_F(PixelTest, ASaveIntoAMissingFolderFailsCleanly) {
  RenderTexture* rt = RenderTexture::create(2, 2);
  // A full path is taken as given, and the folders in it are not created, so the save returns
  // false and logs the reason.
  EXPECT_FALSE(rt->saveToFile(engine().writableDir() + "/no/such/folder/x.png", true));
  EXPECT_TRUE(engine().logContains("cannot save"));
}

}  // namespace
}  // namespace zr::coretest
