// The director: running and replacing scenes, transitions, pausing, the frame phases
// and the main queue.
#include <string>
#include <vector>

#include "engine/base/main_queue.h"
#include "engine/render/pixman_renderer.h"
#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

// A screen: a layer with touch and back key on that notes what reaches it, a one-shot
// and the moment it was freed.
class Screen : public Layer {
 public:
  // The screen keeps log by reference and freed as a raw pointer, so both must outlive it. The
  // pointer stored in out does not keep the screen alive and is good only until its scene is
  // freed.
  static Scene* scene(const std::string& name, std::vector<std::string>& log, bool* freed = nullptr,
                      Screen** out = nullptr) {
    Scene* s = Scene::create();
    auto* screen = autoreleased(new Screen(name, log, freed));
    screen->setTouchEnabled(true);
    screen->setKeypadEnabled(true);
    s->addChild(screen);
    if (out) *out = screen;
    return s;
  }
  ~Screen() override {
    if (freed_) *freed_ = true;
  }
  void onTouchesBegan(const TouchList&) override { log_.push_back(name_ + " touch"); }
  void onKeyBackClicked() override { log_.push_back(name_ + " back"); }
  void onExit() override {
    log_.push_back(name_ + " exit");
    Layer::onExit();
  }
  // Logs the frame index along with the name, so a test can pin the exact frame in which the
  // one-shot fired.
  void Ready() {
    log_.push_back(name_ + " ready " + std::to_string(Director::getInstance()->getFrameIndex()));
  }

 private:
  Screen(std::string name, std::vector<std::string>& log, bool* freed)
      : name_(std::move(name)), log_(log), freed_(freed) {}
  std::string name_;
  std::vector<std::string>& log_;
  bool* freed_;
};

class DirectorTest : public CoreTest {
 protected:
  std::vector<std::string> log;  // outlives the scenes that write to it
};

TEST_F(DirectorTest, ReplacingASceneFreesTheOldOneAndStartsTheNew) {
  bool firstFreed = false;
  Screen* first = nullptr;
  engine().runScene(Screen::scene("A", log, &firstFreed, &first));
  // The name recorded is that of the Screen layer; the scene holding it is a plain Scene.
  EXPECT_EQ(engine().scenesStarted().back(), "zr::coretest::(anonymous namespace)::Screen");
  // This would fire 30 frames on, but the scene is replaced in the second frame. The log expected
  // below has no "A ready", which shows that the timer dies with its scene.
  first->scheduleOnce(&Screen::Ready, 0.5f);
  engine().advanceFrames(1);
  Screen* second = nullptr;
  // Asked for inside a frame, the switch comes at the end of that frame.
  first->runAction(CallFunc::create([&] {
    engine().director().replaceScene(Screen::scene("B", log, nullptr, &second));
    log.push_back(engine().runningScene()->getChildren().front() == first ? "still A"
                                                                          : "B already");
  }));
  // The callback runs in this frame and still finds A running. By the time the call returns, A has
  // been freed, so first must not be used again.
  engine().advanceFrames(1);
  EXPECT_TRUE(firstFreed);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(engine().runningScene(), second->getParent());
  second->scheduleOnce(&Screen::Ready, 0.5f);
  engine().advance(1);
  // B's one-shot is scheduled after frame 2, and 0.5 s at 60 frames a second is 30 frames, hence
  // 32.
  EXPECT_EQ(log, (std::vector<std::string>{"still A", "A exit", "B ready 32"}));
}

// Starts each test one frame in, with a one-second transition from Out to In just begun. At 60
// frames a second the transition ends with the 60th frame a test advances.
class TransitionTest : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    engine().runScene(Screen::scene("Out", log, &outFreed, &out));
    engine().advanceFrames(1);
    in = nullptr;
    Scene* incoming = Screen::scene("In", log, &inFreed, &in);
    // In is not running yet at this point. The tests expect "In ready 31": one frame already run
    // plus 30 for the half second, so the delay counts from the scene's entry.
    in->scheduleOnce(&Screen::Ready, 0.5f);  // scheduled at set-up, before the transition
    transition = TransitionScene::create(1.0f, incoming);
    engine().runScene(transition);
  }
  bool outFreed = false, inFreed = false;
  Screen* out = nullptr;
  Screen* in = nullptr;
  TransitionScene* transition = nullptr;
};

