#pragma once
// The salon's thirteen tools, one row each: where the tool sits in the panel, what a move
// of the finger does with it, its sound, its first-use voice and what the start of a
// touch does. The salon's rows of the activity kit's tool table (hair_salon_tools.h) are
// made from these; nothing about a tool is written elsewhere.
#include <array>

#include "hair/hair_tools.h"

namespace hair {

// The salon's tools (in the order the design checks them) and the panel's arrows; None is
// the empty hand.
enum class Tool {
  None,
  Shampoo,
  Towel,
  Shower,
  Comb,
  Dryer,
  Scissors,
  Trimmer,
  Grower,
  Straightener,
  Curler,
  SoftCurl,
  Colour,
  Razor,
  Arrow,
};
inline constexpr int kToolCount = 13;

// What a first-use voice does to the compliments.
enum class FirstUse {
  None,
  Voice,          // the line plays; a compliment may follow on the next move
  VoiceAndGuard,  // the line plays and blocks compliments for 5 s
};

// What the start of a touch does with the tool in hand.
enum class OnBegin { Nothing, Flutter, DotToTouch };

struct ToolUse {
  Tool tool;
  int panelTool;  // 1..12; 0 for the colour spray, whose items are the bottles
  int stage;      // the panel stage that shows it (the spray: 5 and 6)
  const char* panelPicture;
  void (*move)(HairModel&, const Stroke&);
  const char* sound;
  bool loops;  // the sound repeats until the finger lifts; else it plays once per touch
  const char* firstUseVoice;
  FirstUse firstUse;
  bool compliments;    // a move may play a random compliment
  bool hidesSettings;  // a move hides the settings panel
  OnBegin onBegin;
};

extern const std::array<ToolUse, kToolCount> kToolUses;

// A tool's row (not for None or Arrow).
const ToolUse& toolUse(Tool tool);
// The tool shown as panel tool k (1..12); null for any other number.
const ToolUse* panelToolUse(int k);

// The panel's six stages: the three panel tools shown, or the first of six bottles.
struct StageRow {
  std::array<int, 3> panelTools;  // zeros on a bottle stage
  int firstBottle;                // 0 on a tool stage
};
inline constexpr int kStageCount = 6;
extern const std::array<StageRow, kStageCount> kStages;  // stage s at index s - 1

// The twelve bottles' colours (bottle b at index b - 1).
extern const std::array<zr::Color3B, kBottleCount> kBottleColours;

}  // namespace hair
