// Touch and back-key delivery: layers observe every touch no menu takes; menus take and
// swallow touches that begin on an enabled visible item and activate it on the end.
#include <string>
#include <thread>
#include <vector>

#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

// A layer that writes down what it receives: "began 0 (x,y)".
class Listener : public Layer {
 public:
  // The log is held by reference, so the vector must outlive the listener. Touch is switched on
  // here, before the layer joins a scene; a test that wants a deaf layer has to switch it off
  // again.
  static Listener* create(std::vector<std::string>& log, const std::string& name) {
    auto* l = autoreleased(new Listener(log, name));
    l->setTouchEnabled(true);
    return l;
  }
  void onTouchesBegan(const TouchList& t) override { note("began", t); }
  void onTouchesMoved(const TouchList& t) override { note("moved", t); }
  void onTouchesEnded(const TouchList& t) override { note("ended", t); }
  void onTouchesCancelled(const TouchList& t) override { note("cancelled", t); }
  void onKeyBackClicked() override { log_.push_back(name_ + " back"); }

  // The points of the last touch noted, in the layer's own space, view space and design space.
  // Each touch of each phase overwrites them; the back key leaves them alone.
  Vec2 lastLocal, lastView, lastDesign;

 private:
  Listener(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  // Adds one line to the log for each touch in the list, so a list of two touches gives two
  // entries. %g prints whole floats without decimals, 384.0f as "384", which lets the tests
  // compare entries as exact strings.
  void note(const char* what, const TouchList& touches) {
    for (Touch* t : touches) {
      lastDesign = t->getLocation();
      lastView = t->getLocationInView();
      lastLocal = convertTouchToNodeSpace(t);
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s %s %d (%g,%g)", name_.c_str(), what, t->getId(),
                    static_cast<double>(lastDesign.x), static_cast<double>(lastDesign.y));
      log_.push_back(buf);
    }
  }
  std::vector<std::string>& log_;
  std::string name_;
};

class TouchTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The base set-up has to come first, since the listener is added to the layer it leaves. L
    // therefore enters the scene before anything a test adds, and its entries lead in the expected
    // logs.
    listener = Listener::create(events, "L");
    layer->addChild(listener);
  }
  // A menu at (100, 200) with one 80 x 40 item centred on its origin, tag 5.
  MenuItemImage* addMenuItem(Node* parent = nullptr) {
    // The callback records the item's tag, so `activated` shows both which item fired and how
    // often. The item stays at the menu's origin and so covers x 60 to 140 and y 180 to 220 on the
    // screen.
    item = MenuItemImage::create("Button_Normal.png", "Button_Pressed.png",
                                 [this](MenuItem* i) { activated.push_back(i->getTag()); });
    item->setTag(5);
    menu = Menu::create(item, nullptr);
    menu->setPosition(100, 200);
    (parent ? parent : layer)->addChild(menu);
    return item;
  }

  std::vector<std::string> events;
  std::vector<int> activated;
  // Plain pointers into the node tree. `menu` and `item` are null until addMenuItem runs, and a
  // second call would point them at the newer pair.
  Listener* listener = nullptr;
  Menu* menu = nullptr;
  MenuItemImage* item = nullptr;
};

TEST_F(TouchTest, LayersReceiveEveryPhaseWithDesignViewAndNodePoints) {
  Layer* face = Listener::create(events, "F");
  // Scaling about mid-height 512 moves the layer's bottom edge up to 512 - 0.8 * 512 = 102.4, and
  // the shift by -50 leaves it at 52.4. The local point checked below is worked out from that
  // edge.
  face->setScaleY(0.8f);
  face->setPosition(0, -50);
  layer->addChild(face);
  engine().touchDown({384, 462});
  engine().touchMove({100, 100});
  engine().touchUp({110, 90});
  EXPECT_EQ(events, (std::vector<std::string>{"L began 0 (384,462)", "F began 0 (384,462)",
                                              "L moved 0 (100,100)", "F moved 0 (100,100)",
                                              "L ended 0 (110,90)", "F ended 0 (110,90)"}));
  auto* f = static_cast<Listener*>(face);
  // The end of the touch was noted last, so its point (110, 90) is the one kept. View space counts
  // y from the top, which gives 1024 - 90 = 934.
  EXPECT_TRUE(near(f->lastView, {110, 1024 - 90}));
  // Undoing the shift and the squeeze gives y (90 - 52.4) / 0.8 = 47 in the layer's own space,
  // while x is unchanged.
  EXPECT_TRUE(near(f->lastLocal, {110, (90 - 52.4f) / 0.8f}));
  EXPECT_TRUE(near(engine().director().convertToGL(f->lastView), {110, 90}));
}

