// The hair model and the tools' rules on plain data: no node, no scene. Each case builds
// the smallest model that shows the rule (one strand where one will do) or the real
// default look.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.h"
#include "hair/hair_default_look.h"
#include "hair/hair_model.h"
#include "hair/hair_tools.h"

namespace {

using hair::HairModel;
using hair::Kind;
using hair::Side;
using hair::Strand;
using hair::Stroke;

// Height of a strand's picture at scale 1, 256 units by the figures in the finger test below.
// Dividing a distance by it gives the scale Y of a strand that long.
constexpr float kHeight = hair::kStrandSize.height;

// One front strand at (300, 600), pointing straight down, full length.
HairModel oneStrand(float rotation = 180, float length = 1) {
  HairModel m;
  m.create({{300, 600}}, {});
  m.strand(Side::Front, 0).rotation = rotation;
  m.strand(Side::Front, 0).scaleY = length;
  // The angle was written straight into the strand, so the set's remembered rotation is brought
  // into line with it here.
  m.setPreviousRotation();
  return m;
}

HairModel defaultLook() {
  HairModel m;
  m.create(hair::frontRoots(), hair::backRoots());
  // The look is laid over strands that already exist, so create has to come first.
  m.applyDefaultLook();
  return m;
}

// The point `d` below the root of a strand that hangs straight down.
zr::Vec2 below(const HairModel& m, float d) {
  // y grows upwards, so a positive `d` goes down along the hanging strand and a negative one lies
  // above the root. The result is on the strand only while its rotation is 180.
  const zr::Vec2 r = m.strand(Side::Front, 0).root;
  return {r.x, r.y - d};
}

TEST(HairModel, DefaultLookHasTheTellingRowsAndCounts) {
  const HairModel m = defaultLook();
  // Asserts, because the rows below index as far as front strand 121 and back strand 56.
  ASSERT_EQ(m.count(Side::Front), 122);
  ASSERT_EQ(m.count(Side::Back), 60);
  struct Row {
    Side side;
    int i;
    zr::Vec2 root;
    float r, k;
    Kind t;
  };
  const Row rows[] = {
      {Side::Front, 0, {227.36f, 608.82f}, -137.2184f, 0.775623f, Kind::SoftCurl},
      {Side::Front, 8, {327.21f, 696.79f}, 122.2983f, 0.941828f, Kind::Straight},
      {Side::Front, 23, {539.77f, 615.74f}, 135.4815f, 0.739612f, Kind::Straight},
      {Side::Front, 93, {547.77f, 628.71f}, 150.82f, 1.0f, Kind::SoftCurl},
      {Side::Front, 121, {548.74f, 603.85f}, 135.4815f, 0.700831f, Kind::Straight},
      {Side::Back, 0, {232.33f, 594.78f}, -137.2184f, 0.753463f, Kind::SoftCurl},
      {Side::Back, 11, {351.09f, 756.65f}, 122.2983f, 1.0f, Kind::Straight},
      {Side::Back, 35, {499.79f, 416.26f}, 159.8011f, 0.686981f, Kind::Curl},
      {Side::Back, 40, {436.90f, 346.23f}, 173.4359f, 1.0f, Kind::Curl},
      {Side::Back, 44, {362.12f, 349.26f}, -176.5781f, 1.0f, Kind::Straight},
      {Side::Back, 56, {239.36f, 523.02f}, -137.2184f, 0.452355f, Kind::SoftCurl},
  };
  for (const Row& row : rows) {
    const Strand& s = m.strand(row.side, row.i);
    EXPECT_EQ(s.root, row.root) << row.i;
    EXPECT_FLOAT_EQ(s.rotation, row.r) << row.i;
    EXPECT_FLOAT_EQ(s.scaleY, row.k) << row.i;
    EXPECT_EQ(s.kind, row.t) << row.i;
    EXPECT_FLOAT_EQ(m.set(row.side).previousRotation[row.i], row.r) << row.i;
  }
  int kinds[2][4] = {}, ones = 0;
  for (Side side : {Side::Front, Side::Back}) {
    for (int i = 0; i < m.count(side); ++i) {
      const Strand& s = m.strand(side, i);
      // The side comparison serves as the first index: 0 for front, 1 for back.
      ++kinds[side == Side::Back][static_cast<int>(s.kind)];
      ones += s.scaleY == 1.0f;
      EXPECT_GE(s.scaleY, 0.45f);
      EXPECT_LE(s.scaleY, 1.10f);
    }
  }
  // Front 102 + 20 = 122 and back 22 + 14 + 24 = 60 account for every strand, so the kind values
  // not listed have none.
  EXPECT_EQ(kinds[0][1], 102);
  EXPECT_EQ(kinds[0][3], 20);
  EXPECT_EQ(kinds[1][1], 22);
  EXPECT_EQ(kinds[1][2], 14);
  EXPECT_EQ(kinds[1][3], 24);
  EXPECT_EQ(ones, 73);
}

TEST(HairModel, SetsHoldAtMostTheirCapacity) {
  HairModel m;
  // Twenty more roots than a set can hold: the surplus is dropped, and each side has its own
  // limit.
  std::vector<zr::Vec2> many(hair::kMaxStrands + 20, zr::Vec2{100, 100});
  m.create(many, many);
  EXPECT_EQ(m.count(Side::Front), hair::kMaxStrands);
  EXPECT_EQ(m.count(Side::Back), hair::kMaxStrands);
}

TEST(HairModel, FingerOnStrandFollowsRotationScaleAndAnchor) {
  HairModel m = oneStrand(180, 0.5f);
  // Hanging down, half length: the picture reaches 0.95 * 128 below the root and
  // 0.05 * 128 above it, 16 either side.
  EXPECT_TRUE(m.fingerOnStrand(Side::Front, 0, below(m, 100)));
  // The edge is 0.95 * 128 = 121.6 below the root, so 120.6 hits and 122.6 misses. Above the root
  // it is 6.4, which 6 and 8 straddle.
  EXPECT_TRUE(m.fingerOnStrand(Side::Front, 0, below(m, 0.95f * 128 - 1)));
  EXPECT_FALSE(m.fingerOnStrand(Side::Front, 0, below(m, 0.95f * 128 + 1)));
  EXPECT_TRUE(m.fingerOnStrand(Side::Front, 0, below(m, -6)));
  EXPECT_FALSE(m.fingerOnStrand(Side::Front, 0, below(m, -8)));
  // Half the width is 16 and is not affected by the halved length, so 15 to the side hits and 17
  // misses.
  EXPECT_TRUE(m.fingerOnStrand(Side::Front, 0, below(m, 50) + zr::Vec2(15, 0)));
  EXPECT_FALSE(m.fingerOnStrand(Side::Front, 0, below(m, 50) + zr::Vec2(17, 0)));
  // Pointing right (90): the strand lies to the right of its root.
  m.strand(Side::Front, 0).rotation = 90;
  EXPECT_TRUE(m.fingerOnStrand(Side::Front, 0, {400, 600}));
  // The same point was on the strand before the turn, so the test follows the current rotation and
  // not a stored box.
  EXPECT_FALSE(m.fingerOnStrand(Side::Front, 0, below(m, 100)));
}

TEST(HairModel, PresenceEndsAtFiveHundredthsOfTheMeanScale) {
  HairModel m(hair::Scales{1.0f, 1.2f});
  m.create({{0, 0}}, {});
  Strand& s = m.strand(Side::Front, 0);
  // The mean of 1.0 and 1.2 is 1.1, which puts the limit at 0.055. A strand exactly on the limit
  // already counts as gone.
  s.scaleX = 0.05f * 1.1f;
  EXPECT_FALSE(m.present(s));
  s.scaleX = 0.0551f;
  EXPECT_TRUE(m.present(s));
}

TEST(HairModel, AngleConversionTurnsMinusNinetyIntoHangingDown) {
  // Both results equal the given angle plus 270, whatever the two points are: -90 gives 180 and 0
  // gives 270.
  EXPECT_FLOAT_EQ(hair::changingAngleAccordingToCoordinateSystem({1, 2}, {30, 40}, -90), 180);
  EXPECT_FLOAT_EQ(hair::changingAngleAccordingToCoordinateSystem({}, {}, 0), 270);
}

// Cut factor = floor(distance) / picture height; a cut only ever shortens and never goes
// below the 0.2 threshold.
struct CutCase {
  const char* name;
  float length;    // scale Y before
  float distance;  // finger below the root
  float after;     // scale Y after
};

class CutRule : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutRule, ShortensOnlyAboveThresholdAndLength) {
  const CutCase& c = GetParam();
  HairModel m = oneStrand(180, c.length);
  // The cut is measured from the root to the stroke's second point; the first, 10 units down, has
  // no effect on the result.
  hair::scissorMethod(m, {below(m, 10), below(m, c.distance)});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleY, c.after);
}

