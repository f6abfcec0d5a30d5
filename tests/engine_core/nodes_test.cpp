// Nodes: transforms of layers and sprites, bounding boxes, drawing order and the items
// handed to the canvas, ownership, and the texture cache.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

using NodeTest = CoreTest;

// --- Layers scale about their centre ----------------------------------------------------

TEST_F(NodeTest, ALayerScaledInYShowsItsPointsAboutItsCentre) {
  // The layer's centre (384, 512) stays put and distances from it in y shrink to 0.8. For example,
  // y = 700 lies 188 above the centre and lands at 512 + 150.4 = 662.4, while x is unchanged. The
  // point at y = -40 shows that the rule also holds outside the layer.
  Layer* face = Layer::create();
  face->setScaleY(0.8f);
  layer->addChild(face);
  const Vec2 points[] = {{384, 512}, {0, 0}, {100, 700}, {768, 1024}, {300, -40}};
  for (Vec2 p : points) {
    Vec2 expected{p.x, 512 + 0.8f * (p.y - 512)};
    EXPECT_TRUE(near(face->convertToWorldSpace(p), expected)) << p.x << ", " << p.y;
    // The inverse must bring each expected point back to where it started.
    EXPECT_TRUE(near(face->convertToNodeSpace(expected), p));
  }
}

TEST_F(NodeTest, ALayerMovedDownOnTopOfItsScaleMovesEveryPoint) {
  Layer* face = Layer::create();
  face->setScaleY(0.8f);
  face->setPosition(0, -50);
  layer->addChild(face);
  // The centre is unmoved by the scale, so only the position acts on it: 512 - 50 = 462.
  EXPECT_TRUE(near(face->convertToWorldSpace({384, 512}), {384, 462}));
  // Scaling about the centre adds 512 * 0.2 = 102.4, and the position takes 50 away, which gives
  // y' = 0.8 * y + 52.4. For 625 that is 552.4; the next line solves the same formula for y.
  EXPECT_TRUE(near(face->convertToWorldSpace({293, 625}), {293, 0.8f * 625 + 52.4f}));
  EXPECT_TRUE(near(face->convertToNodeSpace({100, 300}), {100, (300 - 52.4f) / 0.8f}));
  // A child of the face layer: its box is in face space, its world point scaled.
  Sprite* s = Sprite::create("Box_100x60.png");
  s->setPosition(384, 512);
  face->addChild(s);
  // The box is in the parent's space, so the parent's scale and shift do not show: 384 - 50 = 334
  // and 512 - 30 = 482. The world point of the sprite's middle does go through both and comes out
  // at y = 462.
  EXPECT_TRUE(near(s->boundingBox(), Rect(334, 482, 100, 60)));
  EXPECT_TRUE(near(s->convertToWorldSpace({50, 30}), {384, 462}));
}

TEST_F(NodeTest, LayersAndScenesHaveTheDesignSize) {
  EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
  EXPECT_EQ(scene->getContentSize(), Size(768, 1024));
  // A layer's position places its bottom-left corner even though it scales about its centre, so an
  // unmoved layer has its box at the origin.
  EXPECT_TRUE(near(layer->boundingBox(), Rect(0, 0, 768, 1024)));
  EXPECT_EQ(engine().director().getWinSize(), Size(768, 1024));
}

// --- Sprites: size from the picture, boxes under rotation and mirroring ---------------

struct BoxCase {
  const char* name;
  // A fraction of the content size: {0, 0} is the bottom-left corner and {0.5, 0.5} the centre.
  // This is the point that is put at the node's position and that scale and rotation turn about.
  Vec2 anchor;
  // Rotation is in degrees, clockwise. A negative scale mirrors the sprite about its anchor.
  float scaleX, scaleY, rotation;
  // The box in the parent's space, with width and height positive even for mirrored sprites.
  Rect expected;
};

