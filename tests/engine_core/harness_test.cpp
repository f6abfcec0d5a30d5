// The headless fixture itself: the virtual clock, input helpers, lookups, services and
// the reset between tests.
#include <filesystem>

#include "engine/base/random.h"
#include "engine/services/platform.h"
#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

using HarnessTest = CoreTest;

// A frame lasts 1/60 s, so 1.5 s is 90 frames, and 0.02 s is 1.2 frames, which rounds to one. The
// tap adds two more, one for the finger going down and one for it going up, which takes the count
// from 91 to 93.
TEST_F(HarnessTest, AdvanceRunsWholeFramesOfASixtiethOfASecond) {
  engine().advance(1.5);
  EXPECT_EQ(engine().frameCount(), 90u);
  engine().advance(0.02);  // rounds to one frame
  EXPECT_EQ(engine().frameCount(), 91u);
  EXPECT_NEAR(engine().now(), 91.0 / 60, 1e-9);
  engine().tap({1, 1});
  EXPECT_EQ(engine().frameCount(), 93u) << "each touch call runs one frame";
}

// Stores the location of each touch call in arrival order, whatever its phase, so a test can check
// both how many calls came and where each one landed.
class Recorder : public Layer {
 public:
  static Recorder* create() {
    auto* r = autoreleased(new Recorder());
    r->setTouchEnabled(true);
    return r;
  }
  void onTouchesBegan(const TouchList& t) override { points.push_back(t[0]->getLocation()); }
  void onTouchesMoved(const TouchList& t) override { points.push_back(t[0]->getLocation()); }
  void onTouchesEnded(const TouchList& t) override { points.push_back(t[0]->getLocation()); }
  std::vector<Vec2> points;
};

TEST_F(HarnessTest, DragGoesAlongThePathAndTapHitsANodesCentre) {
  Recorder* r = Recorder::create();
  layer->addChild(r);
  // Six points come out: the press at the start, four moves at quarter steps, and the release at
  // the end. points[2] is therefore the second move, halfway along at (50, 25), and points[5] is
  // the release.
  engine().drag({0, 0}, {100, 50}, 4);
  ASSERT_EQ(r->points.size(), 6u);
  EXPECT_TRUE(near(r->points[2], {50, 25}));
  EXPECT_TRUE(near(r->points[5], {100, 50}));
  r->points.clear();
  Sprite* s = Sprite::create("Box_100x60.png");
  // With the corner as anchor, the scaled box is 200 x 120 from (200, 300), so its centre is (300,
  // 360). A tap that ignored the scale or the anchor would land elsewhere.
  s->setAnchorPoint({0, 0});
  s->setPosition(200, 300);
  s->setScale(2);
  layer->addChild(s);
  engine().tap(s);
  EXPECT_TRUE(near(r->points[0], {300, 360}));
}

TEST_F(HarnessTest, FindsNodesByPictureAndTag) {
  Sprite* a = Sprite::create("Box_40x40.png");
  a->setTag(3);
  layer->addChild(a);
  // The second sprite sits one level deeper, so the lookups have to walk the whole tree and not
  // just the layer's own children.
  Node* holder = addNode();
  Sprite* b = Sprite::create("Box_40x40.png");
  holder->addChild(b);
  holder->setTag(3);
  layer->addChild(Sprite::create("Frame_1.png"));
  EXPECT_EQ(engine().findByPicture("Box_40x40.png"), (std::vector<Sprite*>{a, b}));
  EXPECT_EQ(engine().findFirstByPicture("Frame_1.png")->getContentSize(), Size(20, 10));
  EXPECT_EQ(engine().findFirstByPicture("Frame_9.png"), nullptr);
  EXPECT_EQ(engine().findByTag(3).size(), 2u);
  EXPECT_TRUE(Harness::isShown(b));
  // The sprite's own visible flag is untouched; hiding its parent is enough to make it count as
  // not shown.
  holder->setVisible(false);
  EXPECT_FALSE(Harness::isShown(b));
}

TEST_F(HarnessTest, ServicesAreTheRecordingOnesInAFreshWritableFolder) {
  Platform& p = platform();
  // Pointer comparisons: engine code that goes through platform() reaches the very objects whose
  // records the tests read.
  EXPECT_EQ(p.audio, &engine().audio());
  EXPECT_EQ(p.host, &engine().host());
  EXPECT_EQ(p.http, &engine().http());
  EXPECT_EQ(p.store, &engine().store());
  EXPECT_EQ(p.assetDir, pictureFolder());
  EXPECT_TRUE(std::filesystem::is_directory(p.writableDir));
  EXPECT_TRUE(std::filesystem::is_empty(p.writableDir));
  p.audio->playEffect("Tap Button.mp3");
  EXPECT_EQ(engine().audio().effectsPlayed(), std::vector<std::string>{"Tap Button.mp3"});
  log("hello %d", 5);
  EXPECT_TRUE(engine().logContains("hello 5"));
}