// The threshold is tested on the length before the cut, so 0.21 may drop to 20 / 256 = 0.078 while
// 0.2 stays. In fingerBeyondLength the finger is 74.8 below the root, but the picture reaches only
// 0.95 * 76.8 = 72.96, so the strand is not touched at all.
INSTANTIATE_TEST_SUITE_P(
    Table, CutRule,
    ::testing::Values(CutCase{"ordinary", 1.0f, 100.6f, 100 / kHeight},
                      CutCase{"truncatedDistance", 0.8f, 150.99f, 150 / kHeight},
                      CutCase{"fingerBeyondLength", 0.3f, 0.3f * kHeight - 2, 0.3f},
                      CutCase{"atThreshold", 0.2f, 20, 0.2f},
                      CutCase{"justAboveThreshold", 0.21f, 20, 20 / kHeight}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HairModel, ACutPieceShowsWhatIsCutOffAndComesOnAnOddDraw) {
  HairModel m = oneStrand(180, 1.0f);
  // Fed numbers are drawn in order, which fixes the outcome: this one decides whether a piece
  // falls.
  zr::rng().feed({2});  // even: no piece
  hair::scissorMethod(m, {below(m, 0), below(m, 200)});
  EXPECT_TRUE(m.flourishes().empty());
  zr::rng().feed({3, 77});  // odd: a piece, spun to 77 degrees
  hair::scissorMethod(m, {below(m, 0), below(m, 100)});
  ASSERT_EQ(m.flourishes().size(), 1u);
  const hair::Flourish& f = m.flourishes()[0];
  EXPECT_EQ(f.type, hair::Flourish::Type::Piece);
  // The first cut left 200 / 256 = 0.78125 and the second leaves 0.390625. The piece is as long as
  // the difference, also 0.390625, and appears at the finger.
  EXPECT_FLOAT_EQ(f.scaleY, 200 / kHeight - 100 / kHeight);
  EXPECT_EQ(f.at, below(m, 100));
  EXPECT_FLOAT_EQ(f.spinTo, 77);
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleY, 100 / kHeight);
}