// Each row stands for a 100 x 60 picture at (200, 300). Plain gives 200 - 50 = 150 and 300 - 30 =
// 270; Scaled is 200 x 30, so it starts at (100, 285). Mirrored in x about the corner, the picture
// runs left from 200 to 100 and keeps its y.
const BoxCase kBoxCases[] = {
    {"Plain", {0.5f, 0.5f}, 1, 1, 0, {150, 270, 100, 60}},
    {"Scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 285, 200, 30}},
    {"QuarterTurn", {0.5f, 0.5f}, 1, 1, 90, {170, 250, 60, 100}},
    {"HalfTurn", {0.5f, 0.5f}, 1, 1, 180, {150, 270, 100, 60}},
    // Turned 45 degrees: the box of a 100 x 60 rectangle is (160 / sqrt 2) square.
    {"EighthTurn",
     {0.5f, 0.5f},
     1,
     1,
     45,
     {200 - 80 / std::sqrt(2.0f), 300 - 80 / std::sqrt(2.0f), 160 / std::sqrt(2.0f),
      160 / std::sqrt(2.0f)}},
    {"MirroredAboutItsCentre", {0.5f, 0.5f}, -1, 1, 0, {150, 270, 100, 60}},
    {"MirroredAboutItsCorner", {0, 0}, -1, 1, 0, {100, 300, 100, 60}},
    {"MirroredUpsideDownCorner", {0, 0}, 1, -1, 0, {200, 240, 100, 60}},
    // Clockwise: a quarter turn about the bottom-left corner swings the box below it.
    {"QuarterTurnAboutTheCorner", {0, 0}, 1, 1, 90, {200, 200, 60, 100}},
};

class BoundingBoxTest : public CoreTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBoxTest, IsTheBoxOfTheTurnedContent) {
  const BoxCase& c = GetParam();
  Sprite* s = Sprite::create("Box_100x60.png");
  EXPECT_EQ(s->getContentSize(), Size(100, 60));
  s->setAnchorPoint(c.anchor);
  s->setPosition(200, 300);
  s->setScale(c.scaleX, c.scaleY);
  s->setRotation(c.rotation);
  layer->addChild(s);
  // The looser tolerance leaves room for float rounding in the sines and square roots of the
  // turned cases.
  EXPECT_TRUE(near(s->boundingBox(), c.expected, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(All, BoundingBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(NodeTest, BoxesThatTouchMeetAndEdgesContain) {
  // The second box shares the edge x = 10 with the first, which counts as meeting; the third
  // starts 0.01 further right and does not. Points on the right and top edges are inside by the
  // same rule.
  Rect a(0, 0, 10, 10), b(10, 0, 10, 10), c(10.01f, 0, 5, 5);
  EXPECT_TRUE(a.intersectsRect(b));
  EXPECT_FALSE(a.intersectsRect(c));
  EXPECT_TRUE(a.containsPoint({10, 10}));
  EXPECT_FALSE(a.containsPoint({10.01f, 5}));
}

// --- Drawing order and draw items ------------------------------------------------------

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndNegativeZBeforeTheParent) {
  auto& rec = record();
  Sprite* parent = Sprite::create("Box_100x60.png");
  layer->addChild(parent);
  Sprite* late = Sprite::create("Frame_1.png");
  Sprite* early = Sprite::create("Frame_2.png");
  Sprite* below = Sprite::create("Frame_3.png");
  Sprite* top = Sprite::create("Box_40x40.png");
  // Added out of z order on purpose, and the two children with z 1 arrive as Frame_2 and then
  // Frame_1. Sorting must fix the first and keep the second.
  parent->addChild(top, 5);
  parent->addChild(early, 1);
  parent->addChild(late, 1);
  parent->addChild(below, -1);
  engine().advanceFrames(1);
  std::vector<std::string> drawn;
  // The log names no sprites, so each entry is matched by its image address. That works because
  // the five sprites use five different pictures.
  for (auto& e : rec.log.entries) {
    for (auto* s : {parent, late, early, below, top}) {
      if (&s->getTexture()->image() == e.item.image) drawn.push_back(s->getPictureName());
    }
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"Frame_3.png", "Box_100x60.png", "Frame_2.png",
                                             "Frame_1.png", "Box_40x40.png"}));
  // A new z-order makes the child the latest arrival among its equals.
  early->setLocalZOrder(1);
  // The z-order set was 1 again, the same value as before, yet the child moved behind its equal.
  // Index 0 is the child with z -1.
  const auto& order = parent->getChildren();
  EXPECT_EQ(order[1], late);
  EXPECT_EQ(order[2], early);
}

TEST_F(NodeTest, DrawItemsCarryTheContentToTargetTransformAndTheNodesOwnLooks) {
  auto& rec = record();
  Sprite* s = Sprite::create("Box_100x60.png");
  s->setPosition(200, 300);
  s->setOpacity(100);
  s->setColor({10, 20, 30});
  s->setBlendFunc(BlendFunc::Erase);
  Sprite* child = Sprite::create("Box_40x40.png");
  child->setPosition(0, 0);
  s->addChild(child);
  layer->addChild(s);
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 2u);
  // The parent's item comes first, since the child has the default z-order and so is drawn after
  // it.
  const DrawItem& item = rec.log.entries[0].item;
  EXPECT_EQ(item.image, &s->getTexture()->image());
  // The transform maps the content's corners to the canvas: the bottom left goes to (200 - 50, 300
  // - 30) and the top right to (250, 330).
  EXPECT_TRUE(near(item.transform.apply(Vec2{0, 0}), {150, 270}));
  EXPECT_TRUE(near(item.transform.apply(Vec2{100, 60}), {250, 330}));
  EXPECT_EQ(item.opacity, 100);
  EXPECT_EQ(item.color, (Color3B{10, 20, 30}));
  EXPECT_EQ(item.blend, BlendFunc::Erase);
  const DrawItem& childItem = rec.log.entries[1].item;
  EXPECT_EQ(childItem.opacity, 255) << "opacity does not cascade";
  EXPECT_EQ(childItem.color, (Color3B{255, 255, 255})) << "colour does not cascade";
  // Children are placed from the parent's bottom-left corner at (150, 270). The 40 x 40 child is
  // centred there, so its own corner lies 20 lower in both directions.
  EXPECT_TRUE(near(childItem.transform.apply(Vec2{0, 0}), {130, 250}));
}

