// Actions: end states and mid-way samples, instant steps, composition, eases, the
// running count, and call-backs that stop or remove their own node.
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "tests/engine_core/core_test_support.h"

namespace zr::coretest {
namespace {

// The interval cases and eased moves below last 1 s, so frame n stands at progress n / 60.
constexpr int kFramesPerSecond = 60;

// --- Every interval action: a sample on the way and the end state ---------------------

struct IntervalCase {
  const char* name;
  // Runs after the sprite is placed at (10, 20) and before the action is started, so its changes
  // are the start values.
  std::function<void(Sprite*)> prepare;
  // A function, because the table is built before any test has its engine; the action is made when
  // the test runs.
  std::function<Action*()> make;  // lasts 1 s
  // Must stay below 60: the action is expected to be still running at the sample, and the rest of
  // the second is 60 minus this.
  int sampleFrame;                // frames after the start
  std::function<void(Sprite*)> atSample;
  std::function<void(Sprite*)> atEnd;
};

void noPrep(Sprite*) {}

// The sprite starts at (10, 20), unscaled, unrotated and white. Halfway samples of a steady change
// are the mean of start and end, so FadeIn from 55 reads 155. RotateTo takes the shorter way: 350
// to 10 climbs 20 degrees and passes 360 at the middle, and 0 to 270 goes down 90 and reads -45,
// yet both end on the number given. RotateBy adds without wrapping: 30 + 360 = 390.
const IntervalCase kIntervalCases[] = {
    {"MoveTo", noPrep,
     [] {
       return MoveTo::create(1, {110, 220});
     },
     30,
     [](Sprite* s) {
       EXPECT_TRUE(near(s->getPosition(), {60, 120}));
     },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(110, 220)); }},
    {"MoveBy", noPrep,
     [] {
       return MoveBy::create(1, {100, -20});
     },
     15,
     [](Sprite* s) {
       EXPECT_TRUE(near(s->getPosition(), {35, 15}));
     },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(110, 0)); }},
    {"ScaleTo", noPrep, [] { return ScaleTo::create(1, 3); }, 30,
     [](Sprite* s) { EXPECT_NEAR(s->getScale(), 2, 1e-4); },
     [](Sprite* s) {
       EXPECT_EQ(s->getScaleX(), 3);
       EXPECT_EQ(s->getScaleY(), 3);
     }},
    {"ScaleToXY", noPrep, [] { return ScaleTo::create(1, 2, 0.5f); }, 30,
     [](Sprite* s) {
       EXPECT_NEAR(s->getScaleX(), 1.5, 1e-4);
       EXPECT_NEAR(s->getScaleY(), 0.75, 1e-4);
     },
     [](Sprite* s) {
       EXPECT_EQ(s->getScaleX(), 2);
       EXPECT_EQ(s->getScaleY(), 0.5f);
     }},
    {"ScaleBy", [](Sprite* s) { s->setScale(1.5f, -1); }, [] { return ScaleBy::create(1, 2); }, 30,
     [](Sprite* s) {
       // ScaleBy multiplies the start values, 1.5 to 3 and -1 to -2, so a mirrored axis stays
       // mirrored and the middle is 2.25 and -1.5.
       EXPECT_NEAR(s->getScaleX(), 2.25, 1e-4);
       EXPECT_NEAR(s->getScaleY(), -1.5, 1e-4);
     },
     [](Sprite* s) {
       EXPECT_EQ(s->getScaleX(), 3);
       EXPECT_EQ(s->getScaleY(), -2);
     }},
    {"RotateToAcrossZero", [](Sprite* s) { s->setRotation(350); },
     [] { return RotateTo::create(1, 10); }, 30,
     [](Sprite* s) { EXPECT_NEAR(s->getRotation(), 360, 1e-3); },
     [](Sprite* s) { EXPECT_EQ(s->getRotation(), 10); }},
    {"RotateToTheShortWay", noPrep, [] { return RotateTo::create(1, 270); }, 30,
     [](Sprite* s) { EXPECT_NEAR(s->getRotation(), -45, 1e-3); },
     [](Sprite* s) { EXPECT_EQ(s->getRotation(), 270); }},
    {"RotateBy", [](Sprite* s) { s->setRotation(30); }, [] { return RotateBy::create(1, 360); }, 15,
     [](Sprite* s) { EXPECT_NEAR(s->getRotation(), 120, 1e-3); },
     [](Sprite* s) { EXPECT_EQ(s->getRotation(), 390); }},
    {"JumpBy", noPrep,
     [] {
       return JumpBy::create(1, {100, 0}, 50, 1);
     },
     30,
     [](Sprite* s) {
       // Half of the path gives x = 10 + 50, and the single jump is at its top, 50 above y = 20.
       EXPECT_TRUE(near(s->getPosition(), {60, 70}));
     },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(110, 20)); }},
    {"JumpToTwoJumps", noPrep,
     [] {
       return JumpTo::create(1, {10, 220}, 40, 2);
     },
     15,
     // A quarter of the way is half of the first jump: 4 h 0.5 0.5 = h above the path.
     [](Sprite* s) {
       // y is 20 + 200 / 4 = 70 on the straight path, plus the full jump height of 40.
       EXPECT_TRUE(near(s->getPosition(), {10, 70 + 40}));
     },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(10, 220)); }},
    {"FadeInFromWhereItIs", [](Sprite* s) { s->setOpacity(55); }, [] { return FadeIn::create(1); },
     30, [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 155); },
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 255); }},
    {"FadeOut", [](Sprite* s) { s->setOpacity(200); }, [] { return FadeOut::create(1); }, 30,
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 100); },
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 0); }},
    {"FadeTo", [](Sprite* s) { s->setOpacity(10); }, [] { return FadeTo::create(1, 210); }, 15,
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 60); },
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 210); }},
    {"TintTo", noPrep, [] { return TintTo::create(1, 55, 155, 255); }, 30,
     [](Sprite* s) {
       // White going to (55, 155, 255): red loses half of 200, green half of 100, and blue stays.
       EXPECT_EQ(s->getColor(), (Color3B{155, 205, 255}));
     },
     [](Sprite* s) {
       EXPECT_EQ(s->getColor(), (Color3B{55, 155, 255}));
     }},
    {"TintByKeepsChannelsInRange",
     [](Sprite* s) {
       s->setColor({200, 250, 50});
     },
     [] { return TintBy::create(1, -100, 100, -200); }, 30,
     [](Sprite* s) {
       // Halfway the sums are 150, 300 and -50; the last two are held at 255 and 0 and must not
       // wrap round in a byte.
       EXPECT_EQ(s->getColor(), (Color3B{150, 255, 0}));
     },
     [](Sprite* s) {
       EXPECT_EQ(s->getColor(), (Color3B{100, 255, 0}));
     }},
    {"BlinkRestoresHidden", [](Sprite* s) { s->setVisible(false); },
     [] { return Blink::create(1, 2); }, 24,
     // p = 0.4: fmod(0.4, 0.5) = 0.4 > 0.25, so visible.
     [](Sprite* s) { EXPECT_TRUE(s->isVisible()); },
     [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
    {"BlinkHiddenPart", noPrep, [] { return Blink::create(1, 2); }, 42,
     // p = 0.7: fmod(0.7, 0.5) = 0.2 < 0.25, so hidden; visible again at the end.
     [](Sprite* s) { EXPECT_FALSE(s->isVisible()); },
     [](Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
    {"DelayTime", noPrep, [] { return DelayTime::create(1); }, 59,
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(10, 20)); },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(10, 20)); }},
    {"AnimateKeepsTheLastFrame", noPrep,
     [] {
       Animation* a = Animation::create();
       for (const char* f : {"Frame_1.png", "Frame_2.png", "Frame_3.png"})
         a->addSpriteFrameWithFile(f);
       // Three pictures of 1/3 s: frame 30 is at 0.5 s, inside the second one's span from 0.333 to
       // 0.667 s.
       a->setDelayPerUnit(1.0f / 3);
       return Animate::create(a);
     },
     30,
     [](Sprite* s) {
       EXPECT_EQ(s->getPictureName(), "Frame_2.png");
       EXPECT_EQ(s->getContentSize(), Size(30, 10));
     },
     [](Sprite* s) { EXPECT_EQ(s->getPictureName(), "Frame_3.png"); }},
    {"AnimateRestoringTheOriginal", noPrep,
     [] {
       Animation* a = Animation::create();
       for (const char* f : {"Frame_1.png", "Frame_2.png"}) a->addSpriteFrameWithFile(f);
       a->setDelayPerUnit(0.5f);
       a->setRestoreOriginalFrame(true);
       return Animate::create(a);
     },
     29, [](Sprite* s) { EXPECT_EQ(s->getPictureName(), "Frame_1.png"); },
     [](Sprite* s) {
       EXPECT_EQ(s->getPictureName(), "Box_100x60.png");
       EXPECT_EQ(s->getContentSize(), Size(100, 60));
     }},
};

