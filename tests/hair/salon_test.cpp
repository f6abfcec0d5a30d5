// The salon scene's touch rules: the panel's stages and arrows, picking tools, the move
// filter, sounds and voices, the hint, the face timer and the back key.
#include "engine/base/random.h"
#include "engine/core/menu.h"
#include "engine/core/sprite_batch_node.h"
#include "engine/particles/particle_system.h"
#include "menus/setting_panel.h"
#include "shell/game_state.h"
#include "tests/hair/hair_test.h"

namespace {

using hair::Side;
using hair::Tool;

// Each test starts on a freshly opened salon at stage 1, with the shampoo active. The helpers send
// real taps and drags, so a test must first page to the stage that shows the tool it picks.
class SalonTest : public HairTest {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use salon(),
    // panel() and model() without checking for null.
    ASSERT_NE(open(), nullptr);
  }
  // A point on the left front hair (front strand 0, halfway along).
  zr::Vec2 onHair() const { return onStrand(Side::Front, 0); }
  void pickTool(int k) { tapLayer(toolPlace(k)); }
  void pickBottle(int b) { tapLayer(hair::bottlePlace(b)); }
  // A drag of `moves` accepted moves over the left front hair, finger kept down.
  void rub(int moves) { stroke(rubAround(onHair(), moves), false); }
  // Gives the loop flag of the first recorded play of the file; later plays are not looked at. A
  // file that never played adds a failure of its own, so EXPECT_FALSE(looped(...)) cannot pass
  // just because the sound was missing.
  bool looped(const std::string& file) {
    for (const auto& call : engine().audio().calls())
      if (call.kind == zr::AudioEvent::Kind::PlayEffect && call.file == file) return call.loop;
    ADD_FAILURE() << file << " never played";
    return false;
  }
  bool settingsShown() { return settingHairSalon->menu()->isVisible(); }
};

TEST_F(SalonTest, FrontStrandsAreOrderedFromTheTopLeftAboveTheFaceAndBelowThePanel) {
  // Draw order falls with distance from this point: a root 100.5 units away gives 1800 - 100.5 =
  // 1699.5, cut to z 1699. Each front strand must still land strictly between the face and the
  // panel.
  const zr::Vec2 from{283, 1003};
  int nearest = 0;
  float best = 1e9f;
  for (int i = 0; i < model().count(Side::Front); ++i) {
    const hair::Strand& s = model().strand(Side::Front, i);
    const float d = std::hypot(s.root.x - from.x, s.root.y - from.y);
    if (d < best) best = d, nearest = i;
    EXPECT_EQ(s.z, static_cast<int>(1800 - d)) << i;
    EXPECT_GT(s.z, hair::kFaceZ);
    EXPECT_LT(s.z, hair::kPanelZ);
    EXPECT_EQ(salon()->view().strandSprite(Side::Front, i)->getLocalZOrder(), s.z);
  }
  // The strand nearest the reference point has the highest z. Equal values are allowed, because
  // dropping the fraction can give two strands at slightly different distances the same z.
  for (int i = 0; i < model().count(Side::Front); ++i)
    EXPECT_LE(model().strand(Side::Front, i).z, model().strand(Side::Front, nearest).z);
  for (int i = 0; i < model().count(Side::Back); ++i)
    EXPECT_EQ(salon()->view().strandSprite(Side::Back, i)->getLocalZOrder(), 0);
}