TEST_F(TransitionTest, TheIncomingSceneEntersAtTheStartAndItsOneShotsCountFromThere) {
  EXPECT_TRUE(engine().director().isInTransition());
  EXPECT_TRUE(in->isRunning());
  EXPECT_TRUE(out->isRunning()) << "the outgoing scene runs on until the end";
  EXPECT_EQ(transition->getOutScene(), out->getParent());
  engine().advance(0.5);
  EXPECT_EQ(log, std::vector<std::string>{"In ready 31"});
}

TEST_F(TransitionTest, NoTouchOrBackKeyIsDeliveredWhileItRuns) {
  engine().tap({10, 10});
  engine().backKey();
  // Fifty of the 60 frames: far enough for the one-shot to have fired, yet with the transition
  // still running for the second tap.
  engine().advanceFrames(50);
  engine().tap({10, 10});
  EXPECT_EQ(log, std::vector<std::string>{"In ready 31"});
  engine().advance(1);
  engine().tap({10, 10});
  engine().backKey();
  // Only the last two entries are checked, because "Out exit" was logged in between when the
  // transition ended.
  EXPECT_EQ(log.back(), "In back");
  EXPECT_EQ(log[log.size() - 2], "In touch");
}

TEST_F(TransitionTest, AtTheEndTheOutgoingSceneIsFreedAndTheIncomingRuns) {
  // One frame short of the end: Out must still be alive, and the next single frame must both end
  // the transition and free it.
  engine().advanceFrames(59);
  EXPECT_FALSE(outFreed);
  EXPECT_TRUE(engine().director().isInTransition());
  EXPECT_EQ(log, std::vector<std::string>{"In ready 31"});
  engine().advanceFrames(1);
  // There is no "In exit" here: the incoming scene passes from the transition to the director
  // without leaving the stage.
  EXPECT_EQ(log, (std::vector<std::string>{"In ready 31", "Out exit"}));
  EXPECT_TRUE(outFreed) << "freed in the frame the transition ends";
  EXPECT_FALSE(inFreed);
  EXPECT_EQ(engine().runningScene(), in->getParent());
  EXPECT_FALSE(engine().director().isInTransition());
  EXPECT_TRUE(in->getParent()->isVisible());
}

TEST_F(TransitionTest, BothScenesAreDrawnOutgoingFirstThenTheTransitionsOwnChildren) {
  auto& rec = record();
  Sprite* a = Sprite::create("Box_100x60.png");
  out->addChild(a);
  Sprite* b = Sprite::create("Box_40x40.png");
  in->addChild(b);
  Sprite* mask = Sprite::create("Red_10x10.png");
  // Three different pictures are used so that the image address alone tells which sprite an entry
  // came from.
  transition->addChild(mask, 2);
  engine().advanceFrames(1);
  ASSERT_EQ(rec.log.entries.size(), 3u);
  EXPECT_EQ(rec.log.entries[0].item.image, &a->getTexture()->image());
  EXPECT_EQ(rec.log.entries[1].item.image, &b->getTexture()->image());
  EXPECT_EQ(rec.log.entries[2].item.image, &mask->getTexture()->image());
  // Without this the three entries of the previous frame would be counted again below.
  rec.log.clear();
  transition->hideOutShowIn();
  engine().advanceFrames(1);
  // With the outgoing scene hidden, its sprite drops out and two of the three draws remain.
  EXPECT_EQ(rec.log.entries.size(), 2u);
}

TEST_F(TransitionTest, FinishingEarlySwitchesAtTheEndOfThatFrame) {
  transition->runAction(Sequence::create(
      DelayTime::create(0.25f), CallFunc::create([this] { transition->finish(); }), nullptr));
  // The delay of 0.25 s is 15 frames, so finish() is called in the last of these, 45 frames before
  // the transition would end by itself.
  engine().advanceFrames(15);
  EXPECT_TRUE(outFreed);
  EXPECT_EQ(engine().runningScene(), in->getParent());
}