TEST_F(TouchTest, SeveralFingersAreTheirOwnTouches) {
  engine().touchDown({10, 10}, 0);
  engine().touchDown({20, 20}, 1);
  // Only the finger that moved is reported: finger 0 is still down here, yet gets no entry.
  // Lifting it next does not end finger 1, which later gets its own cancel.
  engine().touchMove({30, 30}, 1);
  engine().touchUp({15, 15}, 0);
  engine().touchCancel({30, 30}, 1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"L began 0 (10,10)", "L began 1 (20,20)", "L moved 1 (30,30)",
                                      "L ended 0 (15,15)", "L cancelled 1 (30,30)"}));
}

TEST_F(TouchTest, LayersWithTouchOffGetNothingAndOthersStillDo) {
  Listener* off = Listener::create(events, "Off");
  // Listener::create has already switched touch on, so this is what makes the layer deaf. L must
  // still get the tap, which is a begin and an end with no move between.
  off->setTouchEnabled(false);
  layer->addChild(off);
  engine().tap({5, 5});
  EXPECT_EQ(events, (std::vector<std::string>{"L began 0 (5,5)", "L ended 0 (5,5)"}));
}

TEST_F(TouchTest, LayersGetTouchesInTheOrderTheyEnteredTheScene) {
  Listener* second = Listener::create(events, "Second");
  Listener* third = Listener::create(events, "Third");
  // Third goes in before Second, so entry order puts it ahead. Asking the topmost layer first
  // would put Second, at z 10, ahead of it.
  layer->addChild(third, -5);  // z-order plays no part
  layer->addChild(second, 10);
  engine().touchDown({1, 1});
  EXPECT_EQ(events, (std::vector<std::string>{"L began 0 (1,1)", "Third began 0 (1,1)",
                                              "Second began 0 (1,1)"}));
}

TEST_F(TouchTest, ATouchOnAnEnabledItemIsSwallowedAndActivatesOnTheEnd) {
  addMenuItem();
  EXPECT_TRUE(near(item->boundingBox(), Rect(-40, -20, 80, 40)));
  // This is (20, 10) from the item's centre, inside its half size of 40 by 20. The press swaps the
  // pictures at once, but activation waits for the end.
  engine().touchDown({120, 210});
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  EXPECT_TRUE(activated.empty());
  // Still inside the item, at (25, 5) from its centre, so the move must not undo the press.
  engine().touchMove({125, 205});
  engine().touchUp({125, 205});
  EXPECT_EQ(activated, std::vector<int>{5});
  EXPECT_TRUE(events.empty()) << "no layer sees a swallowed touch";
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(TouchTest, ACancelledTouchActivatesNothing) {
  addMenuItem();
  engine().touchDown({100, 200});
  // The cancel lands on the item's centre, where an end would activate it. The item is released
  // all the same, and the layers do not see the cancel either.
  engine().touchCancel({100, 200});
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(item->isSelected());
}

TEST_F(TouchTest, MovingOffTheItemBeforeTheEndActivatesNothing) {
  addMenuItem();
  engine().touchDown({100, 200});
  engine().touchMove({300, 300});
  EXPECT_FALSE(item->isSelected());
  engine().touchUp({300, 300});
  EXPECT_TRUE(activated.empty());
  EXPECT_TRUE(events.empty()) << "the menu keeps the touch it took";
  engine().touchDown({100, 200});
  // With no move, the item is still selected when the finger lifts, so the menu has to test the
  // point of the end itself and not rely on the selected state.
  engine().touchUp({300, 300});  // lifted elsewhere without a move in between
  EXPECT_TRUE(activated.empty());
}

struct PassCase {
  const char* name;
  // Spoils one condition for taking a touch, after the menu is in the scene and before the tap.
  // The lambdas in the table capture nothing, which is what lets them convert to this plain
  // function pointer.
  void (*prepare)(Layer* root, Menu* menu, MenuItem* item);
};

// HiddenAncestor leaves the menu's own visible flag set, so the menu must look up its chain of
// parents. TouchBesideTheItem moves the item to x 460 to 540, well away from the tap at (100,
// 200).
const PassCase kPassCases[] = {
    {"DisabledItem", [](Layer*, Menu*, MenuItem* i) { i->setEnabled(false); }},
    {"HiddenItem", [](Layer*, Menu*, MenuItem* i) { i->setVisible(false); }},
    {"HiddenMenu", [](Layer*, Menu* m, MenuItem*) { m->setVisible(false); }},
    {"DisabledMenu", [](Layer*, Menu* m, MenuItem*) { m->setEnabled(false); }},
    {"HiddenAncestor", [](Layer* root, Menu*, MenuItem*) { root->setVisible(false); }},
    {"TouchBesideTheItem", [](Layer*, Menu* m, MenuItem*) { m->setPosition(500, 500); }},
};

class MenuPassTest : public TouchTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(MenuPassTest, LayersGetTheTouch) {
  // The menu gets a holder of its own so that HiddenAncestor can hide it without hiding L, which
  // sits directly under `layer` and has to receive the touch.
  Layer* holder = Layer::create();
  layer->addChild(holder);
  addMenuItem(holder);
  GetParam().prepare(holder, menu, item);
  engine().tap({100, 200});
  EXPECT_TRUE(activated.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"L began 0 (100,200)", "L ended 0 (100,200)"}));
}