class IntervalActionTest : public CoreTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalActionTest, SampleOnTheWayAndEndState) {
  const IntervalCase& c = GetParam();
  Sprite* s = Sprite::create("Box_100x60.png");
  s->setPosition(10, 20);
  // Actions run only in the running scene, so the sprite must hang on the layer before frames are
  // advanced.
  layer->addChild(s);
  c.prepare(s);
  s->runAction(c.make());
  engine().advanceFrames(c.sampleFrame);
  c.atSample(s);
  EXPECT_EQ(s->numberOfRunningActions(), 1);
  // Brings the total to 60 frames whatever the sample was. Ending is checked in that same frame,
  // so an action that needed one more would fail.
  engine().advanceFrames(kFramesPerSecond - c.sampleFrame);
  c.atEnd(s);
  EXPECT_EQ(s->numberOfRunningActions(), 0) << "the count reaches 0 in the frame the action ends";
}

INSTANTIATE_TEST_SUITE_P(All, IntervalActionTest, ::testing::ValuesIn(kIntervalCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Instant actions complete in the first frame --------------------------------------

struct InstantCase {
  const char* name;
  std::function<void(Sprite*)> prepare;
  std::function<Action*()> make;
  std::function<void(Sprite*)> after;
};

// The table's call-back is written outside any test and cannot capture a local, so it leaves the
// node it was given here.
Node* gCalledWith = nullptr;

const InstantCase kInstantCases[] = {
    {"Show", [](Sprite* s) { s->setVisible(false); }, [] { return Show::create(); },
     [](Sprite* s) { EXPECT_TRUE(s->isVisible()); }},
    {"Hide", noPrep, [] { return Hide::create(); },
     [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
    {"ToggleVisibility", noPrep, [] { return ToggleVisibility::create(); },
     [](Sprite* s) { EXPECT_FALSE(s->isVisible()); }},
    {"Place", noPrep,
     [] {
       return Place::create({5, 6});
     },
     [](Sprite* s) { EXPECT_EQ(s->getPosition(), Vec2(5, 6)); }},
    {"CallFuncN", noPrep, [] { return CallFuncN::create([](Node* n) { gCalledWith = n; }); },
     [](Sprite* s) { EXPECT_EQ(gCalledWith, s); }},
    {"SetOpacity", noPrep, [] { return SetOpacity::create(7); },
     [](Sprite* s) { EXPECT_EQ(s->getOpacity(), 7); }},
    {"SetPicture", noPrep, [] { return SetPicture::create("Box_40x40.png"); },
     [](Sprite* s) {
       EXPECT_EQ(s->getPictureName(), "Box_40x40.png");
       EXPECT_EQ(s->getContentSize(), Size(40, 40));
     }},
    {"RemoveSelf", noPrep, [] { return RemoveSelf::create(); },
     [](Sprite* s) { EXPECT_EQ(s->getParent(), nullptr); }},
};

class InstantActionTest : public CoreTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantActionTest, CompletesInTheFirstFrame) {
  const InstantCase& c = GetParam();
  Sprite* s = Sprite::create("Box_100x60.png");
  // after() still reads the sprite once it has left the layer; release() at the end gives this
  // hold back.
  s->retain();  // RemoveSelf lets it go
  layer->addChild(s);
  c.prepare(s);
  // Cleared so that a pointer from an earlier run cannot satisfy the CallFuncN row.
  gCalledWith = nullptr;
  s->runAction(c.make());
  EXPECT_EQ(s->numberOfRunningActions(), 1);
  engine().advanceFrames(1);
  c.after(s);
  EXPECT_EQ(s->numberOfRunningActions(), 0);
  s->release();
}

INSTANTIATE_TEST_SUITE_P(All, InstantActionTest, ::testing::ValuesIn(kInstantCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Eases: the curves' formulas at p = 0.25, 0.5, 0.75 -------------------------------

constexpr double kPi = std::numbers::pi;
constexpr double kS = 1.70158;

// Negative for small p, which is the pull back before the start: p = 0.25 gives about -0.064.
double backInRef(double p, double s) {
  return p * p * ((s + 1) * p - s);
}
// The mirror image, 1 - backInRef(1 - p, s), so p = 0.75 gives about 1.064, past the target.
double backOutRef(double p, double s) {
  double u = p - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

struct EaseCase {
  const char* name;
  float (*curve)(float);
  double expected[3];  // at 0.25, 0.5, 0.75
  // The rows spell out the ActionInterval* return type because a lambda converts to this pointer
  // only if its signature matches exactly; one returning the derived ease type would not compile.
  ActionInterval* (*wrap)(ActionInterval*);
};

// InOut curves run the In curve over the first half and the Out curve over the second, both at
// half height. So p = 0.25 reads 0.5 * In(0.5) and p = 0.75 reads 0.5 * Out(0.5) + 0.5; for the
// bounce that is 0.5 * 0.234375 = 0.1171875 and 0.5 * 0.765625 + 0.5 = 0.8828125. BounceIn is 1 -
// BounceOut(1 - p): 1 - 0.97265625 = 0.02734375 at p = 0.25.
const EaseCase kEaseCases[] = {
    {"SineOut",
     ease::sineOut,
     {std::sin(0.25 * kPi / 2), std::sin(0.5 * kPi / 2), std::sin(0.75 * kPi / 2)},
     [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); }},
    {"BackIn",
     ease::backIn,
     {backInRef(0.25, kS), backInRef(0.5, kS), backInRef(0.75, kS)},
     [](ActionInterval* a) -> ActionInterval* { return EaseBackIn::create(a); }},
    {"BackOut",
     ease::backOut,
     {backOutRef(0.25, kS), backOutRef(0.5, kS), backOutRef(0.75, kS)},
     [](ActionInterval* a) -> ActionInterval* { return EaseBackOut::create(a); }},
    {"BackInOut",
     ease::backInOut,
     {0.5 * backInRef(0.5, kS * 1.525), 0.5, 0.5 * backOutRef(0.5, kS * 1.525) + 0.5},
     [](ActionInterval* a) -> ActionInterval* { return EaseBackInOut::create(a); }},
    {"ElasticOut",
     [](float p) { return ease::elasticOut(p); },
     {std::pow(2, -2.5) * std::sin((0.25 - 0.075) * 2 * kPi / 0.3) + 1,
      std::pow(2, -5.0) * std::sin((0.5 - 0.075) * 2 * kPi / 0.3) + 1,
      std::pow(2, -7.5) * std::sin((0.75 - 0.075) * 2 * kPi / 0.3) + 1},
     [](ActionInterval* a) -> ActionInterval* { return EaseElasticOut::create(a); }},
    // The usual bounce: 7.5625 p^2 arcs of 1/2.75, 1/2.75, 0.5/2.75 and 0.25/2.75.
    {"BounceOut",
     ease::bounceOut,
     {0.47265625, 0.765625, 0.97265625},
     [](ActionInterval* a) -> ActionInterval* { return EaseBounceOut::create(a); }},
    {"BounceIn",
     ease::bounceIn,
     {0.02734375, 0.234375, 0.52734375},
     [](ActionInterval* a) -> ActionInterval* { return EaseBounceIn::create(a); }},
    {"BounceInOut",
     ease::bounceInOut,
     {0.1171875, 0.5, 0.8828125},
     [](ActionInterval* a) -> ActionInterval* { return EaseBounceInOut::create(a); }},
};

class EaseTest : public CoreTest, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTest, CurveMatchesItsFormulaAndEndsExactly) {
  const EaseCase& c = GetParam();
  const float ps[] = {0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.curve(ps[i]), c.expected[i], 1e-5) << "p = " << ps[i];
  // No tolerance at the two ends: a curve that finished near 1 would leave the node beside its
  // target.
  EXPECT_EQ(c.curve(0), 0);
  EXPECT_EQ(c.curve(1), 1);
}

TEST_P(EaseTest, EasedMoveFollowsTheCurve) {
  const EaseCase& c = GetParam();
  Node* n = addNode();
  // The node starts at x = 0 and goes to 1000, so x is the curve's value times 1000; BackIn at p =
  // 0.25 puts it near -64, behind its start.
  n->runAction(c.wrap(MoveTo::create(1, {1000, 0})));
  engine().advanceFrames(15);
  EXPECT_NEAR(n->getPositionX(), 1000 * c.expected[0], 0.05);
  engine().advanceFrames(45);
  EXPECT_EQ(n->getPosition(), Vec2(1000, 0));
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, EaseTest, ::testing::ValuesIn(kEaseCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- Composition -----------------------------------------------------------------------

using ActionTest = CoreTest;

TEST_F(ActionTest, ConsecutiveInstantStepsRunInOneFrame) {
  Node* n = addNode();
  std::vector<std::string> seen;
  n->runAction(
      Sequence::create(CallFunc::create([&] { seen.push_back("a"); }), Hide::create(),
                       Place::create({3, 4}), CallFunc::create([&] { seen.push_back("b"); }),
                       DelayTime::create(0.5f), CallFunc::create([&] { seen.push_back("c"); }),
                       CallFunc::create([&] { seen.push_back("d"); }), nullptr));
  // Steps without length take no time, so this frame runs a, Hide, Place and b and goes on into
  // the delay, which already uses up the frame's time.
  engine().advanceFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(n->isVisible());
  EXPECT_EQ(n->getPosition(), Vec2(3, 4));
  engine().advanceFrames(28);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  engine().advanceFrames(1);  // 30 frames = 0.5 s
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, TimeLeftWhenAStepEndsFlowsIntoTheNext) {
  Node* n = addNode();
  // The delay ends half-way through the second frame; the move gets the other half.
  n->runAction(
      Sequence::create(DelayTime::create(0.025f), MoveBy::create(0.05f, {60, 0}), nullptr));
  // Half of the move's 0.05 s has passed, hence x = 30. If the rest of the second frame were lost
  // at the change of step, x would be 20.
  engine().advanceFrames(3);  // 0.05 s: 0.025 s into the move
  EXPECT_NEAR(n->getPositionX(), 30, 0.01);
  // The whole takes 0.075 s, or 4.5 frames, so it ends within the fifth.
  engine().advanceFrames(2);
  EXPECT_EQ(n->getPositionX(), 60);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, StartValuesAreReadWhenAStepStarts) {
  Node* n = addNode({0, 0});
  // Created now, run later: starts from where the node is then.
  MoveBy* move = MoveBy::create(0.5f, {10, 0});
  // Moves the node after the MoveBy was created; neither (0, 0) nor (100, 0) may be its start, as
  // Place sets (200, 50) just before it begins.
  n->setPosition(100, 0);
  n->runAction(Sequence::create(DelayTime::create(0.5f), Place::create({200, 50}), move, nullptr));
  engine().advance(0.5);
  EXPECT_EQ(n->getPosition(), Vec2(200, 50));
  engine().advance(0.5);
  EXPECT_EQ(n->getPosition(), Vec2(210, 50));
}

TEST_F(ActionTest, RepeatRunsTheGivenNumberOfTimes) {
  Node* n = addNode();
  int count = 0;
  n->runAction(Repeat::create(
      Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++count; }), nullptr), 3));
  // A round begins where the last one ended, so three rounds add up to 30.
  n->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
  engine().advanceFrames(6);
  EXPECT_EQ(count, 1);
  engine().advanceFrames(11);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(n->numberOfRunningActions(), 2);
  engine().advanceFrames(1);  // 0.3 s
  EXPECT_EQ(count, 3);
  EXPECT_EQ(n->getPositionX(), 30);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
  engine().advance(1);
  EXPECT_EQ(count, 3);
}

TEST_F(ActionTest, RepeatOfAnInstantRunsItEveryTimeInOneFrame) {
  Node* n = addNode();
  int count = 0;
  // With no length there is no time to pace the rounds, so all four must fit into one frame.
  n->runAction(Repeat::create(CallFunc::create([&] { ++count; }), 4));
  engine().advanceFrames(1);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatForeverKeepsRunningUntilStopped) {
  Node* n = addNode();
  int count = 0;
  Action* forever = n->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++count; }), nullptr)));
  engine().advance(1.0);
  EXPECT_EQ(count, 4);
  engine().advance(1.0);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  n->stopAction(forever);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
  engine().advance(1.0);
  EXPECT_EQ(count, 8);
}