TEST(HairModel, DragTurnsTouchedStrandsAlongTheStroke) {
  HairModel m = oneStrand(180, 1.0f);
  // A stroke from above the strand straight to the right of where it began: 90 degrees.
  const zr::Vec2 start = below(m, 80) + zr::Vec2(0, 0);
  hair::combMethod(m, {start, below(m, 60)});  // straight up: angle 0
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).rotation, 0);
  EXPECT_FLOAT_EQ(m.set(Side::Front).dragAngle[0], 0);
  // The remembered rotation ends at the new angle too, not at the 180 the strand had before the
  // stroke.
  EXPECT_FLOAT_EQ(m.set(Side::Front).previousRotation[0], 0);
}

TEST(HairModel, DryerToTheRightTurnsTheStrandToTwoSeventy) {
  HairModel m = oneStrand(180, 1.0f);
  hair::blowerMethod(m, {500, 600});
  // The dryer is 200 to the right of the root. 90 points right, so 270 points left: the strand is
  // blown away from the dryer. Its z falls by that same distance, to 1600.
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).rotation, 270);
  EXPECT_EQ(m.strand(Side::Front, 0).z, 1800 - 200);
}

TEST(HairModel, DryerOrdersFrontStrandsByNearnessAndLeavesFarOnes) {
  HairModel m;
  // Distances from the dryer are 0, 100, 1799.5 and 1850. Order is 1800 minus the distance; the
  // last two would give 0.5 and -50, and they keep their usual z instead. The back strand is near,
  // at 10, but back hair is not reordered.
  m.create({{0, 0}, {0, 100}, {0, 1799.5f}, {0, 1850}}, {{0, 10}});
  hair::blowerMethod(m, {0, 0});
  EXPECT_EQ(m.strand(Side::Front, 0).z, 1800);
  EXPECT_EQ(m.strand(Side::Front, 1).z, 1700);
  EXPECT_EQ(m.strand(Side::Front, 2).z, hair::kFrontStrandZ);  // d = 0.5: kept
  EXPECT_EQ(m.strand(Side::Front, 3).z, hair::kFrontStrandZ);
  EXPECT_EQ(m.strand(Side::Back, 0).z, hair::kBackStrandZ);
}