TEST_F(DirectorTest, PauseStopsTheFrameLoopAndResumeRestartsIt) {
  auto& rec = record();
  layer->addChild(Sprite::create("Box_40x40.png"));
  Node* n = addNode();
  // 60 units in one second is one unit a frame, so the position doubles as a count of the frames
  // that moved the node.
  n->runAction(MoveBy::create(1, {60, 0}));
  engine().advanceFrames(10);
  rec.log.clear();
  engine().director().pause();
  engine().advanceFrames(30);
  // Had the 30 paused frames counted, the node would stand at 40.
  EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
  EXPECT_TRUE(rec.log.entries.empty()) << "nothing is drawn while paused";
  EXPECT_EQ(engine().frameCount(), 10u);
  engine().director().resume();
  engine().advanceFrames(10);
  // Ten more frames give 20, so the paused time is not made up for after resuming.
  EXPECT_NEAR(n->getPositionX(), 20, 1e-3);
  EXPECT_FALSE(rec.log.entries.empty());
}

TEST_F(DirectorTest, TheFrameIntervalIsKeptForTheHost) {
  Director& d = engine().director();
  EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 60);
  d.setAnimationInterval(1.0 / 30);
  EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 30);
  // A zero interval is ignored and the last valid one, 1/30, stays in force.
  d.setAnimationInterval(0);
  EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 30);
}

TEST_F(DirectorTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
  std::vector<std::string> order;
  Node* n = addNode();
  n->runAction(RepeatForever::create(CallFunc::create([&] { order.push_back("action"); })));
  // Posted after the action was started, yet expected to run before it, so the order comes from
  // the frame's phases and not from the order of these calls.
  mainQueue().post([&] { order.push_back("posted"); });
  engine().advanceFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "action"}));
}

TEST_F(DirectorTest, TheRunningSceneIsDrawnIntoTheFrame) {
  Sprite* red = Sprite::create("Red_10x10.png");
  // With the anchor at the corner the sprite covers x 20 to 30 and y 30 to 40, so (25, 35) lies
  // inside it and (35, 35) five units beyond its edge.
  red->setAnchorPoint({0, 0});
  red->setPosition(20, 30);
  layer->addChild(red);
  PixmanRenderer renderer;
  engine().director().setRenderer(&renderer);
  engine().advanceFrames(1);
  EXPECT_EQ(engine().pixelAt(25, 35), 0xFFFF0000u);
  EXPECT_EQ(engine().pixelAt(35, 35), 0xFF000000u) << "the frame is cleared to black";
  std::string path = engine().writablePath("frame.png");
  EXPECT_TRUE(engine().saveFrame(path));
  EXPECT_EQ(engine().filesWritten(), std::vector<std::string>{path});
  // The renderer is a local that the director was given by address, so it is detached before it
  // goes out of scope. The checks above are EXPECTs, which let the test reach this line even when
  // one fails.
  engine().director().setRenderer(nullptr);
}

TEST_F(DirectorTest, AStillFrameKeepsItsVersionAndReportsNoChangedRows) {
  Sprite* red = Sprite::create("Red_10x10.png");
  red->setAnchorPoint({0, 0});
  red->setPosition(20, 30);
  layer->addChild(red);
  PixmanRenderer renderer;
  Director& d = engine().director();
  d.setRenderer(&renderer);
  ASSERT_TRUE(d.drawFrame());
  RowRange first = d.takeChangedRows();
  EXPECT_EQ(first.y0, 0);
  EXPECT_EQ(first.y1, 1024) << "the first frame is drawn whole";
  EXPECT_TRUE(d.takeChangedRows().empty()) << "taken";
  const uint64_t version = d.getFrame().version;
  ASSERT_TRUE(d.drawFrame());
  EXPECT_TRUE(d.takeChangedRows().empty());
  EXPECT_EQ(d.getFrame().version, version) << "nothing moved";
  // Two frames, each moving the picture: their rows are joined until taken. Design y
  // 30..40 then 300..310 then 600..610 are rows 984..994, 714..724 and 414..424.
  red->setPosition(20, 300);
  ASSERT_TRUE(d.drawFrame());
  red->setPosition(20, 600);
  ASSERT_TRUE(d.drawFrame());
  RowRange rows = d.takeChangedRows();
  EXPECT_GT(d.getFrame().version, version);
  EXPECT_LE(rows.y0, 414);
  EXPECT_GE(rows.y1, 994);
  EXPECT_LT(rows.y1 - rows.y0, 1024) << "not the whole frame";
  d.setRenderer(nullptr);
}

}  // namespace
}  // namespace zr::coretest