TEST_F(NodeTest, HiddenSubtreesAndTransparentSpritesDrawNothing) {
  auto& rec = record();
  // Two ways to be unseen behave differently: an invisible node takes its children with it, while
  // an opacity of 0 removes just the sprite's own item and its child still draws.
  Sprite* hidden = Sprite::create("Box_100x60.png");
  hidden->addChild(Sprite::create("Box_40x40.png"));
  hidden->setVisible(false);
  Sprite* clear = Sprite::create("Box_100x60.png");
  clear->setOpacity(0);
  Sprite* kid = Sprite::create("Box_40x40.png");
  clear->addChild(kid);
  layer->addChild(hidden);
  layer->addChild(clear);
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 1u) << "only the child of the transparent sprite";
  EXPECT_EQ(rec.log.entries[0].item.image, &kid->getTexture()->image());
}

TEST_F(NodeTest, AFlippedSpriteDrawsMirroredInsideItsBox) {
  auto& rec = record();
  Sprite* s = Sprite::create("Box_100x60.png");
  s->setAnchorPoint({0, 0});
  s->setPosition(10, 20);
  s->setFlippedX(true);
  layer->addChild(s);
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 1u);
  const Affine& t = rec.log.entries[0].item.transform;
  // The left edge of the content is drawn at x = 110 and the right edge at x = 10. A flip mirrors
  // within the box, so unlike a negative scale about the corner it leaves the bounding box where
  // it was.
  EXPECT_TRUE(near(t.apply(Vec2{0, 0}), {110, 20}));
  EXPECT_TRUE(near(t.apply(Vec2{100, 0}), {10, 20}));
  EXPECT_TRUE(near(s->boundingBox(), Rect(10, 20, 100, 60)));
}