TEST(HairModel, DryerTurnsOnlyVisiblePresentStrands) {
  HairModel m;
  m.create({{0, 0}, {0, 50}, {0, 100}}, {});
  m.strand(Side::Front, 1).visible = false;
  // A width of 0.04 is under the presence limit, so this strand counts as shaved off although it
  // is still marked visible.
  m.strand(Side::Front, 2).scaleX = 0.04f;
  hair::blowerMethod(m, {100, 0});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).rotation, 270);
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 1).rotation, 0);
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 2).rotation, 0);
  // It is about 141 from the dryer, so it gets a z near 1659. Turning checks visibility and
  // presence, but reordering goes by distance.
  EXPECT_GT(m.strand(Side::Front, 2).z, hair::kFrontStrandZ);  // reordered all the same
}

struct GrowCase {
  const char* name;
  float before;
  bool visible;
  float after;
  bool visibleAfter;
};

class Grower : public ::testing::TestWithParam<GrowCase> {};

TEST_P(Grower, LengthensBelowTheMeanScaleAndBringsStrandsBack) {
  const GrowCase& c = GetParam();
  HairModel m = oneStrand(180, c.before);
  m.strand(Side::Front, 0).visible = c.visible;
  m.strand(Side::Front, 0).scaleX = 0.04f;
  // The finger is 2 below the root, within reach even of the shortest strand in the table. The
  // grower finds strands that are hidden or too thin to count as present, otherwise nothing could
  // bring them back.
  hair::hairOilMethod(m, {below(m, 0), below(m, 2)});  // on the root
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleY, c.after);
  EXPECT_EQ(m.strand(Side::Front, 0).visible, c.visibleAfter);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Grower,
                         ::testing::Values(GrowCase{"grows", 0.5f, true, 0.6f, true},
                                           GrowCase{"overshootsOnce", 0.95f, true, 1.05f, true},
                                           GrowCase{"stopsAtMean", 1.0f, true, 1.0f, true},
                                           GrowCase{"removedAndLongStaysRemoved", 1.0f, false, 1.0f,
                                                    false},
                                           GrowCase{"removedComesBack", 0.3f, false, 0.4f, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HairModel, GrowerRestoresTheWidthOfAShavedStrand) {
  HairModel m = oneStrand(180, 0.04f);
  m.strand(Side::Front, 0).scaleX = 0.04f;
  hair::hairOilMethod(m, {below(m, 0), below(m, 1)});
  // Width comes back in one step, unlike length, which grows by 0.1 at a time.
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleX, 1.0f);
}