TEST(HarnessFrameTest, TheFrameIsDrawnWhenATestReadsIt) {
  // Drawing is left at the option's default here, since this test needs real pixels; the reset
  // test below turns it off.
  HarnessOptions o;
  o.assetDir = pictureFolder();
  Harness h(o);
  Scene* scene = Scene::create();
  Sprite* red = Sprite::create("Red_10x10.png");
  red->setAnchorPoint({0, 0});
  red->setPosition(100, 200);
  scene->addChild(red);
  h.runScene(scene);
  h.advanceFrames(1);
  // Advancing a frame does not raise the version. The pixelAt() call that follows is what causes
  // the drawing.
  EXPECT_EQ(h.director().getFrame().version, 0u) << "not drawn until read";
  // The picture covers x 100 to 109 and y 200 to 209 counted from the bottom left, so 105 is
  // inside it and 95 falls on the opaque black background.
  EXPECT_EQ(h.pixelAt(105, 205), 0xFFFF0000u);
  EXPECT_EQ(h.pixelAt(95, 205), 0xFF000000u);
  uint64_t version = h.frame().version;
  EXPECT_EQ(h.pixelAt(105, 205), 0xFFFF0000u);
  EXPECT_EQ(h.frame().version, version) << "drawn once per frame";
  // Moving the node alone changes nothing already drawn; the next frame makes the picture stale,
  // and the read after it draws again.
  red->setPosition(0, 0);
  h.advanceFrames(1);
  EXPECT_EQ(h.pixelAt(105, 205), 0xFF000000u);
  EXPECT_EQ(h.pixelAt(5, 5), 0xFFFF0000u);
  EXPECT_TRUE(h.saveFrame(h.writablePath("shot.png")));
  EXPECT_EQ(h.filesWritten().size(), 1u);
}

// One harness after another: nothing of the first reaches the second.
TEST(HarnessResetTest, ANewHarnessStartsFromACleanEngine) {
  HarnessOptions o;
  o.assetDir = pictureFolder();
  o.draw = false;
  std::string firstWritable;
  uint32_t firstDraw = 0;
  // Counted before the first harness exists, so that any object it leaves behind shows up as a
  // difference afterwards.
  std::size_t liveBefore = Ref::liveCount();
  {
    Harness h(o);
    firstWritable = h.writableDir();
    firstDraw = rng().next();
    // These fed values are still queued when the harness ends. If they leaked, the first draw of
    // the second harness would not match firstDraw.
    rng().feed({1, 2, 3});
    platform().store->setInt("k", 5);
    h.director().setAnimationInterval(0.5);
    h.director().getTextureCache()->addImage("Box_40x40.png");
    Scene* s = Scene::create();
    Layer* l = Layer::create();
    // Due after 100 s while the test runs for half a second, so this timer, like the endless
    // action below, is still pending when the harness is destroyed.
    l->scheduleOnce([](float) {}, 100, "pending");
    l->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    s->addChild(l);
    h.runScene(s);
    h.advance(0.5);
    h.touchDown({1, 1});  // a finger left down
    log("from the first");
  }
  EXPECT_EQ(Ref::liveCount(), liveBefore) << "the first harness freed everything";
  EXPECT_FALSE(std::filesystem::exists(firstWritable));
  EXPECT_EQ(Director::current(), nullptr);
  EXPECT_EQ(platform().audio, nullptr);
  Harness h(o);
  EXPECT_NE(h.writableDir(), firstWritable);
  EXPECT_EQ(rng().next(), firstDraw) << "the same seed, nothing fed";
  // The first harness stored 5 under this key, so getting the fallback of -1 shows that the store
  // began empty.
  EXPECT_EQ(platform().store->getInt("k", -1), -1);
  EXPECT_DOUBLE_EQ(h.director().getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(h.director().getTextureCache()->size(), 0u);
  EXPECT_EQ(h.frameCount(), 0u);
  EXPECT_EQ(h.runningScene(), nullptr);
  EXPECT_FALSE(h.logContains("from the first"));
}

}  // namespace
}  // namespace zr::coretest