TEST_F(NodeTest, SpritesOfAFrameDrawThatRectangle) {
  auto& rec = record();
  Texture2D* t = engine().director().getTextureCache()->addImage("Box_100x60.png");
  Sprite* s = Sprite::createWithTexture(t, Rect(10, 5, 30, 20));
  EXPECT_EQ(s->getContentSize(), Size(30, 20));
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(t);
  batch->addChild(s);
  // Without a rectangle the sprite takes the whole texture. The batch node adds no item of its
  // own, which is why two entries are expected, both using the one image.
  batch->addChild(Sprite::createWithTexture(batch->getTexture()));
  layer->addChild(batch);
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 2u);
  const DrawItem& item = rec.log.entries[0].item;
  EXPECT_EQ(item.srcX, 10);
  EXPECT_EQ(item.srcY, 5);
  EXPECT_EQ(item.srcW, 30);
  EXPECT_EQ(item.srcH, 20);
  EXPECT_EQ(rec.log.entries[1].item.image, item.image);
}

// --- Tree and ownership -----------------------------------------------------------------

class Tracked : public Node {
 public:
  static Tracked* create(int& alive) { return autoreleased(new Tracked(alive)); }
  // Together with the constructor this keeps the caller's counter equal to the number of living
  // nodes, so a test can see when a node is really freed.
  ~Tracked() override { --alive_; }

 private:
  explicit Tracked(int& alive) : alive_(alive) { ++alive_; }
  int& alive_;
};

TEST_F(NodeTest, ARemovedNodeGoesWithItsSubtreeAtTheEndOfTheFrame) {
  int alive = 0;
  Tracked* parent = Tracked::create(alive);
  parent->addChild(Tracked::create(alive), 0, 42);
  parent->getChildByTag(42)->addChild(Tracked::create(alive));
  layer->addChild(parent);
  // Running a frame lets go of the references held for newly created nodes, so from here on the
  // tree alone keeps the three alive.
  engine().advanceFrames(1);
  EXPECT_EQ(alive, 3);
  // Removal takes the node out of the running scene at once, but it and its subtree live until the
  // frame ends, so code that is still using the pointer in this frame keeps working.
  parent->removeFromParent();
  EXPECT_EQ(alive, 3) << "still usable in the frame it was removed in";
  EXPECT_FALSE(parent->isRunning());
  engine().advanceFrames(1);
  EXPECT_EQ(alive, 0);
}

TEST_F(NodeTest, NodesNeverAddedAreFreedAtTheEndOfTheFrame) {
  int alive = 0;
  Tracked::create(alive);
  // An action running on a node outside the tree, and an action never given to a node, are also
  // dropped without a parent to own them.
  Sprite::create("Box_40x40.png")->runAction(MoveBy::create(1, {1, 1}));
  MoveTo::create(1, {0, 0});
  EXPECT_EQ(alive, 1);
  engine().advanceFrames(1);
  EXPECT_EQ(alive, 0);
}