TEST(HairModel, TrimmerShavesAShortStrandAndDropsAPieceEveryTime) {
  // At exactly 0.2 the strand is too short to be cut, so the trimmer shaves it to 0.04 in both
  // directions, which puts it below the presence limit.
  HairModel m = oneStrand(180, 0.2f);
  const zr::Vec2 p = below(m, 10);
  hair::trimmerMethod(m, {p, p});
  const Strand& s = m.strand(Side::Front, 0);
  EXPECT_FLOAT_EQ(s.scaleX, 0.04f);
  EXPECT_FLOAT_EQ(s.scaleY, 0.04f);
  EXPECT_FALSE(m.present(s));
  // No draw is fed here: unlike the scissors, whose piece depends on an odd number, the trimmer
  // drops one for each shave.
  EXPECT_EQ(m.flourishes().size(), 1u);
  // The stub is 10 units tall: the finger on it shaves again and drops another piece.
  hair::trimmerMethod(m, {p, below(m, 5)});
  EXPECT_EQ(m.flourishes().size(), 2u);
}

TEST(HairModel, TrimmerCutsALongStrandAsTheScissorsDo) {
  HairModel m = oneStrand(180, 1.0f);
  hair::trimmerMethod(m, {below(m, 0), below(m, 120)});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleY, 120 / kHeight);
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).scaleX, 1.0f);
}

TEST(HairModel, RazorRemovesAStrandThatCannotBeCutAndFindsStubsWithAWideDot) {
  // 0.15 is under the cutting threshold, so the razor hides the strand instead of shortening it.
  HairModel m = oneStrand(180, 0.15f);
  hair::razorMethod(m, {below(m, 0), below(m, 10)});
  EXPECT_FALSE(m.strand(Side::Front, 0).visible);
  EXPECT_EQ(m.flourishes().size(), 1u);

  HairModel stub = oneStrand(180, 0.04f);
  stub.strand(Side::Front, 0).scaleX = 0.04f;
  // 20 units beside the stub: outside its picture, inside the razor's 48-unit dot.
  hair::razorMethod(stub, {below(stub, 0), below(stub, 5) + zr::Vec2(20, 0)});
  EXPECT_FALSE(stub.strand(Side::Front, 0).visible);
  EXPECT_FLOAT_EQ(stub.places().hitDotScale, 1.0f);
}

TEST(HairModel, StraightenerLeavesAStubUntilTheGrowerRestoresIt) {
  HairModel m = oneStrand(180, 0.3f);
  m.setKind(m.strand(Side::Front, 0), Kind::Curl);
  // Too narrow to count as present, so the straightener skips it although the finger is on it.
  // Once the grower has restored the width, the same stroke works.
  m.strand(Side::Front, 0).scaleX = 0.04f;
  const zr::Vec2 p = below(m, 3);
  hair::straightMethod(m, {p, p});
  EXPECT_EQ(m.strand(Side::Front, 0).kind, Kind::Curl);
  hair::hairOilMethod(m, {p, p});
  hair::straightMethod(m, {p, p});
  EXPECT_EQ(m.strand(Side::Front, 0).kind, Kind::Straight);
}

TEST(HairModel, CurlerChangesOnlyTheKind) {
  HairModel m = oneStrand(150, 0.8f);
  // A copy, not a reference, so it keeps the values from before the curler for the comparisons
  // below.
  const Strand before = m.strand(Side::Front, 0);
  // A point 50 units along the strand. Rotation runs clockwise from straight up, so x takes the
  // sine and y the cosine: at 150 degrees this is about (325, 556.7).
  const zr::Vec2 p = {300 + 50 * std::sin(150 * 3.14159265f / 180),
                      600 + 50 * std::cos(150 * 3.14159265f / 180)};
  hair::curlMethod(m, {p, p});
  const Strand& s = m.strand(Side::Front, 0);
  EXPECT_EQ(s.kind, Kind::Curl);
  EXPECT_EQ(hair::firstPicture(s.kind), std::string("Curl_Hair_1.png"));
  EXPECT_GT(s.pictureSerial, before.pictureSerial);
  EXPECT_FLOAT_EQ(s.rotation, before.rotation);
  EXPECT_FLOAT_EQ(s.scaleY, before.scaleY);
  EXPECT_EQ(s.tint, before.tint);
}

