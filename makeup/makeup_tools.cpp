// The make-up's tool table: the two arrows (offered on every page), the items of each
// category (offered while their category is in view: the hand's stage is the panel tool
// number) and the four painting tools, which stay in the hand until the finger lifts or
// their region is complete. Rows are checked in order; the first whose rule passes is
// picked.
#include <array>

#include "engine/base/log.h"
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_categories.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/setting_panel.h"
#include "menus/tool_table.h"

namespace {

using Row = ToolRow<Phase2_MakeUpView, MakeUpTool>;
using V = Phase2_MakeUpView;

constexpr const char* kTap = "Tap Button.mp3";

}  // namespace

// --- Rules and steps -----------------------------------------------------------------

bool Phase2_MakeUpView::arrowRule(const V& v, const Row& row, zr::Vec2 p) {
  return v.arrowAnswers(row.number == 0, p);
}

void Phase2_MakeUpView::arrowPick(V& v, const Row& row, zr::Vec2) {
  v.pageWithArrow(row.number == 0);
}

// The panel items a row stands for: its category's items, or the lash brushes.
const std::vector<zr::Sprite*>& Phase2_MakeUpView::rowItems(const Row& row) const {
  return row.kind == MakeUpTool::LashBrush ? lashBrushList_ : panel_.items[row.stage - 1];
}

// The first item of the row's category whose box holds the touch; worn items and lash
// brushes wait while the busy flag is set.
int Phase2_MakeUpView::itemAt(const Row& row, zr::Vec2 p) const {
  const CategoryRow* category = categoryRowOf(row.stage);
  const bool waits = row.kind == MakeUpTool::LashBrush || (category && category->worn.sprites);
  if (waits && st_.busy) return -1;
  const zr::Vec2 q = toCategory(row.stage, p);
  const auto& items = rowItems(row);
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (items[i]->boundingBox().containsPoint(q)) return i;
  return -1;
}

bool Phase2_MakeUpView::itemRule(const V& v, const Row& row, zr::Vec2 p) {
  return v.itemAt(row, p) >= 0;
}

void Phase2_MakeUpView::itemPick(V& v, const Row& row, zr::Vec2 p) {
  const int i = v.itemAt(row, p);
  zr::log(pickLog(row.kind), row.stage, i + 1);
  switch (row.kind) {
    case MakeUpTool::LashBottle:
      v.pickLashBottle(i + 1);
      break;
    case MakeUpTool::LashBrush:
      v.pickLashBrush(i + 1);
      break;
    case MakeUpTool::EyeShadow:
      v.pickEyeShadow(i + 1);
      break;
    case MakeUpTool::Lipstick:
      v.pickLipstick(i + 1);
      break;
    case MakeUpTool::Blush1:
    case MakeUpTool::Blush2:
      v.pickBlush(row.kind == MakeUpTool::Blush1 ? 1 : 2, i + 1);
      break;
    default:
      v.pickWorn(categoryRow(static_cast<MakeUpCategory>(row.stage)), i);
      break;
  }
}

void Phase2_MakeUpView::paintMove(V& v, const Row& row, zr::Vec2) {
  switch (row.kind) {
    case MakeUpTool::Lipstick:
      v.moveLipstick();
      break;
    case MakeUpTool::Blush1:
    case MakeUpTool::Blush2:
      v.moveBlush(row.kind == MakeUpTool::Blush2);
      break;
    default:
      v.moveEyeShadow();
      break;
  }
}

void Phase2_MakeUpView::paintLift(V& v, const Row& row, zr::Vec2) {
  v.releaseTool(row.kind);
}

// --- Every touch phase ------------------------------------------------------------------

void Phase2_MakeUpView::touchBegan(V& v, zr::Vec2 p) {
  v.touch_ = p;
  v.previous_ = p;
}

// Lenses follow the finger above the panel; a painting move first hides the settings
// panel.
bool Phase2_MakeUpView::touchMoved(V& v, zr::Vec2 p) {
  v.previous_ = v.touch_;
  v.touch_ = p;
  if (v.hand_->held() && v.settingPanel()) v.settingPanel()->hideSettingPanel();
  lookTowards(v.face_.eyes(), p, eyeFollowOf(Activity::MakeUp));
  return true;
}

// Lifting the finger: the lenses go back to rest, the completion check, then the held
// painting tool's own lift.
void Phase2_MakeUpView::touchLifted(V& v, zr::Vec2 p) {
  v.touch_ = p;
  lookHome(v.face_.eyes());
  v.logTouchEnd();
  v.checkCompletion();
}

// --- The table --------------------------------------------------------------------------

namespace {

constexpr Row item(MakeUpTool kind, int tool) {
  return {.kind = kind,
          .number = tool,
          .stage = tool,
          .picks = &V::itemRule,
          .pick = &V::itemPick,
          .sound = kTap,
          .hold = ToolHold::Tap};
}

constexpr Row paintingTool(MakeUpTool kind, int tool) {
  return {.kind = kind,
          .number = tool,
          .stage = tool,
          .picks = &V::itemRule,
          .pick = &V::itemPick,
          .move = &V::paintMove,
          .lift = &V::paintLift,
          .sound = kTap,
          .hold = ToolHold::UntilLift};
}

constexpr Row arrow(int number) {
  return {.kind = MakeUpTool::Arrow,
          .number = number,
          .picks = &V::arrowRule,
          .pick = &V::arrowPick,
          .sound = "Other button.mp3",
          .hold = ToolHold::Tap};
}

// The left arrow is tested first, then the items of the category in view.
constexpr std::array<Row, 13> kMakeUpTools = {{
    arrow(0),
    arrow(1),
    item(MakeUpTool::Lens, 1),
    item(MakeUpTool::LashBottle, 2),
    item(MakeUpTool::LashBrush, 2),
    paintingTool(MakeUpTool::EyeShadow, 3),
    paintingTool(MakeUpTool::Lipstick, 4),
    paintingTool(MakeUpTool::Blush1, 5),
    paintingTool(MakeUpTool::Blush2, 6),
    item(MakeUpTool::NoseRing, 7),
    item(MakeUpTool::Hair, 8),
    item(MakeUpTool::Necklace, 9),
    item(MakeUpTool::Bindi, 10),
}};

}  // namespace

void Phase2_MakeUpView::createTools() {
  lashBrushList_.assign(panel_.lashBrushes.begin(), panel_.lashBrushes.end());
  hand_ = std::make_unique<ToolHand<V, MakeUpTool>>(
      *this, ToolSet<V, MakeUpTool>{.rows = kMakeUpTools,
                                    .pickAt = PickAt::TouchBegan,
                                    .onBegan = &V::touchBegan,
                                    .onMove = &V::touchMoved,
                                    .onLift = &V::touchLifted});
  hand_->setStage(st_.toolNo);
  useTools(hand_.get());
}

void Phase2_MakeUpView::setToolNo(int tool) {
  st_.toolNo = tool;
  if (hand_) hand_->setStage(tool);
}

MakeUpTool Phase2_MakeUpView::heldTool() const {
  return hand_ ? hand_->heldKind() : MakeUpTool::None;
}
