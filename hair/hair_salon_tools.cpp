#include "hair/hair_salon_tools.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/core/sprite.h"
#include "hair/hair_panel.h"
#include "hair/hair_salon.h"
#include "hair/hair_view.h"
#include "shell/game_audio.h"

namespace hair {
namespace {

// Moves shorter than this (layer units) are dropped before they reach a tool.
constexpr float kMoveFilter = 10;
// These serve both as row numbers and as the step that pageArrow adds to the stage.
constexpr int kRight = 1, kLeft = -1;

// --- Rules: does a tap at p pick the row? ----------------------------------------------

bool idleItemAt(const zr::Sprite* item, zr::Vec2 p) {
  // The active item wiggles without end, so a tap on it does not pick it again. Hidden items still
  // have a box, hence the visibility test.
  return item->getBoundingBox().containsPoint(p) && item->numberOfRunningActions() == 0 &&
         item->isVisible();
}

bool arrowPicks(const Salon& s, const SalonRow& row, zr::Vec2 p) {
  const zr::Sprite* arrow = row.number == kRight ? s.panel->rightArrow() : s.panel->leftArrow();
  // With six stages, right works from 1 to 5 and left from 2 to 6.
  const bool canPage = row.number == kRight ? s.toolStage <= kStageCount - 1 : s.toolStage > 1;
  return canPage && idleItemAt(arrow, p);
}

bool panelToolPicks(const Salon& s, const SalonRow& row, zr::Vec2 p) {
  return idleItemAt(s.panel->tool(row.number), p);
}

bool bottlePicks(const Salon& s, const SalonRow& row, zr::Vec2 p) {
  return idleItemAt(s.panel->bottle(row.number), p);
}

// --- Picks ---------------------------------------------------------------------------------

void selectBottle(Salon& s, int b, bool tapped) {
  s.panel->selectBottle(b, tapped);
  // The spray paints with this colour, so it must change together with the selected bottle.
  s.hair->hairColour = kBottleColours[b - 1];
}

void pageArrow(Salon& s, const SalonRow& row, zr::Vec2) {
  s.scene->resetAllFlag();
  s.hair->clearPools();
  // resetAllFlag synced before the pools were emptied, so a second sync is needed to take the
  // bubbles and drops off the screen.
  s.view->sync(*s.hair);
  zr::Sprite* pressed = row.number == kRight ? s.panel->rightArrow() : s.panel->leftArrow();
  HairPanel::bounce(pressed);
  (row.number == kRight ? s.panel->leftArrow() : s.panel->rightArrow())->setVisible(true);
  // From stage 5 the right arrow gives 5 + 1 = 6 and hides itself; from stage 2 the left one gives
  // 2 - 1 = 1 and does the same. The opposite arrow was shown first because it may have been
  // hidden at the end just left.
  const int stage = s.toolStage + row.number;
  if (stage == kStageCount) s.panel->rightArrow()->setVisible(false);
  if (stage == 1) s.panel->leftArrow()->setVisible(false);
  enterStage(s, stage);
}

void pickPanelTool(Salon& s, const SalonRow& row, zr::Vec2) {
  s.selectedPanelTool = row.number;
  // Must come before selectTool, or putBack would stop the new wiggle. checkShadow goes last since
  // it looks at which items are moving.
  s.scene->resetAllFlag();
  s.panel->selectTool(row.number, true);
  s.panel->checkShadow();
}

void pickBottle(Salon& s, const SalonRow& row, zr::Vec2) {
  s.scene->resetAllFlag();
  selectBottle(s, row.number, true);
  s.panel->checkShadow();
}

// --- A touch with the active tool ------------------------------------------------------------

void pressTool(Salon& s, const SalonRow& row, zr::Vec2 p) {
  const ToolUse& use = toolUse(row.kind);
  // The flutter runs until touchEnded stops the strand actions.
  if (use.onBegin == OnBegin::Flutter) s.view->startFlutter(*s.hair);
  if (use.onBegin == OnBegin::DotToTouch) {
    s.hair->places().hitDot = p;
    // Syncs now, because a finger that stays within the move filter would never reach moveTool.
    s.view->sync(*s.hair);
  }
}

// The first use of a tool may speak its own line; otherwise a compliment at most every 5 s.
void speak(Salon& s, const ToolUse& use) {
  bool& firstUsed = s.firstUsed[static_cast<int>(use.tool)];
  if (use.firstUse != FirstUse::None && !firstUsed) {
    firstUsed = true;
    s.scene->playLine(use.firstUseVoice);
    if (use.firstUse == FirstUse::VoiceAndGuard) s.scene->holdCompliments();
  } else if (use.compliments && !s.compliments.busy()) {
    s.scene->holdCompliments();
    s.scene->randomAppreciation();
  }
}

void moveTool(Salon& s, const SalonRow& row, zr::Vec2 p) {
  const ToolUse& use = toolUse(row.kind);
  if (use.hidesSettings) s.scene->hideSettings();
  speak(s, use);
  // Passes both the point where the touch began and the current one, since a rule such as the
  // strand drag measures from the start.
  use.move(*s.hair, {s.touchStart, p});
  s.view->sync(*s.hair);
  // The sound starts with the first accepted move, not with the press. Clearing the flag keeps
  // later moves from starting it again until liftTool sets it.
  if (s.toolSoundPending) {
    s.toolSoundId = gameAudio().playEffect(use.sound, use.loops);
    s.toolSoundPending = false;
  }
  // Stays off until the next pick or page turn calls resetAllFlag.
  s.hintArmed = false;
  s.scene->hideHint();
}

// A drag ended, or a tap on nothing: what follows the finger goes away, the sound stops.
// The active tool stays active.
void liftTool(Salon& s, const SalonRow&, zr::Vec2) {
  s.hair->parkTools();
  s.toolSoundPending = true;
  gameAudio().stopEffect(s.toolSoundId);
  s.hair->parkHitDot();
  s.view->sync(*s.hair);
}

// --- Every touch ---------------------------------------------------------------------------

void touchBegan(Salon& s, zr::Vec2 p) {
  // touchStart holds for the whole touch, while lastMove follows each accepted move.
  s.touchStart = s.lastMove = p;
}

bool farEnough(Salon& s, zr::Vec2 p) {
  // Measured from the last accepted point, so slow drags add up: in steps of 4 along a line, 4 and
  // 8 are dropped and 12 passes. Exactly 10 passes too.
  if (std::hypot(p.x - s.lastMove.x, p.y - s.lastMove.y) < kMoveFilter) return false;
  s.lastMove = p;
  return true;
}

void touchEnded(Salon& s, zr::Vec2 p) {
  s.scene->showSettings();
  zr::log("ccp(%0.2f*POSX, %0.2f*POSY);", p.x, p.y);
  s.view->stopStrandActions();
}

// --- The rows --------------------------------------------------------------------------------

constexpr SalonRow arrowRow(int step) {
  return {.kind = Tool::Arrow,
          .number = step,
          .picks = arrowPicks,
          .pick = pageArrow,
          .sound = "Other button.mp3",
          .hold = ToolHold::Tap};
}

// A panel tool or a bottle: picked by a tap, then the active tool until the next pick.
constexpr SalonRow activeToolRow(Tool tool, int number, int stage, SalonRow::Rule picks,
                                 SalonRow::Step pick) {
  return {.kind = tool,
          .number = number,
          .stage = stage,
          .picks = picks,
          .pick = pick,
          .press = pressTool,
          .move = moveTool,
          .lift = liftTool,
          .sound = "Tap Button.mp3",
          .hold = ToolHold::UntilNextPick};
}

constexpr int kRowCount = 2 + kPanelToolCount + kBottleCount;

// Made once from the tools' own rows (their kind and stage).
const std::array<SalonRow, kRowCount>& rows() {
  // Static because salonRows and the tool set refer to this table after the call returns.
  static const std::array<SalonRow, kRowCount> table = [] {
    std::array<SalonRow, kRowCount> out{};
    out[0] = arrowRow(kRight);
    out[1] = arrowRow(kLeft);
    // Tool k sits at index 1 + k and bottle b at 1 + kPanelToolCount + b. With twelve of each,
    // that is 2 to 13 and 14 to 25, after the arrows at 0 and 1. panelToolRow and bottleRow count
    // on this order.
    for (int k = 1; k <= kPanelToolCount; ++k) {
      const ToolUse* use = panelToolUse(k);
      out[1 + k] = activeToolRow(use->tool, k, use->stage, panelToolPicks, pickPanelTool);
    }
    // Bottles 1 to 6 belong to stage 5 and 7 to 12 to stage 6.
    for (int b = 1; b <= kBottleCount; ++b)
      out[1 + kPanelToolCount + b] =
          activeToolRow(Tool::Colour, b, b <= 6 ? 5 : 6, bottlePicks, pickBottle);
    return out;
  }();
  return table;
}

}  // namespace

std::span<const SalonRow> salonRows() {
  return rows();
}

ToolSet<Salon, Tool> salonToolSet() {
  return {.rows = rows(),
          .pickAt = PickAt::TouchEnded,
          .onBegan = touchBegan,
          .onMove = farEnough,
          .onLift = touchEnded};
}

const SalonRow& panelToolRow(int k) {
  return rows()[2 + k - 1];
}

const SalonRow& bottleRow(int b) {
  return rows()[2 + kPanelToolCount + b - 1];
}

// Expects a stage from 1 to kStageCount and a panel already reset, as pageArrow does. The stage's
// first bottle, or else its first tool, becomes active without a tap, so the selection and the
// hand's held row must name the same item.
void enterStage(Salon& s, int stage) {
  s.toolStage = stage;
  s.hand->setStage(stage);
  s.panel->showStage(stage);
  const StageRow& row = kStages[stage - 1];
  if (row.firstBottle != 0) {
    selectBottle(s, row.firstBottle, false);
    s.hand->hold(bottleRow(row.firstBottle));
  } else {
    s.panel->selectTool(row.panelTools[0], false);
    s.hand->hold(panelToolRow(row.panelTools[0]));
  }
  s.panel->checkShadow();
}

}  // namespace hair
