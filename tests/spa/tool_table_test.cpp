// The spa's tool table: the rows in the order a touch tests them, each tool picked from
// its picture, held alone, and put back by its own lift.
#include <vector>

#include "tests/spa/spa_test.h"

namespace {

using Strip = SpaStripNodes;

struct ToolCase {
  const char* name;
  int page;
  zr::Vec2 at;  // strip position of the picture touched
  SpaTool kind;
  int number;
  SpaToolId id;                // SpaToolId::None: the pick leaves toolId as it was
  bool (*away)(const Strip&);  // the panel shows the tool taken
};

// In the order of the checks.
const ToolCase kTools[] = {
    {"soap", 0, spa::kSoapRest, SpaTool::Soap, 0, SpaToolId::Soap,
     [](const Strip& s) { return s.soap[1]->getOpacity() == 0; }},
    {"shower 1", 0, spa::kPanelShowers[0], SpaTool::Shower, 1, SpaToolId::Shower1,
     [](const Strip& s) { return s.shower[0]->getOpacity() == 0; }},
    {"towel 1", 0, spa::kPanelTowels[0], SpaTool::Towel, 1, SpaToolId::Towel1,
     [](const Strip& s) { return s.towel[0]->getOpacity() == 0; }},
    {"mask 1", 1, spa::kMaskPots[0], SpaTool::MaskBrush, 1, SpaToolId::MaskBrush1,
     [](const Strip& s) { return !s.maskPot[0][2]->isVisible(); }},
    {"shower 2", 1, spa::kPanelShowers[1], SpaTool::Shower, 2, SpaToolId::Shower2,
     [](const Strip& s) { return s.shower[1]->getOpacity() == 0; }},
    {"towel 2", 1, spa::kPanelTowels[1], SpaTool::Towel, 2, SpaToolId::Towel2,
     [](const Strip& s) { return s.towel[1]->getOpacity() == 0; }},
    {"mask 2", 2, spa::kMaskPots[1], SpaTool::MaskBrush, 2, SpaToolId::MaskBrush2,
     [](const Strip& s) { return !s.maskPot[1][1]->isVisible(); }},
    {"shower 3", 2, spa::kPanelShowers[2], SpaTool::Shower, 3, SpaToolId::Shower3,
     [](const Strip& s) { return s.shower[2]->getOpacity() == 0; }},
    {"towel 3", 2, spa::kPanelTowels[2], SpaTool::Towel, 3, SpaToolId::Towel3,
     [](const Strip& s) { return s.towel[2]->getOpacity() == 0; }},
    {"pimple remover", 3, spa::kPanelPimpleRemover, SpaTool::PimpleRemover, 0,
     SpaToolId::PimpleRemover, [](const Strip& s) { return s.pimpleRemover->getOpacity() == 0; }},
    {"cotton bud", 3, spa::kBudBottles, SpaTool::Bud, 0, SpaToolId::Bud,
     [](const Strip& s) { return s.budBottle[1]->getOpacity() == 0; }},
    {"eye patch", 4, spa::kEyePatchTray, SpaTool::Patch, 0, SpaToolId::Patch,
     [](const Strip& s) { return !s.eyePatch[2]->isVisible(); }},
    {"tweezers", 4, spa::kPanelTweezers, SpaTool::Tweezers, 0, SpaToolId::Tweezers,
     [](const Strip& s) { return !s.tweezers->isVisible(); }},
    {"cucumber", 5, spa::kPanelCucumbers[2], SpaTool::Cucumber, 0, SpaToolId::Cucumber,
     [](const Strip& s) { return !s.cucumber[3]->isVisible(); }},
    {"shower 4", 5, spa::kPanelShowers[3], SpaTool::Shower, 4, SpaToolId::Shower4,
     [](const Strip& s) { return s.shower[3]->getOpacity() == 0; }},
    {"towel 4", 5, spa::kPanelTowels[3], SpaTool::Towel, 4, SpaToolId::Towel4,
     [](const Strip& s) { return s.towel[3]->getOpacity() == 0; }},
    {"mask 3", 6, spa::kMaskPots[2], SpaTool::MaskBrush, 3, SpaToolId::MaskBrush3,
     [](const Strip& s) { return !s.maskPot[2][1]->isVisible(); }},
    {"shower 5", 6, spa::kPanelShowers[4], SpaTool::Shower, 5, SpaToolId::Shower5,
     [](const Strip& s) { return s.shower[4]->getOpacity() == 0; }},
    {"towel 5", 6, spa::kPanelTowels[4], SpaTool::Towel, 5, SpaToolId::Towel5,
     [](const Strip& s) { return s.towel[4]->getOpacity() == 0; }},
    {"steamer", 7, spa::kPanelSteamer, SpaTool::Steamer, 0, SpaToolId::Steamer,
     [](const Strip& s) { return s.steamer->getOpacity() == 0; }},
    {"towel 6", 7, spa::kPanelTowels[5], SpaTool::Towel, 6, SpaToolId::Towel6,
     [](const Strip& s) { return s.towel[5]->getOpacity() == 0; }},
    {"nose strip", 8, spa::kNoseBoxes, SpaTool::Strip, 0, SpaToolId::None,
     [](const Strip& s) { return s.noseBox[2]->getOpacity() == 0; }},
    {"powder brush", 8, spa::kPowderBottles, SpaTool::Powder, 0, SpaToolId::None,
     [](const Strip& s) { return s.powderBottle[2]->getOpacity() == 0; }},
};

class SpaToolTableTest : public SpaTest {
 protected:
  void SetUp() override {
    SpaTest::SetUp();
    ASSERT_NE(open(), nullptr);
  }
  // Towels at 200 can be neither picked (that takes 255) nor mistaken for usable: a
  // towel's lift sets them all to 255, so they show whether it ran.
  void setTowels(uint8_t opacity) {
    for (zr::Sprite* towel : strip().towel) towel->setOpacity(opacity);
  }
};

TEST_F(SpaToolTableTest, TheTableListsTheToolsInTheOrderOfTheChecks) {
  const auto rows = spa::toolRows();
  ASSERT_EQ(rows.size(), std::size(kTools));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].kind, kTools[i].kind) << kTools[i].name;
    EXPECT_EQ(rows[i].number, kTools[i].number) << kTools[i].name;
  }
}