TEST_F(SalonTest, ArrowsPageThroughSixStagesMakingEachFirstItemActive) {
  EXPECT_TRUE(panel().leftArrow()->isVisible());
  EXPECT_TRUE(panel().rightArrow()->isVisible());
  pressLeft();  // inert at stage 1
  EXPECT_EQ(salon()->toolStage(), 1);
  EXPECT_EQ(heard("Other button.mp3"), 0);
  struct Stage {
    Tool active;
    std::vector<int> tools;
    int firstBottle;
  };
  // One row per stage: the active tool, the panel tools shown, and the first of six bottles shown,
  // where 0 means the stage has no bottles.
  const Stage stages[] = {{Tool::Shampoo, {1, 2, 3}, 0},   {Tool::Grower, {4, 5, 6}, 0},
                          {Tool::Scissors, {7, 8, 12}, 0}, {Tool::Straightener, {9, 10, 11}, 0},
                          {Tool::Colour, {}, 1},           {Tool::Colour, {}, 7}};
  for (int stage = 1; stage <= 6; ++stage) {
    // The first pass checks the stage as opened, without a press. The loop therefore presses right
    // five times, which is the button sound count expected after it; the left press at stage 1
    // added none.
    if (stage > 1) pressRight();
    ASSERT_EQ(salon()->toolStage(), stage);
    const Stage& want = stages[stage - 1];
    EXPECT_EQ(salon()->activeTool(), want.active) << stage;
    for (int k = 1; k <= hair::kPanelToolCount; ++k) {
      const bool shown = std::count(want.tools.begin(), want.tools.end(), k) > 0;
      EXPECT_EQ(panel().tool(k)->isVisible(), shown) << stage << " tool " << k;
    }
    for (int b = 1; b <= hair::kBottleCount; ++b) {
      // With firstBottle 7, bottles 7 to 12 are shown and 1 to 6 hidden. With 0 the first term is
      // false, so every bottle and cap must be hidden.
      const bool shown = want.firstBottle && b >= want.firstBottle && b < want.firstBottle + 6;
      EXPECT_EQ(panel().bottle(b)->isVisible(), shown) << stage << " bottle " << b;
      EXPECT_EQ(panel().cap(b)->isVisible(), shown) << stage << " cap " << b;
    }
    if (want.firstBottle) {
      // Bottles count from 1 but the colour table from 0. Entering a colour stage selects its
      // first bottle's colour without a tap.
      EXPECT_EQ(model().hairColour, hair::kBottleColours[want.firstBottle - 1]);
    }
  }
  EXPECT_EQ(heard("Other button.mp3"), 5);
  EXPECT_FALSE(panel().rightArrow()->isVisible());
  pressRight();  // hidden at stage 6
  EXPECT_EQ(salon()->toolStage(), 6);
  pressLeft();
  EXPECT_EQ(salon()->toolStage(), 5);
  EXPECT_TRUE(panel().rightArrow()->isVisible());
  goToStage(1);
  EXPECT_EQ(salon()->activeTool(), Tool::Shampoo);
  EXPECT_FALSE(panel().leftArrow()->isVisible());
}

TEST_F(SalonTest, PagingClearsBubblesAndDrops) {
  rub(6);
  // rub() leaves the finger down, so the touch has to be ended before the arrows are pressed.
  engine().touchUp(onScreen(onHair()));
  ASSERT_GT(model().bubbles().items().size(), 0u);
  // The shampoo strokes are only relied on for bubbles, so a drop is put into the model by hand to
  // give paging one to clear.
  model().drops().add({300, 300}, 0.3f, 0.3f, 0.5f);
  pressRight();
  // Going back to stage 1 makes the shampoo active again, so the later rub(1) makes a bubble whose
  // tag can be checked.
  pressLeft();
  EXPECT_TRUE(model().bubbles().items().empty());
  EXPECT_TRUE(model().drops().items().empty());
  EXPECT_EQ(salon()->view().bubblePool()->getChildrenCount(), 0u);
  EXPECT_EQ(salon()->view().dropPool()->getChildrenCount(), 0u);
  rub(1);
  EXPECT_EQ(model().bubbles().items().back().tag, 5006);  // tags go on counting
}

TEST_F(SalonTest, APickedToolWigglesWithoutShadowAndTappingItAgainDoesNothing) {
  pickTool(2);
  EXPECT_EQ(salon()->activeTool(), Tool::Towel);
  EXPECT_EQ(heard("Tap Button.mp3"), 1);
  EXPECT_GT(panel().tool(2)->numberOfRunningActions(), 0);
  EXPECT_FALSE(panel().toolShadow(2)->isVisible());
  EXPECT_TRUE(panel().toolShadow(1)->isVisible());  // the shampoo is back in its place
  EXPECT_EQ(panel().tool(1)->numberOfRunningActions(), 0);
  EXPECT_EQ(panel().tool(2)->getAnchorPoint(), zr::Vec2(0.5f, 0.3f));
  pickTool(2);
  EXPECT_EQ(heard("Tap Button.mp3"), 1);
}