TEST_F(ActionTest, RepeatForeverRestartsFromTheNodesValues) {
  Node* n = addNode();
  // Place puts the node back to 0 at the start of a round. Without it MoveTo would start its
  // second run at 100 and have nowhere to go.
  n->runAction(RepeatForever::create(
      Sequence::create(Place::create({0, 0}), MoveTo::create(0.5f, {100, 0}), nullptr)));
  engine().advanceFrames(15);
  EXPECT_NEAR(n->getPositionX(), 50, 0.01);
  engine().advanceFrames(30);  // 0.25 s into the second run
  EXPECT_NEAR(n->getPositionX(), 50, 0.01);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
  Node* n = addNode();
  int done = 0;
  n->runAction(Spawn::create(
      MoveTo::create(0.5f, {50, 0}),
      Sequence::create(DelayTime::create(1), CallFunc::create([&] { ++done; }), nullptr),
      RotateBy::create(0.25f, 90), nullptr));
  // The move ends now and the turn ended at 0.25 s; their end values have to hold while the 1 s
  // part keeps the spawn running.
  engine().advance(0.5);
  EXPECT_EQ(n->getPosition(), Vec2(50, 0));
  EXPECT_EQ(n->getRotation(), 90);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  engine().advance(0.5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, EasedSequenceEndsExactlyOnItsLastValue) {
  Node* n = addNode();
  // The eased progress dips below 0 near the start and rises above 1 near the end. The sequence
  // must still close on exactly 1.0 in frame 30, when its 0.25 + 0.25 s are up.
  n->runAction(EaseBackInOut::create(
      Sequence::create(ScaleTo::create(0.25f, 0.9f), ScaleTo::create(0.25f, 1.0f), nullptr)));
  engine().advanceFrames(29);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  engine().advanceFrames(1);
  EXPECT_EQ(n->getScale(), 1.0f);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
}

// An action that counts its starts and stops, like an action that plays a sound.
class CountingAction : public ActionInterval {
 public:
  // Takes the counters by reference, so they must outlive the action; the test below keeps them as
  // locals declared before it runs.
  static CountingAction* create(float d, int& starts, int& stops) {
    return autoreleased(new CountingAction(d, starts, stops));
  }
  // A copy reports to the same two counters as its source.
  CountingAction* clone() const override { return create(duration_, starts_, stops_); }
  void startWithTarget(Node* t) override {
    ActionInterval::startWithTarget(t);
    ++starts_;
  }
  void stop() override {
    ++stops_;
    ActionInterval::stop();
  }

 private:
  CountingAction(float d, int& starts, int& stops)
      : ActionInterval(d), starts_(starts), stops_(stops) {}
  int& starts_;
  int& stops_;
};

TEST_F(ActionTest, StopRunsOnceWhenAStepEndsAndAtOnceWhenItsSequenceIsStopped) {
  Node* n = addNode();
  int starts = 0, stops = 0;
  n->runAction(Sequence::create(DelayTime::create(0.5f),
                                CountingAction::create(0.5f, starts, stops), DelayTime::create(1),
                                nullptr));
  engine().advanceFrames(29);
  EXPECT_EQ(starts, 0);
  engine().advanceFrames(1);
  EXPECT_EQ(starts, 1);
  engine().advanceFrames(29);
  EXPECT_EQ(stops, 0);
  // 60 frames: 0.5 s of delay and 0.5 s of counting. The last DelayTime is still to run, so this
  // stop comes from the step's end and not from the end of the sequence.
  engine().advanceFrames(1);
  EXPECT_EQ(stops, 1) << "stopped when its 0.5 s are up";

  // The first sequence is still in its last delay, but its counting step is over and cannot change
  // the counters again.
  starts = stops = 0;
  Action* seq = n->runAction(
      Sequence::create(CountingAction::create(1, starts, stops), DelayTime::create(1), nullptr));
  engine().advance(0.25);
  EXPECT_EQ(starts, 1);
  n->stopAction(seq);
  EXPECT_EQ(stops, 1) << "stopping the sequence early stops its running step at once";
  engine().advance(2);
  EXPECT_EQ(stops, 1);
}

TEST_F(ActionTest, BlinkStoppedEarlyRestoresVisibility) {
  Node* n = addNode();
  Action* blink = n->runAction(Blink::create(1, 2));
  engine().advanceFrames(6);  // p = 0.1: hidden
  EXPECT_FALSE(n->isVisible());
  // Blink switches visibility as it runs, so being stopped in a hidden phase must put back what it
  // found at the start.
  n->stopAllActions();
  EXPECT_TRUE(n->isVisible());
  (void)blink;
}

TEST_F(ActionTest, StopByTagAndLookup) {
  Node* n = addNode();
  Action* a = MoveBy::create(1, {10, 0});
  a->setTag(7);
  n->runAction(a);
  n->runAction(RotateBy::create(1, 90));
  EXPECT_EQ(n->getActionByTag(7), a);
  EXPECT_EQ(n->numberOfRunningActions(), 2);
  n->stopActionByTag(7);
  EXPECT_EQ(n->getActionByTag(7), nullptr);
  EXPECT_EQ(n->numberOfRunningActions(), 1);
  engine().advance(1);
  EXPECT_EQ(n->getPositionX(), 0);
  EXPECT_EQ(n->getRotation(), 90);
}

TEST_F(ActionTest, ACallBackThatStopsItsNodeEndsTheSequenceThere) {
  Node* n = addNode();
  int after = 0;
  // The call-back stops the very sequence that is running it, which must then not go on to its
  // next step. The MoveBy is added afterwards and must be gone before its first update.
  n->runAction(Sequence::create(CallFunc::create([n] { n->stopAllActions(); }),
                                CallFunc::create([&] { ++after; }), nullptr));
  n->runAction(MoveBy::create(1, {10, 0}));
  engine().advance(1);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(n->numberOfRunningActions(), 0);
  EXPECT_EQ(n->getPositionX(), 0) << "the other action was stopped too";
}

TEST_F(ActionTest, ANodeThatRemovesItselfRunsNothingMore) {
  Sprite* s = Sprite::create("Box_40x40.png");
  layer->addChild(s);
  int after = 0;
  // RemoveSelf takes the node off the layer at 0.1 s, which cuts off both the rest of the sequence
  // and the timer due at 0.5 s.
  s->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                CallFunc::create([&] { ++after; }), nullptr));
  s->scheduleOnce([&](float) { ++after; }, 0.5f, "later");
  // There is no retain() here, unlike in the instant cases: s may be gone after this, so the test
  // looks at the layer and not at s.
  engine().advance(1);
  EXPECT_EQ(after, 0);
  EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(ActionTest, ActionsRunOnlyWhileTheNodeIsInTheRunningScene) {
  Node* n = Node::create();
  n->retain();  // kept outside the tree for a while
  n->runAction(MoveBy::create(0.5f, {50, 0}));
  engine().advance(1);
  EXPECT_EQ(n->getPositionX(), 0) << "not in the scene yet";
  layer->addChild(n);
  // The layer holds the node from here on, so the test's own hold can end.
  n->release();
  engine().advance(0.25);
  EXPECT_NEAR(n->getPositionX(), 25, 0.01);
  n->pause();
  engine().advance(1);
  EXPECT_NEAR(n->getPositionX(), 25, 0.01);
  // The move carries on with its remaining 0.25 s; the paused second is not caught up.
  n->resume();
  engine().advance(0.25);
  EXPECT_EQ(n->getPositionX(), 50);
}

TEST_F(ActionTest, ReversesAndCopiesAreFreshActions) {
  Node* n = addNode({100, 100});
  auto* seq = Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleBy::create(0.5f, 2), nullptr);
  // Three runs of 1 s: there, back, and there again. A reverse or clone that shared running state
  // with seq would be upset by the run before it.
  n->runAction(Sequence::create(seq, seq->reverse(), seq->clone(), nullptr));
  engine().advance(2.0);
  EXPECT_TRUE(near(n->getPosition(), {100, 100}));
  EXPECT_NEAR(n->getScale(), 1, 1e-5);
  engine().advance(1.0);
  EXPECT_TRUE(near(n->getPosition(), {110, 100}));
  EXPECT_NEAR(n->getScale(), 2, 1e-5);
}

}  // namespace
}  // namespace zr::coretest
