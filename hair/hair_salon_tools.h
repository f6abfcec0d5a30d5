#pragma once
// The salon on the activity kit's tool table: the two arrows, the twelve panel tools and
// the twelve bottles as rows (menus/tool_table.h), all picked by a tap that ends a touch;
// a picked tool stays the active one, and every drag applies it, until another row is
// picked. The steps here are the salon's touch rules: the 10-unit move filter, the
// voices, the tool's sound, the hint and what a lift puts away. What a tool does to the
// hair is its row in hair_tool_table.h.
#include <array>
#include <span>

#include "girl/face_behaviour.h"
#include "hair/hair_model.h"
#include "hair/hair_tool_table.h"
#include "menus/tool_table.h"

class HairSalon;

namespace hair {

class HairPanel;
class HairView;

// What the rows work on: the hair and its sprites, the panel, the scene (voices, timers,
// hint, settings panel) and the per-touch state.
struct Salon {
  HairModel* hair = nullptr;
  HairView* view = nullptr;
  HairPanel* panel = nullptr;
  HairSalon* scene = nullptr;
  ToolHand<Salon, Tool>* hand = nullptr;

  int toolStage = 1;
  int selectedPanelTool = 0;     // the last panel tool tapped, 1..12
  bool toolSoundPending = true;  // the current touch has not started its tool sound yet
  unsigned int toolSoundId = 0;
  ComplimentGuard compliments;                   // closed for 5 s after a compliment
  std::array<bool, kToolCount + 1> firstUsed{};  // by Tool
  bool hintArmed = true;
  zr::Vec2 touchStart, lastMove;
};

using SalonRow = ::ToolRow<Salon, Tool>;

// The rows in the order a tap tries them: right arrow, left arrow, tools 1..12, bottles.
std::span<const SalonRow> salonRows();
ToolSet<Salon, Tool> salonToolSet();
// The row of panel tool k (1..12) or of bottle b (1..12).
const SalonRow& panelToolRow(int k);
const SalonRow& bottleRow(int b);

// Shows stage s in the panel and makes its first item the active tool.
void enterStage(Salon& s, int stage);

}  // namespace hair