TEST_F(SalonTest, ADragShorterThanTenUnitsReachesNoTool) {
  const zr::Vec2 p = onHair();
  // The filter measures from the touch's starting point, not along the path: the finger travels 4
  // + 5.5 + 3.5 = 13 units here but is never more than 9.5 from p, so no move is accepted.
  stroke({p, p + zr::Vec2(4, 0), p + zr::Vec2(9.5f, 0), p + zr::Vec2(6, 0)});
  EXPECT_TRUE(model().bubbles().items().empty());
  EXPECT_EQ(heard("shampoo rub.mp3"), 0);
  EXPECT_TRUE(salon()->salon().hintArmed);
  // The last step is only 4.5 units long, yet it ends 10.5 from the start, so exactly one move is
  // accepted and makes one bubble. That first use also disarms the hint.
  stroke({p, p + zr::Vec2(6, 0), p + zr::Vec2(10.5f, 0)});
  EXPECT_EQ(model().bubbles().items().size(), 1u);
  EXPECT_FALSE(salon()->salon().hintArmed);
}

TEST_F(SalonTest, AToolSoundStartsOnceAtTheFirstMoveLoopsAndStopsAtTheLift) {
  rub(5);
  EXPECT_EQ(heard("shampoo rub.mp3"), 1);
  EXPECT_TRUE(looped("shampoo rub.mp3"));
  // The settings button is hidden while the shampoo is being rubbed and comes back at the lift,
  // together with the parked hand and hit dot.
  EXPECT_FALSE(settingsShown());
  EXPECT_NE(model().places().shampooHand, hair::kShampooHandPark);
  engine().touchUp(onScreen(onHair()));
  EXPECT_TRUE(settingsShown());
  EXPECT_EQ(engine().audio().effectsStopped().back(), "shampoo rub.mp3");
  EXPECT_EQ(model().places().shampooHand, hair::kShampooHandPark);
  EXPECT_EQ(model().places().hitDot, hair::kHitDotPark);
  // The once-only rule holds per touch: a new touch starts the sound again, bringing the count to
  // 2.
  rub(3);
  EXPECT_EQ(heard("shampoo rub.mp3"), 2);
}

TEST_F(SalonTest, TheRazorSoundsOncePerTouch) {
  goToStage(3);
  pickTool(12);
  rub(6);
  EXPECT_EQ(heard("razer.mp3"), 1);
  EXPECT_FALSE(looped("razer.mp3"));
  engine().touchUp(onScreen(onHair()));
  rub(2);
  EXPECT_EQ(heard("razer.mp3"), 2);
}

TEST_F(SalonTest, ATouchThatUsedAToolTapsNothingWhenItEndsOnThePanel) {
  // The 12-unit step passes the move filter and uses the shampoo. Lifting over the towel's place
  // then counts as the end of a drag, not as a tap, so the towel is not picked.
  stroke({onHair(), onHair() + zr::Vec2(12, 0), toolPlace(2)});
  EXPECT_EQ(salon()->activeTool(), Tool::Shampoo);
  EXPECT_EQ(heard("Tap Button.mp3"), 0);
}

TEST_F(SalonTest, FirstUseVoicesAndTheFiveSecondComplimentGuard) {
  goToStage(2);
  pickTool(5);  // comb
  // Taken after the comb is picked, so the paging and tap sounds stay out of the counts below.
  const int before = effectsHeard();
  rub(3);
  engine().touchUp(onScreen(onHair()));
  EXPECT_EQ(heard("SUPERB HAIR STYLE .mp3"), 1);
  // The line and the comb's sound, no compliment.
  EXPECT_EQ(effectsHeard(), before + 2);
  // The spoken line set the guard. After 4.5 s it still holds, so this rub adds one sound; 0.6 s
  // later, at 5.1 s, it has run out and the next rub adds two, the comb's sound and a compliment.
  engine().advance(4.5);
  rub(3);
  engine().touchUp(onScreen(onHair()));
  EXPECT_EQ(effectsHeard(), before + 3);  // only the comb's sound: still guarded
  engine().advance(0.6);
  rub(3);
  engine().touchUp(onScreen(onHair()));
  EXPECT_EQ(effectsHeard(), before + 5);  // the guard is clear: a compliment
  EXPECT_EQ(heard("SUPERB HAIR STYLE .mp3"), 1);
}

TEST_F(SalonTest, TheColourLineLeavesTheGuardClearForACompliment) {
  goToStage(5);
  const int before = effectsHeard();
  const zr::Vec2 p = onHair();
  stroke({p, p + zr::Vec2(12, 0)}, false);
  EXPECT_EQ(heard("WOW GREAT HAIR COLOR .mp3"), 1);
  EXPECT_FALSE(salon()->salon().compliments.busy());
  engine().touchMove(onScreen(p));  // the next accepted move
  EXPECT_TRUE(salon()->salon().compliments.busy());
  // Line, spray, compliment.
  EXPECT_EQ(effectsHeard(), before + 3);
}