// Each tool is picked from its picture, alone: a second finger on the other pictures of
// its page takes nothing; its lift puts it back and no other tool's lift runs.
TEST_F(SpaToolTableTest, EachToolIsPickedHeldAloneAndPutBackByItsOwnLift) {
  for (const ToolCase& c : kTools) {
    SCOPED_TRACE(c.name);
    goToPage(c.page);
    const bool towel = c.kind == SpaTool::Towel;
    setTowels(towel ? 255 : 200);
    const SpaToolId before = st().toolId;
    const zr::Vec2 at = onStrip(c.at, c.page);
    engine().touchDown(at, 0);
    ASSERT_TRUE(holds(c.kind, c.number));
    EXPECT_EQ(st().toolId, c.id == SpaToolId::None ? before : c.id);
    EXPECT_TRUE(c.away(strip()));

    for (const ToolCase& other : kTools) {
      if (&other == &c || other.page != c.page) continue;
      engine().touchDown(onStrip(other.at, other.page), 1);
      EXPECT_TRUE(holds(c.kind, c.number)) << "second finger on " << other.name;
      if (other.away != c.away) {
        EXPECT_FALSE(other.away(strip())) << other.name;
      }
      engine().touchUp(onStrip(other.at, other.page), 1);
    }

    std::vector<uint8_t> towelsHeld;
    for (zr::Sprite* t : strip().towel) towelsHeld.push_back(t->getOpacity());
    lift(at);
    EXPECT_EQ(spa()->heldTool(), SpaTool::None);
    EXPECT_FALSE(c.away(strip()));
    for (size_t k = 0; !towel && k < towelsHeld.size(); ++k)
      EXPECT_EQ(strip().towel[k]->getOpacity(), towelsHeld[k]) << "a towel's lift ran";
  }
}

}  // namespace