TEST(HairModel, ColourTintsTouchedStrandsAndMakesASparkleEach) {
  HairModel m;
  // The finger at x 302 is 2 and 3 units from the first two strands, inside their half width of
  // 16, and 298 from the third, which must keep its natural tint.
  m.create({{300, 600}, {305, 600}, {600, 600}}, {});
  for (int i = 0; i < 3; ++i) m.strand(Side::Front, i).rotation = 180;
  m.hairColour = {10, 10, 10};
  hair::colorMethod(m, {{0, 0}, {302, 500}});
  EXPECT_EQ(m.strand(Side::Front, 0).tint, (zr::Color3B{10, 10, 10}));
  EXPECT_EQ(m.strand(Side::Front, 1).tint, (zr::Color3B{10, 10, 10}));
  EXPECT_EQ(m.strand(Side::Front, 2).tint, hair::kNaturalTint);
  ASSERT_EQ(m.flourishes().size(), 2u);
  EXPECT_EQ(m.flourishes()[0].type, hair::Flourish::Type::Sparkle);
  // Just above its own strand, so the sparkle is drawn over the hair it belongs to.
  EXPECT_EQ(m.flourishes()[0].z, m.strand(Side::Front, 0).z + 1);
}

TEST(HairModel, ShampooBubblesOnlyOnFrontHairInsideTheLimits) {
  HairModel m;
  m.create({{300, 600}, {720, 600}}, {{100, 600}});
  for (Side side : {Side::Front, Side::Back}) m.strand(side, 0).rotation = 180;
  m.strand(Side::Front, 1).rotation = 180;
  hair::shampooMethod(m, {{}, {200, 500}});  // bare background
  hair::shampooMethod(m, {{}, {100, 500}});  // back hair only
  // The finger is on a front strand here, so it is the limit on x that refuses the bubble.
  hair::shampooMethod(m, {{}, {720, 500}});  // front hair beyond x 700
  EXPECT_TRUE(m.bubbles().items().empty());
  hair::shampooMethod(m, {{}, {300, 500}});
  hair::shampooMethod(m, {{}, {300, 480}});
  ASSERT_EQ(m.bubbles().items().size(), 2u);
  // Tags count up from 5000 in the order the bubbles are made; the three refused strokes used none
  // up.
  EXPECT_EQ(m.bubbles().items()[0].tag, 5000);
  EXPECT_EQ(m.bubbles().items()[1].tag, 5001);
  EXPECT_EQ(m.places().shampooHand, zr::Vec2(300, 480));
}

TEST(HairModel, ShowerWetsOneStrandPerSetPerMoveAndSkipsHangingOnes) {
  HairModel m;
  // Three front strands side by side and two back ones, all pointing up.
  m.create({{300, 600}, {310, 600}, {320, 600}}, {{300, 600}, {310, 600}});
  m.strand(Side::Front, 0).rotation = 180;  // already hanging
  const zr::Vec2 p{430, 640};               // the dot 120 left of the finger, at (310, 651)
  // A draw of 1 makes a drop, so zeros keep drops out of this test.
  zr::rng().feed({0, 0});
  hair::showerMethod(m, {p, p});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 1).rotation, 180);
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 2).rotation, 0);
  EXPECT_FLOAT_EQ(m.strand(Side::Back, 0).rotation, 180);
  EXPECT_FLOAT_EQ(m.strand(Side::Back, 1).rotation, 0);
  // The same stroke again: the strands turned by the first call now hang and are skipped, so the
  // next one in each set has its turn.
  hair::showerMethod(m, {p, p});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 2).rotation, 180);
  EXPECT_FLOAT_EQ(m.strand(Side::Back, 1).rotation, 180);
  EXPECT_EQ(m.places().showerHead, zr::Vec2(540, 641));
  EXPECT_FLOAT_EQ(m.places().hitDotScale, 4);
}