TEST_F(SalonTest, TheDryerLeavesTheSettingsPanelAndSpeaksNoCompliment) {
  goToStage(2);
  pickTool(6);
  const int before = effectsHeard();
  stroke(rubAround({384, 900}, 3), false);
  EXPECT_TRUE(settingsShown());
  EXPECT_EQ(effectsHeard(), before + 1);  // the blower only
  // The particle goes to the finger with front strand 1's rotation from before the move.
  const float strand1 = model().strand(Side::Front, 1).rotation;
  engine().touchMove(onScreen({384, 880}));
  EXPECT_EQ(model().places().dryer, zr::Vec2(384, 880));
  EXPECT_FLOAT_EQ(salon()->view().dryer()->getRotation(), strand1);
  EXPECT_NE(model().strand(Side::Front, 1).rotation, strand1);
}

TEST_F(SalonTest, TheDryerFluttersEveryPresentStrandUntilTheFingerLifts) {
  goToStage(2);
  pickTool(6);
  // Touching down is enough to start the flutter; no move is sent in this test.
  engine().touchDown(onScreen({384, 900}));
  const zr::Sprite* s = salon()->view().strandSprite(Side::Front, 5);
  EXPECT_GT(s->numberOfRunningActions(), 0);
  engine().advance(0.5);
  engine().touchUp(onScreen({384, 900}));
  for (Side side : {Side::Front, Side::Back})
    for (int i = 0; i < model().count(side); ++i)
      EXPECT_EQ(salon()->view().strandSprite(side, i)->numberOfRunningActions(), 0);
}

// The water starts at the shower's rose, not in the air above it: wherever the finger
// takes the shower, the rose of the picture in the hand is where the water particles are,
// and the picture is painted (the rose, opaque) there and empty well above it.
TEST_F(SalonTest, TheShowersWaterStartsAtItsRose) {
  pickTool(3);
  ASSERT_EQ(salon()->activeTool(), Tool::Shower);
  for (zr::Vec2 finger : {onHair(), zr::Vec2{430, 640}, zr::Vec2{250, 800}}) {
    stroke(rubAround(finger, 2), false);
    const zr::Sprite* head = salon()->view().showerHead();
    const zr::Size size = head->getContentSize();
    const zr::Vec2 anchor = head->getAnchorPoint();
    // The rose's point in the picture (pixels, origin top-left) and in the layer.
    const zr::Vec2 px{anchor.x * size.width + hair::kShowerRoseFromAnchor.x,
                      (1 - anchor.y) * size.height - hair::kShowerRoseFromAnchor.y};
    const zr::Vec2 rose = head->getPosition() + hair::kShowerRoseFromAnchor;
    const zr::Vec2 water = salon()->view().showerWater()->getPosition();
    EXPECT_NEAR(rose.x, water.x, 1) << "finger at " << finger.x << ", " << finger.y;
    EXPECT_NEAR(rose.y, water.y, 1) << "finger at " << finger.x << ", " << finger.y;
    const zr::Image& picture = head->getTexture()->image();
    auto alphaAt = [&](float x, float y) {
      return zr::alphaOf(
          picture.pixels[static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)]);
    };
    ASSERT_GT(px.y, 40);
    EXPECT_EQ(alphaAt(px.x, px.y), 255);
    EXPECT_EQ(alphaAt(px.x, px.y - 40), 0);  // no rose floating above the water
    engine().touchUp(onScreen(finger));
    engine().advance(0.1);
  }
}

TEST_F(SalonTest, TheBackKeyStopsALoopedToolSound) {
  rub(3);
  // The finger is still down, so no lift has stopped the loop, and only the back key can account
  // for the silence. The id is saved beforehand to ask about this very sound.
  const auto id = salon()->salon().toolSoundId;
  ASSERT_TRUE(looped("shampoo rub.mp3"));
  ASSERT_TRUE(engine().audio().isPlaying(id));
  engine().backKey();
  EXPECT_FALSE(engine().audio().isPlaying(id));
  EXPECT_TRUE(engine().audio().playingEffects().empty());
}