TEST_F(NodeTest, TagsAndNamesFindChildren) {
  Node* a = addNode();
  a->setTag(7);
  a->setName("a");
  // The arguments after the node are its z-order and its tag, here 3 and 8.
  layer->addChild(Node::create(), 3, 8);
  EXPECT_EQ(layer->getChildByTag(7), a);
  EXPECT_EQ(layer->getChildByName("a"), a);
  EXPECT_EQ(layer->getChildByTag(8)->getLocalZOrder(), 3);
  EXPECT_EQ(layer->getChildByTag(9), nullptr);
  layer->removeChildByTag(7);
  EXPECT_EQ(layer->getChildByTag(7), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
  Node* a = addNode();
  Node* other = addNode();
  // The refused call changes nothing: the node stays with its first parent, and a log line is the
  // sign that something went wrong.
  other->addChild(a);
  EXPECT_EQ(a->getParent(), layer);
  EXPECT_TRUE(engine().logContains("already has a parent"));
}

TEST_F(NodeTest, DescriptionsNameTheClass) {
  // The text is the class name with its namespaces, so moving a class to another namespace changes
  // its description.
  EXPECT_EQ(layer->getDescription(), "zr::Layer");
  int alive = 0;
  EXPECT_EQ(Tracked::create(alive)->getDescription(),
            "zr::coretest::(anonymous namespace)::Tracked");
}

// --- Texture cache ----------------------------------------------------------------------

TEST_F(NodeTest, APictureIsReadOnceUntilTheCacheIsEmptied) {
  TextureCache* cache = engine().director().getTextureCache();
  Texture2D* first = cache->addImage("Box_100x60.png");
  EXPECT_EQ(cache->addImage("Box_100x60.png"), first);
  EXPECT_EQ(first->getContentSize(), Size(100, 60));
  EXPECT_EQ(first->image().at(0, 0), 0xFFFF0000u);
  // This sprite keeps the first texture alive after the cache lets go of it. Its address therefore
  // cannot be reused, and the comparison of the two pointers below means something.
  Sprite* keeper = Sprite::createWithTexture(first);
  layer->addChild(keeper);
  cache->removeAllTextures();
  EXPECT_EQ(cache->getTextureForKey("Box_100x60.png"), nullptr);
  Texture2D* again = cache->addImage("Box_100x60.png");
  EXPECT_NE(again, first);
  EXPECT_EQ(keeper->getTexture()->getContentSize(), Size(100, 60)) << "the sprite keeps its own";
}

TEST_F(NodeTest, SavedPicturesAreFoundInTheWritableFolder) {
  // An odd size that differs from the sizes checked for the shared test pictures, so a match shows
  // that this very file was read.
  Image img(7, 3, 0xFF112233);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(encodePng(img, true, bytes, nullptr));
  ASSERT_TRUE(
      writeFileAtomic(engine().writablePath("Saved.png"), bytes.data(), bytes.size(), nullptr));
  // The bare name is looked up and found in the writable folder; the next line gives the full path
  // and must reach the same file.
  EXPECT_EQ(Sprite::create("Saved.png")->getContentSize(), Size(7, 3));
  EXPECT_EQ(Sprite::create(engine().writablePath("Saved.png"))->getContentSize(), Size(7, 3));
}

TEST_F(NodeTest, SwappingThePictureTakesTheNewSize) {
  Sprite* s = Sprite::create("Box_100x60.png");
  s->setTexture("Box_40x40.png");
  EXPECT_EQ(s->getContentSize(), Size(40, 40));
  EXPECT_EQ(s->getPictureName(), "Box_40x40.png");
  // A sprite frame replaces the size just as a picture name does: 40 x 40 becomes 30 x 10.
  s->setSpriteFrame(SpriteFrame::create("Frame_2.png"));
  EXPECT_EQ(s->getContentSize(), Size(30, 10));
}

// A harness of its own that allows missing pictures and counts them.
TEST(TextureCacheTest, AMissingOrBrokenPictureGetsAPlaceholderAndOneLogLinePerFile) {
  // Declared outside the inner block because the harness's call-back writes to it, and because it
  // is read once the harness is gone.
  std::vector<std::string> reported;
  std::string folder = pictureFolder();
  std::string broken = folder + "/Broken.png";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // harness tries to load it.
  std::ofstream(broken) << "not a png";
  {
    HarnessOptions o;
    o.assetDir = folder;
    o.draw = false;
    o.onMissingPicture = [&](const std::string& f, const std::string&) { reported.push_back(f); };
    Harness h(o);
    Sprite* a = Sprite::create("Nowhere.png");
    Sprite* b = Sprite::create("Nowhere.png");
    Sprite* c = Sprite::create("Broken.png");
    EXPECT_TRUE(a->getTexture()->isPlaceholder());
    // The second sprite gets the placeholder from the cache, so the missing file is not reported
    // again for it.
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_TRUE(c->getTexture()->isPlaceholder());
    EXPECT_GT(a->getContentSize().width, 0) << "a visible placeholder";
    EXPECT_EQ(h.logCount("\"Nowhere.png\""), 1);
    EXPECT_EQ(h.logCount("\"Broken.png\""), 1);
    // With the cache empty the next request looks for the file afresh. It is reported a third time
    // in all, after Nowhere and Broken, but the log still holds one line for it.
    h.director().getTextureCache()->removeAllTextures();
    Sprite::create("Nowhere.png");
    EXPECT_EQ(h.logCount("\"Nowhere.png\""), 1) << "once per file";
    EXPECT_EQ(h.missingPictures(),
              (std::vector<std::string>{"Nowhere.png", "Broken.png", "Nowhere.png"}));
  }
  EXPECT_EQ(reported.size(), 3u);
  // The picture folder is used by other tests too, so the broken file must not stay there.
  std::filesystem::remove(broken);
}

}  // namespace
}  // namespace zr::coretest
