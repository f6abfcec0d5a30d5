#include "menus/tool_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/shell/game_test.h"

namespace {

// A toy activity: rectangles on a line, and a record of every step that ran.
enum class Kind { None, Brush, Sponge, Comb, Arrow };

struct Toy {
  std::vector<std::string> steps;
  bool spongeDry = false;  // an extra pick condition
  bool moveAccepted = true;
};

using Row = ToolRow<Toy, Kind>;

bool inBox(const Toy& toy, const Row& row, zr::Vec2 p) {
  // Row n covers x from 10 n to 10 n + 15: neighbouring rows overlap by 5.
  const float left = 10.0f * row.number;
  return p.x >= left && p.x < left + 15 && (row.kind != Kind::Sponge || !toy.spongeDry);
}
void note(Toy& toy, const std::string& what, const Row& row) {
  toy.steps.push_back(what + std::to_string(row.number));
}
void pick(Toy& t, const Row& r, zr::Vec2) {
  note(t, "pick", r);
}
void press(Toy& t, const Row& r, zr::Vec2) {
  note(t, "press", r);
}
void move(Toy& t, const Row& r, zr::Vec2) {
  note(t, "move", r);
}
void lift(Toy& t, const Row& r, zr::Vec2) {
  note(t, "lift", r);
}

Row row(Kind kind, int number, ToolHold hold = ToolHold::UntilLift, int stage = kEveryStage) {
  return Row{.kind = kind,
             .number = number,
             .stage = stage,
             .picks = inBox,
             .pick = pick,
             .press = press,
             .move = move,
             .lift = lift,
             .hold = hold};
}

const Row kSpaLike[] = {row(Kind::Brush, 1), row(Kind::Sponge, 2), row(Kind::Comb, 3)};

ToolSet<Toy, Kind> spaLike() {
  return {.rows = kSpaLike};
}

class ToolTableTest : public GameTest {
 protected:
  Toy toy;
};

// Where rows overlap the earlier one wins; a row whose condition fails lets the next one
// have the point.
TEST_F(ToolTableTest, TheFirstRowThatPassesWinsThePick) {
  struct Case {
    float x;
    bool spongeDry;
    Kind picked;
  };
  const Case cases[] = {
      {12, false, Kind::Brush},  {22, false, Kind::Brush}, {26, false, Kind::Sponge},
      {32, false, Kind::Sponge}, {36, false, Kind::Comb},  {22, true, Kind::Brush},
      {26, true, Kind::None},    {32, true, Kind::Comb},   {5, false, Kind::None},
      {45, false, Kind::None},
  };
  for (const Case& c : cases) {
    toy = {};
    toy.spongeDry = c.spongeDry;
    ToolHand<Toy, Kind> hand(toy, spaLike());
    hand.touchBegan({c.x, 0});
    EXPECT_EQ(hand.heldKind(), c.picked) << "x " << c.x << (c.spongeDry ? " dry" : "");
    EXPECT_EQ(toy.steps.size(), c.picked == Kind::None ? 0u : 1u) << "x " << c.x;
  }
}

// One tool in the hand: a second touch start while it is held picks nothing, moves and
// the lift go to the held tool alone, and the lift empties the hand.
TEST_F(ToolTableTest, OnlyOneToolIsEverHeld) {
  ToolHand<Toy, Kind> hand(toy, spaLike());
  hand.touchBegan({12, 0});
  hand.touchBegan({32, 0});
  hand.touchMoved({32, 0});
  EXPECT_TRUE(hand.holds(Kind::Brush));
  EXPECT_FALSE(hand.holds(Kind::Sponge));
  hand.touchEnded({32, 0});
  EXPECT_EQ(hand.heldKind(), Kind::None);
  hand.touchMoved({32, 0});
  hand.touchEnded({32, 0});
  EXPECT_EQ(toy.steps, (std::vector<std::string>{"pick1", "move1", "lift1"}));
}

TEST_F(ToolTableTest, AToolPutAwayDuringAMoveGetsNoLift) {
  ToolHand<Toy, Kind> hand(toy, spaLike());
  hand.touchBegan({36, 0});
  hand.putAway();
  hand.touchMoved({36, 0});
  hand.touchEnded({36, 0});
  EXPECT_EQ(toy.steps, (std::vector<std::string>{"pick3"}));
  EXPECT_EQ(hand.held(), nullptr);
}

// Taps do their job in the pick and leave the hand as it was; an active tool stays held
// across touches, hears each new touch start and each lift, until another row is picked.
TEST_F(ToolTableTest, TapsAndActiveToolsKeepWhatTheHandHolds) {
  const Row rows[] = {row(Kind::Arrow, 1, ToolHold::Tap),
                      row(Kind::Comb, 3, ToolHold::UntilNextPick),
                      row(Kind::Brush, 5, ToolHold::UntilNextPick)};
  ToolHand<Toy, Kind> hand(toy, {.rows = rows});
  hand.touchBegan({32, 0});
  hand.touchEnded({32, 0});
  hand.touchBegan({12, 0});
  hand.touchEnded({12, 0});
  EXPECT_TRUE(hand.holds(Kind::Comb));
  hand.touchBegan({52, 0});
  hand.touchMoved({52, 0});
  hand.touchEnded({52, 0});
  EXPECT_TRUE(hand.holds(Kind::Brush));
  EXPECT_EQ(toy.steps, (std::vector<std::string>{"pick3", "lift3", "press3", "pick1", "lift3",
                                                 "press3", "pick5", "move5", "lift5"}));
}

// Picking at touch end (the panel of an activity whose tool stays active): a tap picks; a
// drag that used the active tool ends with its lift and picks nothing, even over a row;
// a move the activity refuses does not count as use.
TEST_F(ToolTableTest, PickingAtTouchEndOnlyForTaps) {
  const Row rows[] = {row(Kind::Comb, 3, ToolHold::UntilNextPick),
                      row(Kind::Brush, 5, ToolHold::UntilNextPick)};
  ToolHand<Toy, Kind> hand(toy, {.rows = rows,
                                 .pickAt = PickAt::TouchEnded,
                                 .onMove = [](Toy& t, zr::Vec2) { return t.moveAccepted; }});
  hand.touchBegan({32, 0});
  EXPECT_EQ(hand.heldKind(), Kind::None);
  hand.touchEnded({32, 0});
  EXPECT_TRUE(hand.holds(Kind::Comb));
  hand.touchBegan({20, 0});
  hand.touchMoved({52, 0});
  hand.touchEnded({52, 0});
  EXPECT_TRUE(hand.holds(Kind::Comb));
  toy.moveAccepted = false;
  hand.touchBegan({52, 0});
  hand.touchMoved({52, 0});
  hand.touchEnded({52, 0});
  EXPECT_TRUE(hand.holds(Kind::Brush));
  EXPECT_EQ(toy.steps,
            (std::vector<std::string>{"pick3", "press3", "move3", "lift3", "press3", "pick5"}));
}

// A stage offers its own rows and the rows of every stage, in table order.
TEST_F(ToolTableTest, TheStageSelectsTheRowsOffered) {
  const Row rows[] = {row(Kind::Brush, 1, ToolHold::Tap, 1), row(Kind::Sponge, 1, ToolHold::Tap, 2),
                      row(Kind::Arrow, 1, ToolHold::Tap)};
  ToolHand<Toy, Kind> hand(toy, {.rows = rows});
  const Kind expected[] = {Kind::Arrow, Kind::Brush, Kind::Sponge, Kind::Arrow};
  for (int stage = 0; stage <= 3; ++stage) {
    hand.setStage(stage);
    const Row* found = hand.rowAt({12, 0});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->kind, expected[stage]) << "stage " << stage;
  }
}

TEST_F(ToolTableTest, ThePickSoundPlaysAfterThePickStep) {
  const Row rows[] = {Row{.kind = Kind::Brush,
                          .number = 1,
                          .picks = inBox,
                          .pick = [](Toy&, const Row&, zr::Vec2) { playToolSound("first.mp3"); },
                          .sound = "Tap Button.mp3"}};
  ToolHand<Toy, Kind> hand(toy, {.rows = rows});
  hand.touchBegan({12, 0});
  hand.touchEnded({12, 0});
  hand.touchBegan({40, 0});
  EXPECT_EQ(engine().audio().effectsPlayed(),
            (std::vector<std::string>{"first.mp3", "Tap Button.mp3"}));
}

}  // namespace