TEST(HairModel, ShowerAboveTheLimitChangesNothing) {
  HairModel m = oneStrand(0, 1.0f);
  // The strand starts upright, so any wetting would show as a turn to 180. The shower head does
  // not follow the finger either and stays parked.
  hair::showerMethod(m, {{}, {300, 1101}});
  EXPECT_FLOAT_EQ(m.strand(Side::Front, 0).rotation, 0);
  EXPECT_EQ(m.places().showerHead, hair::kShowerPark);
}

TEST(HairModel, ShowerMakesADropOnAOneInThreeDraw) {
  HairModel m = oneStrand(0, 1.0f);
  // 0x80000000 is half of the 32-bit range, which puts the drop 0.5 * 256 = 128 below the root. It
  // hangs below because the strand has been turned down before the drop is placed.
  zr::rng().feed({1, 0x80000000u});  // drop; halfway down the hanging strand
  hair::showerMethod(m, {{}, {420, 600}});
  ASSERT_EQ(m.drops().items().size(), 1u);
  EXPECT_EQ(m.drops().items()[0].tag, 2000);
  EXPECT_EQ(m.drops().items()[0].at, zr::Vec2(300, 600 - 0.5f * kHeight));
}

TEST(HairModel, TowelWipesBubblesAndDropsUnderIt) {
  HairModel m = oneStrand(180, 1.0f);
  m.bubbles().add({100, 100}, 0.3f, 0.3f, 0.7f);
  m.bubbles().add({600, 100}, 0.3f, 0.3f, 0.7f);
  // Ten units off the towel's point in both directions, so the wipe works over an area; the bubble
  // 500 units away is out of it.
  m.drops().add({110, 90}, 0.3f, 0.3f, 0.5f);
  m.advance(0.3f);
  hair::towelMethod(m, {{100, 100}, {100, 100}});
  ASSERT_EQ(m.bubbles().items().size(), 1u);
  EXPECT_EQ(m.bubbles().items()[0].at, zr::Vec2(600, 100));
  EXPECT_TRUE(m.drops().items().empty());
  EXPECT_EQ(m.places().towelZ, hair::kTowelInUseZ);
}

TEST(HairModel, BubblesPulseForEverAndDropsSettle) {
  hair::Pool bubbles(5000, hair::kBubbleSize, true), drops(2000, hair::kDropSize, false);
  bubbles.add({}, 0.4f, 0.5f, 0.7f);
  drops.add({}, 0.4f, 0.5f, 0.25f);
  const auto scales = [&](float age) {
    // The pools add up the time passed in, so the argument is a step and not an absolute age: 0.2,
    // 0.7 and 0.4 make 1.3 seconds in all.
    bubbles.advance(age);
    drops.advance(age);
    return std::pair{bubbles.scaleOf(bubbles.items()[0]), drops.scaleOf(drops.items()[0])};
  };
  auto [b, d] = scales(0.2f);
  // Halfway through the first step of 0.4 s both are halfway from 0.4 to 0.5. Up to here the
  // pulsing pool and the settling one behave alike.
  EXPECT_NEAR(b, 0.45f, 1e-5);
  EXPECT_NEAR(d, 0.45f, 1e-5);
  std::tie(b, d) = scales(0.7f);  // 0.9 s: the end of the second step
  EXPECT_NEAR(b, 0.7f, 1e-5);
  EXPECT_NEAR(d, 0.25f, 1e-5);
  std::tie(b, d) = scales(0.4f);  // 1.3 s: a bubble is up again, a drop stays
  EXPECT_NEAR(b, 0.9f, 1e-5);
  EXPECT_NEAR(d, 0.25f, 1e-5);
}

}  // namespace
