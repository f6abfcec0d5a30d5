/*
 * Drives particle systems without a window: settings come from plist text written to a temporary
 * asset folder or from a config built in code, time is stepped by hand, and a canvas that only
 * records shows what would be drawn. The checks then read particle counts and the transforms,
 * colours and images of the recorded items. Each test borrows process-wide state (the asset
 * folder, the log listeners, the autorelease pool and in some tests the director), so the fixture
 * or the test itself has to put it back.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "engine/base/png.h"
#include "engine/core/director.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/texture_cache.h"
#include "engine/services/platform.h"
#include "plist_text.h"
#include "tests/support/temp_dir.h"

namespace zr {
namespace {

// At the 60 particles per second used here one step gives one birth, so frame counts and particle
// counts can be compared directly.
constexpr float kFrame = 1.0f / 60;

// Keeps what would be drawn.
class RecordingCanvas : public Canvas {
 public:
  // The item is copied but its image is still a pointer, so recorded items may be read only while
  // the system or texture that owns the picture is alive.
  void draw(const DrawItem& item) override { items.push_back(item); }
  void clear(Color4F) override {}
  Image& target() override { return target_; }
  std::vector<DrawItem> items;

 private:
  // Present because the interface must return an image; draw() never writes to it.
  Image target_{4, 4};
};

// Where an item puts the centre of its picture.
Vec2 centreOf(const DrawItem& item) {
  // Maps the middle of the picture, so the result does not depend on the picture's size or on
  // scaling about its centre: a 4 x 4 image is probed at (2, 2).
  return item.transform.apply(Vec2(item.image->width / 2.0f, item.image->height / 2.0f));
}

class ParticleSystemTest : public testing::Test {
 protected:
  // The listener captures this and fills lines, which is declared before handle_ and so already
  // exists when the listener is registered. The old asset folder is saved before it is replaced.
  ParticleSystemTest()
      : handle_(addLogListener([this](const std::string& l) { lines.push_back(l); })) {
    savedAssets_ = platform().assetDir;
    platform().assetDir = assets_.path();
  }
  // The body runs before the members go, so the listener is removed while lines still exists and
  // the asset folder is restored before the temporary one is destroyed. Draining lets go of the
  // autoreleased systems of the test.
  ~ParticleSystemTest() override {
    removeLogListener(handle_);
    platform().assetDir = savedAssets_;
    AutoreleasePool::instance().drain();
  }
  void writeAsset(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when a
    // system loads it. Binary mode keeps PNG bytes unchanged.
    std::ofstream(platform().assetPath(name), std::ios::binary) << text;
  }
  // Calls update() directly, so the system needs neither a scene nor a running director.
  static void frames(ParticleSystem* s, int n) {
    for (int i = 0; i < n; ++i) s->update(kFrame);
  }
  test::TempDir assets_;

  // Each call records one visit on a fresh canvas, so results from before and after a change can
  // be compared. No time passes in it.
  std::vector<DrawItem> drawn(Node* n, const Affine& parentToTarget = Affine()) {
    RecordingCanvas canvas;
    n->visit(canvas, parentToTarget);
    return canvas.items;
  }
  std::vector<std::string> lines;

 private:
  int handle_;
  std::string savedAssets_;
};

// Straight right at 60 points per second, forever, white, additive.
const test::PlistEntries kStream = {{"maxParticles", test::real(100)},
                                    {"emissionRate", test::real(60)},
                                    {"particleLifespan", test::real(10)},
                                    {"speed", test::real(60)},
                                    {"angle", test::real(0)},
                                    {"startParticleSize", test::real(16)},
                                    {"startColorRed", test::real(1)},
                                    {"startColorGreen", test::real(1)},
                                    {"startColorBlue", test::real(1)},
                                    {"startColorAlpha", test::real(1)},
                                    {"finishColorRed", test::real(1)},
                                    {"finishColorGreen", test::real(1)},
                                    {"finishColorBlue", test::real(1)},
                                    {"finishColorAlpha", test::real(1)},
                                    {"blendFuncSource", "<integer>770</integer>"},
                                    {"blendFuncDestination", "<integer>1</integer>"},
                                    {"duration", test::real(-1)}};

TEST_F(ParticleSystemTest, AFileLoadsEmitsAndDrawsWithItsBlend) {
  writeAsset("eventPartical1.plist", test::plistText(kStream));
  ParticleSystem* s = ParticleSystem::create("eventPartical1.plist");
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(s->isActive());
  EXPECT_EQ(s->getBlendFunc(), BlendFunc::Additive);
  // 30 frames at 60 per second give 30 births; the limit of 100 and the life of 10 s (600 frames)
  // are both out of reach, so the count is exact.
  frames(s, 30);
  EXPECT_EQ(s->getParticleCount(), 30u);
  auto items = drawn(s);
  ASSERT_EQ(items.size(), 30u);
  for (const auto& item : items) {
    EXPECT_EQ(item.blend, BlendFunc::Additive);
    EXPECT_EQ(item.opacity, 255);
    EXPECT_EQ(item.image, &s->particleImage());
    // A 16-point particle: the picture is stretched to 16 x 16.
    Rect box = item.transform.apply(
        Rect(0, 0, static_cast<float>(item.image->width), static_cast<float>(item.image->height)));
    // The picture's own width cancels out: whatever it is, the transform must bring it to the 16
    // points of startParticleSize.
    EXPECT_NEAR(box.size.width, 16, 1e-3);
  }
}

// A failed load still returns a usable node, so callers need no null check. It must stay empty
// even after resetSystem() and another 60 frames.
TEST_F(ParticleSystemTest, AMissingFileGivesAnEmptySystemAndOneLogLine) {
  ParticleSystem* s = ParticleSystem::create("no-such.plist");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_FALSE(s->isActive());
  frames(s, 60);
  s->resetSystem();
  frames(s, 60);
  EXPECT_EQ(s->getParticleCount(), 0u);
  EXPECT_TRUE(drawn(s).empty());
}

TEST_F(ParticleSystemTest, ParticlesKeepTheirPlaceWhenTheSystemMoves) {
  ParticleSystem* s = ParticleSystem::createWithConfig([] {
    ParticleConfig c;
    c.maxParticles = 10;
    c.emissionRate = 60;
    c.lifespan = {10, 0};
    c.startSize = {8, 0};
    c.startColor.base = c.finishColor.base = {1, 1, 1, 1};
    return c;
  }());
  // The config sets no speed, so each particle stays at its birth place and only the system's own
  // movement is under test.
  s->setPosition(100, 200);
  frames(s, 3);
  const Affine parent = Affine::translation(10, 20);  // the parent's own placement
  auto before = drawn(s, parent);
  ASSERT_EQ(before.size(), 3u);
  // Birth place plus parent offset: 100 + 10 = 110 and 200 + 20 = 220.
  EXPECT_NEAR(centreOf(before[0]).x, 110, 1e-3);
  EXPECT_NEAR(centreOf(before[0]).y, 220, 1e-3);

  // No update between the move and the drawing, so any shift would come from drawing old particles
  // relative to the new position.
  s->setPosition(400, 500);
  auto moved = drawn(s, parent);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NEAR(centreOf(moved[i]).x, centreOf(before[i]).x, 1e-3);
    EXPECT_NEAR(centreOf(moved[i]).y, centreOf(before[i]).y, 1e-3);
  }
  frames(s, 1);
  auto after = drawn(s, parent);
  // The limit of 10 leaves room for a fourth birth, and the newest particle is drawn last, at
  // index 3.
  ASSERT_EQ(after.size(), 4u);
  EXPECT_NEAR(centreOf(after[3]).x, 410, 1e-3);  // the newcomer is born at the new place
  EXPECT_NEAR(centreOf(after[3]).y, 520, 1e-3);
}

TEST_F(ParticleSystemTest, TheSystemsScaleAppliesAboutEachBirthPlace) {
  writeAsset("stream.plist", test::plistText(kStream));
  ParticleSystem* s = ParticleSystem::create("stream.plist");
  s->setPosition(300, 300);
  s->setScale(2, 0.5f);
  frames(s, 31);  // the first particle has flown 30 frames: 30 points along +x
  auto items = drawn(s);
  ASSERT_FALSE(items.empty());
  // The scale stretches the flight as well as the picture: 30 points flown become 60 along x,
  // while the y scale of 0.5 has no offset to act on. The 16-point picture becomes 32 x 8.
  EXPECT_NEAR(centreOf(items[0]).x, 300 + 2 * 30, 1e-2);
  EXPECT_NEAR(centreOf(items[0]).y, 300, 1e-2);
  Rect box = items[0].transform.apply(Rect(0, 0, static_cast<float>(items[0].image->width),
                                           static_cast<float>(items[0].image->height)));
  EXPECT_NEAR(box.size.width, 32, 1e-2);
  EXPECT_NEAR(box.size.height, 8, 1e-2);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndResetRestarts) {
  test::PlistEntries shortLived = kStream;
  shortLived.push_back({"particleLifespan", test::real(0.5)});  // the later key wins
  writeAsset("short.plist", test::plistText(shortLived));
  ParticleSystem* s = ParticleSystem::create("short.plist");
  // A life of 0.5 s is 30 frames, so after 20 frames the first particles have not yet died when
  // the system is stopped.
  frames(s, 20);
  size_t live = s->getParticleCount();
  ASSERT_GT(live, 0u);
  s->stopSystem();
  EXPECT_FALSE(s->isActive());
  frames(s, 1);
  EXPECT_LE(s->getParticleCount(), live);
  EXPECT_GT(s->getParticleCount(), 0u);  // still flying
  // 40 more frames outlast the 30-frame life of even the last particle born before the stop.
  frames(s, 40);
  EXPECT_EQ(s->getParticleCount(), 0u);
  s->resetSystem();
  EXPECT_TRUE(s->isActive());
  // Ten births in ten frames show that emission starts afresh, at the full rate.
  frames(s, 10);
  EXPECT_EQ(s->getParticleCount(), 10u);
}

TEST_F(ParticleSystemTest, OpacityAndTintOfTheSystemScaleEachParticle) {
  ParticleConfig c;
  c.maxParticles = 1;
  c.emissionRate = 60;
  c.lifespan = {10, 0};
  c.startSize = {8, 0};
  // Start and finish colours are equal, so the particle's age cannot change the expected values.
  c.startColor.base = c.finishColor.base = {1, 0.5f, 0, 0.5f};
  ParticleSystem* s = ParticleSystem::createWithConfig(c);
  frames(s, 1);
  s->setOpacity(128);
  s->setColor({255, 128, 255});
  auto items = drawn(s);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].opacity, 64, 1);  // 0.5 * 128
  EXPECT_EQ(items[0].color.r, 255);
  EXPECT_NEAR(items[0].color.g, 64, 1);  // 0.5 * 128
  EXPECT_EQ(items[0].color.b, 0);
  // A hidden system records nothing although its particle is still alive.
  s->setVisible(false);
  EXPECT_TRUE(drawn(s).empty());
}

TEST_F(ParticleSystemTest, TheFrameStepDrivesSystemsInTheRunningSceneOnly) {
  writeAsset("stream.plist", test::plistText(kStream));
  Director* director = Director::getInstance();
  Scene* scene = Scene::create();
  ParticleSystem* inScene = ParticleSystem::create("stream.plist");
  ParticleSystem* outside = ParticleSystem::create("stream.plist");
  // Nothing else holds this system, as it has no parent; the retain keeps it alive through the
  // steps until the release below.
  outside->retain();
  scene->addChild(inScene);
  director->runWithScene(scene);
  for (int i = 0; i < 30; ++i) director->step(kFrame);
  // 60 per second: one particle a frame, from the first frame on.
  EXPECT_EQ(inScene->getParticleCount(), 30u);
  EXPECT_EQ(outside->getParticleCount(), 0u);
  outside->release();
  // The director is a singleton, so it is destroyed here to keep its running scene out of the next
  // test.
  Director::destroyInstance();
}

TEST_F(ParticleSystemTest, ThePictureComesFromTheTextureCache) {
  Image spark(4, 4, packArgb(255, 255, 0, 0));
  std::vector<uint8_t> png;
  ASSERT_TRUE(encodePng(spark, true, png, nullptr));
  writeAsset("spark.png", std::string(png.begin(), png.end()));
  test::PlistEntries withPicture = kStream;
  withPicture.push_back({"textureFileName", "<string>spark.png</string>"});
  writeAsset("sparks.plist", test::plistText(withPicture));
  // Only the value of the last entry is swapped, so the second file differs from the first in its
  // picture name alone.
  withPicture.back().second = "<string>missing-spark.png</string>";
  writeAsset("lost.plist", test::plistText(withPicture));
  {
    ParticleSystem* s = ParticleSystem::create("sparks.plist");
    ASSERT_NE(s->getTexture(), nullptr);
    // Compares pointers: asking the cache for the same name must give the very texture the system
    // holds, not a second load.
    EXPECT_EQ(s->getTexture(), Director::getInstance()->getTextureCache()->addImage("spark.png"));
    EXPECT_EQ(s->particleImage().width, 4);
    frames(s, 2);
    auto items = drawn(s);
    ASSERT_EQ(items.size(), 2u);
    // The item points at the texture's own image, so it is drawn without a copy.
    EXPECT_EQ(items[0].image, &s->getTexture()->image());

    ParticleSystem* lost = ParticleSystem::create("lost.plist");
    ASSERT_NE(lost->getTexture(), nullptr);
    EXPECT_TRUE(lost->getTexture()->isPlaceholder());  // visible, and logged by the cache
    frames(lost, 1);
    EXPECT_EQ(drawn(lost).size(), 1u);
  }
  // The systems, which use textures, are let go before the director through which the cache is
  // reached. The block above has already ended the scope of the raw pointers and recorded items.
  AutoreleasePool::instance().drain();
  Director::destroyInstance();
}

}  // namespace
}  // namespace zr