TEST_F(SalonTest, AFallingPieceGoesAwayHalfASecondAfterItWasMade) {
  goToStage(3);  // the scissors
  const std::size_t children = salon()->getChildrenCount();
  // Fixes the random draws so that the cut does not vary between runs.
  zr::rng().feed({1, 1, 1, 1, 1, 1, 1, 1});
  const zr::Vec2 p = onStrand(Side::Front, 0, 0.4f);
  // One accepted move of 12 units that ends on the strand, 0.4 of the way along it. The pieces
  // show up as extra children of the salon.
  stroke({p + zr::Vec2(12, 0), p}, false);
  const std::size_t withPieces = salon()->getChildrenCount();
  ASSERT_GT(withPieces, children);
  // The pieces must still be there at 0.45 s and be gone at 0.55 s, which brackets the half
  // second.
  engine().advance(0.45);
  EXPECT_EQ(salon()->getChildrenCount(), withPieces);
  engine().advance(0.1);
  EXPECT_EQ(salon()->getChildrenCount(), children);
}

TEST_F(SalonTest, BottleEightTintsSprayedStrandsBlackWithAShortSparkleEach) {
  goToStage(6);
  pickBottle(8);
  EXPECT_EQ(salon()->activeTool(), Tool::Colour);
  EXPECT_EQ(model().hairColour, (zr::Color3B{10, 10, 10}));
  const std::size_t children = salon()->getChildrenCount();
  const zr::Vec2 p = onHair();
  stroke({p + zr::Vec2(12, 0), p}, false);
  EXPECT_EQ(model().strand(Side::Front, 0).tint, (zr::Color3B{10, 10, 10}));
  EXPECT_EQ(salon()->view().strandSprite(Side::Front, 0)->getColor(), (zr::Color3B{10, 10, 10}));
  const std::size_t withSparkles = salon()->getChildrenCount();
  ASSERT_GT(withSparkles, children);
  // The sparkles are children of the salon, so the child count returning to its old value shows
  // that they were removed.
  engine().advance(0.2);
  EXPECT_EQ(salon()->getChildrenCount(), children);
}

TEST_F(SalonTest, TheFaceTimerShowsAnExpressionForOneSecond) {
  // The value must be queued before the clock moves, since the timer draws it during the advance.
  // Opening the salon has already used up part of the first 3 s.
  zr::rng().feed({0});    // happy
  engine().advance(1.0);  // the first draw comes 3 s after set-up
  EXPECT_EQ(salon()->face().eyebrows()->getPictureName(), "HS_eyebrow_happy.png");
  EXPECT_EQ(salon()->face().lips()->getPictureName(), "HS_Happy_Lips.png");
  engine().advance(1.05);
  EXPECT_EQ(salon()->face().eyebrows()->getPictureName(), "HS_eyebrow_normal.png");
  EXPECT_EQ(salon()->face().lips()->getPictureName(), "HS_Normal_Lips.png");
  zr::rng().feed({7});  // a blink at 6 s: the lids close for 0.15 s and open again
  engine().advance(1.8);
  EXPECT_EQ(salon()->face().eyelid(0)->getPictureName(), "HS_eyeani_2_L.png");
  engine().advance(0.35);
  EXPECT_EQ(salon()->face().eyelid(0)->getPictureName(), "HS_eyeani_1_L.png");
  EXPECT_EQ(salon()->face().eyelid(1)->getPictureName(), "HS_eyeani_1_R.png");
}

TEST_F(SalonTest, TheHintShowsUntilAToolIsUsedAndAgainAfterEachToolChange) {
  engine().advance(4.0);  // the second hint, 6 s after set-up
  EXPECT_TRUE(salon()->hintHandSprite()->isVisible());
  // A single accepted move is enough to disarm the hint. The 6 s wait after it covers the time in
  // which the second hint came, so a hint still armed would show up.
  rub(1);
  engine().touchUp(onScreen(onHair()));
  EXPECT_FALSE(salon()->hintHandSprite()->isVisible());
  engine().advance(6.0);
  EXPECT_FALSE(salon()->hintHandSprite()->isVisible());
  EXPECT_EQ(salon()->hintHandSprite()->numberOfRunningActions(), 0);
  // Picking another tool arms the hint again, and it plays within the next 6 s without the hair
  // being touched.
  pickTool(3);
  engine().advance(6.0);
  EXPECT_GT(salon()->hintHandSprite()->numberOfRunningActions(), 0);
}

TEST_F(SalonTest, TouchEndsAreLoggedInTheSalonsOwnFormat) {
  // The tap is sent in screen coordinates, but the log line holds the design point again, with two
  // decimals.
  engine().tap(onScreen({200, 300}));
  const auto lines = engine().logLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ccp(200.00*POSX, 300.00*POSY);"), lines.end());
}

}  // namespace
