// The whole salon played as a child would: every tool of the six stages dragged over the
// hair with touches at design points only (the panel's places, points over the hair of
// the default look), ending with every tool having changed the hair.
#include <map>

#include "hair/hair_default_look.h"
#include "tests/hair/hair_test.h"

namespace {

using hair::Side;
using hair::Tool;

// What a tool changed in the hair: strands whose look differs, and bubbles made.
struct Change {
  int strands = 0;
  int kinds = 0;
  long bubbles = 0;
};

Change compare(const hair::HairModel& a, const hair::HairModel& b) {
  Change c;
  for (Side side : {Side::Front, Side::Back}) {
    for (int i = 0; i < a.count(side); ++i) {
      const hair::Strand &x = a.strand(side, i), &y = b.strand(side, i);
      c.strands += x.rotation != y.rotation || x.scaleX != y.scaleX || x.scaleY != y.scaleY ||
                   x.kind != y.kind || x.tint != y.tint || x.visible != y.visible;
      c.kinds += x.kind != y.kind;
    }
  }
  c.bubbles =
      static_cast<long>(b.bubbles().items().size()) - static_cast<long>(a.bubbles().items().size());
  return c;
}

// A straight drag from `from` to `to` in 12-unit steps.
std::vector<zr::Vec2> line(zr::Vec2 from, zr::Vec2 to) {
  const float d = std::hypot(to.x - from.x, to.y - from.y);
  const int n = std::max(1, static_cast<int>(d / 12));
  std::vector<zr::Vec2> out;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    out.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  return out;
}

// A root of the default look.
zr::Vec2 frontRoot(int i) {
  return hair::kFrontLook[i].root;
}

class SalonPlaythrough : public HairTest {
 protected:
  // Plays one tool: its pick (a tap on the panel, unless the stage made it active), then
  // its drags; records what changed.
  void play(Tool tool, std::optional<zr::Vec2> pick,
            const std::vector<std::vector<zr::Vec2>>& drags) {
    if (pick) tapLayer(*pick);
    EXPECT_EQ(salon()->activeTool(), tool);
    const hair::HairModel before = model();
    for (const auto& path : drags) stroke(path);
    const Change c = compare(before, model());
    Change& sum = changes_[tool];
    sum.strands += c.strands;
    sum.kinds += c.kinds;
    sum.bubbles += c.bubbles;
  }
  std::map<Tool, Change> changes_;
};

TEST_F(SalonPlaythrough, EveryToolOfTheSixStagesChangesTheHair) {
  ASSERT_NE(open(), nullptr);
  const zr::Vec2 leftHair{160, 540}, rightHair{610, 540};
  // Stage 1: wash.
  play(Tool::Shampoo, std::nullopt, {line(leftHair, {250, 600}), line(rightHair, {530, 600})});
  play(Tool::Towel, toolPlace(2), {line({140, 580}, {140, 440})});
  play(Tool::Shower, toolPlace(3), {line({640, 640}, {380, 640}), line({500, 520}, {300, 520})});
  screenshot("washed");
  // Stage 2: grow, comb, dry.
  pressRight();
  play(Tool::Grower, std::nullopt, {line(frontRoot(23), frontRoot(23) + zr::Vec2(0, 60))});
  play(Tool::Comb, toolPlace(5), {line({560, 560}, {560, 420})});
  play(Tool::Dryer, toolPlace(6), {line({300, 900}, {470, 900})});
  screenshot("dried");
  // Stage 3: cut, trim, shave.
  pressRight();
  play(Tool::Scissors, std::nullopt, {line({130, 440}, {640, 440})});
  screenshot("cut");
  play(Tool::Trimmer, toolPlace(8), {line({200, 560}, {260, 620})});
  play(Tool::Razor, toolPlace(12), {line({520, 600}, {580, 560})});
  // Stage 4: straighten, curl, soft curl.
  pressRight();
  play(Tool::Straightener, std::nullopt, {line({420, 300}, {520, 300})});
  play(Tool::Curler, toolPlace(10), {line({130, 500}, {330, 500})});
  play(Tool::SoftCurl, toolPlace(11), {line({450, 500}, {640, 500})});
  screenshot("curled");
  // Stages 5 and 6: colour with a bottle of each page.
  pressRight();
  play(Tool::Colour, std::nullopt, {line({130, 520}, {330, 520})});
  pressRight();
  play(Tool::Colour, hair::bottlePlace(8), {line({450, 520}, {640, 520})});
  screenshot("coloured");

  EXPECT_GT(changes_[Tool::Shampoo].bubbles, 0);
  for (Tool t : {Tool::Towel, Tool::Shower, Tool::Grower, Tool::Comb, Tool::Dryer, Tool::Scissors,
                 Tool::Trimmer, Tool::Razor, Tool::Colour})
    EXPECT_GT(changes_[t].strands, 0) << static_cast<int>(t);
  for (Tool t : {Tool::Straightener, Tool::Curler, Tool::SoftCurl})
    EXPECT_GT(changes_[t].kinds, 0) << static_cast<int>(t);
  for (const auto& [tool, c] : changes_)
    std::printf("tool %d: %d strands, %d kinds, %ld bubbles\n", static_cast<int>(tool), c.strands,
                c.kinds, c.bubbles);
}

}  // namespace