INSTANTIATE_TEST_SUITE_P(All, MenuPassTest, ::testing::ValuesIn(kPassCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(TouchTest, AnItemAtOpacityZeroStillTakesTheTouch) {
  addMenuItem();
  // Opacity is passed on to both pictures but plays no part in the hit test; visibility is what
  // decides there, as the HiddenItem case shows.
  item->setOpacity(0);
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 0) << "the images are the item's picture";
  EXPECT_EQ(item->getSelectedImage()->getOpacity(), 0);
  engine().tap({100, 200});
  EXPECT_EQ(activated, std::vector<int>{5});
  item->setOpacity(150);
  item->setNormalImage("Box_40x40.png");
  EXPECT_EQ(item->getNormalImage()->getOpacity(), 150) << "a new picture takes the item's look";
}

TEST_F(TouchTest, ItemsAreTestedByTheirBoxInTheMenusSpace) {
  addMenuItem();
  item->setScale(2);
  item->setPosition(50, 0);
  // Box in the menu's space: x 50 - 80 .. 50 + 80, y -40 .. 40; the menu is at (100, 200).
  engine().tap({100 + 50 + 79, 200 + 39});
  EXPECT_EQ(activated, std::vector<int>{5});
  // One unit past the right edge: 131 in the menu's space against an edge at 130. The tap goes to
  // L, and its begin and end are the two events counted below; the first tap left none.
  engine().tap({100 + 50 + 81, 200});
  EXPECT_EQ(activated, std::vector<int>{5});
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TouchTest, TheMenuDrawnOnTopIsAskedFirst) {
  auto* low =
      MenuItemImage::create("Button_Normal.png", "", [this](MenuItem*) { activated.push_back(1); });
  auto* high =
      MenuItemImage::create("Button_Normal.png", "", [this](MenuItem*) { activated.push_back(2); });
  Menu* lowMenu = Menu::create(low, nullptr);
  Menu* highMenu = Menu::create(high, nullptr);
  // The higher menu is added first, so neither the later addition nor the order of creation can
  // explain its win. Both items lie under the tap, and just one of them may fire.
  layer->addChild(highMenu, 10);
  layer->addChild(lowMenu, 1);
  engine().tap({0, 0});
  EXPECT_EQ(activated, std::vector<int>{2});
}

TEST_F(TouchTest, ItemsAlignInARowWithPadding) {
  auto* a = MenuItemImage::create("Button_Normal.png", "");  // 80 wide
  auto* b = MenuItemImage::create("Box_40x40.png", "");      // 40 wide
  Menu* m = Menu::create(a, b, nullptr);
  m->setPosition(384, 200);
  layer->addChild(m);
  // The row runs from -360 to 360. The first item's centre is half its width in from the left,
  // -360 + 40 = -320, and the second's is 360 - 20 = 340.
  m->alignItemsHorizontallyWithPadding(600);
  // Row width 80 + 600 + 40 = 720, centred on the menu's origin.
  EXPECT_TRUE(near(a->getPosition(), {-360 + 40, 0}));
  EXPECT_TRUE(near(b->getPosition(), {360 - 20, 0}));
  // (20, 20) is the centre of the 40 x 40 item counted from its lower left corner, so it must land
  // on the item's position plus the menu's: 384 + 340 = 724.
  EXPECT_TRUE(near(b->convertToWorldSpace({20, 20}), {384 + 340, 200}));
}

TEST_F(TouchTest, TheCallBackMaySwapTheItemsPictures) {
  item = MenuItemImage::create("Button_Normal.png", "Button_Pressed.png", [](MenuItem* i) {
    // The pictures are replaced while the menu is still handling the touch that pressed them, so
    // the menu must not rely on the old pictures once the callback has run. The item's size then
    // follows the new picture, from 80 x 40 to 40 x 40.
    static_cast<MenuItemImage*>(i)->setNormalImage("Box_40x40.png");
    static_cast<MenuItemImage*>(i)->setSelectedImage("Box_40x40.png");
  });
  layer->addChild(Menu::create(item, nullptr));
  engine().tap({0, 0});
  EXPECT_EQ(item->getContentSize(), Size(40, 40));
  EXPECT_EQ(static_cast<Sprite*>(item->getNormalImage())->getPictureName(), "Box_40x40.png");
}

TEST_F(TouchTest, TheBackKeyGoesToLayersWithBackKeyDeliveryOn) {
  Listener* second = Listener::create(events, "Second");
  layer->addChild(second);
  // Both layers have touch on, yet neither hears the key: back-key delivery is a separate switch
  // and starts off.
  engine().backKey();
  EXPECT_TRUE(events.empty());
  // Second is switched on before L, but L is still told first, so the order of switching on does
  // not count.
  second->setKeypadEnabled(true);
  listener->setKeypadEnabled(true);
  engine().backKey();
  EXPECT_EQ(events, (std::vector<std::string>{"L back", "Second back"}));
}

TEST_F(TouchTest, AStretchedWindowMapsPixelsToDesignPoints) {
  Director& d = engine().director();
  // The window is twice as wide as the 768 x 1024 design and just as tall, so x is halved and y is
  // only flipped, since window pixels count from the top.
  d.setFrameSize(1536, 1024);
  EXPECT_TRUE(near(d.windowToDesign({1536, 0}), {768, 1024}));
  EXPECT_TRUE(near(d.windowToDesign({768, 512}), {384, 512}));
  // The queue takes window pixels: 300 becomes 150, and 1024, the bottom edge, becomes 0. The
  // touch is delivered by the frame that follows.
  d.queueTouch(TouchPhase::Began, 0, {300, 1024});
  engine().advanceFrames(1);
  EXPECT_EQ(events, std::vector<std::string>{"L began 0 (150,0)"});
}

TEST_F(TouchTest, TouchesQueuedFromAnotherThreadArriveInOrder) {
  std::thread host([this] {
    for (int i = 0; i < 50; ++i) {
      engine().director().queueTouch(TouchPhase::Began, i, {float(i), 1024});
      engine().director().queueTouch(TouchPhase::Ended, i, {float(i), 1024});
    }
  });
  // These frames run while the other thread may still be queueing, so touches can arrive spread
  // over several of them. The frame after the join picks up whatever was queued too late for this
  // loop.
  for (int frame = 0; frame < 20; ++frame) engine().advanceFrames(1);
  host.join();
  engine().advanceFrames(1);
  // An assert, because front() and back() on an empty vector would be undefined. 50 begins and 50
  // ends make 100.
  ASSERT_EQ(events.size(), 100u);
  EXPECT_EQ(events.front(), "L began 0 (0,0)");
  EXPECT_EQ(events.back(), "L ended 49 (49,0)");
}

}  // namespace
}  // namespace zr::coretest
