#pragma once
// The make-up's ten categories, one row each: the compliments and how a
// random value picks one, the first line of the category and how long it holds
// compliments off, and the sparkle after a pick; for the items she wears (lenses, nose
// rings, hair pieces, necklaces with earrings, bindis) also what a pick writes and shows
// and what a second tap on the worn item takes off. The generic steps (makeup_picks.cpp,
// makeup_voices.cpp) read these rows; no step asks which category it is.
//
// README.md shows, as a worked example, how a category is added.
#include <array>
#include <string>

#include "engine/base/geometry.h"
#include "girl/made_up_face.h"
#include "makeup/makeup_state.h"

// The categories, in panel order; the value is the panel tool number (the hand's stage).
enum class MakeUpCategory {
  Lens = 1,
  Lash,
  EyeShadow,
  Lipstick,
  Blush1,
  Blush2,
  NoseRing,
  Hair,
  Necklace,
  Bindi
};
inline constexpr int kMakeUpCategories = 10;

constexpr int toolNumber(MakeUpCategory c) {
  return static_cast<int>(c);
}

// The sparkle after a pick: a chime, the pair of eye particles at two points, and a small
// burst of the celebration layer at one point; each part may be missing.
struct Sparkle {
  bool chime = false;
  bool pair = false;
  std::array<zr::Vec2, 2> pairAt{};
  bool burst = false;
  zr::Vec2 burstAt{};
};

// The line of a category's first pick: the stage whose voice plays, and how long it holds
// compliments off; later picks of some categories ask for a compliment instead.
struct FirstLine {
  int stage = 0;  // 0: the category has no line of its own
  float guardFor = 0;
  bool laterCompliment = false;
};

// An item she wears: the game-state value a pick writes (item n of the panel is value
// n + firstValue - 1; `noneValue` when nothing is worn), the face sprites that show it
// (one, or two: both lenses, earrings and necklace) with each one's picture for a value,
// and how a second tap on the worn item takes it off.
struct WornRule {
  int* chosen = nullptr;
  int* alsoChosen = nullptr;  // a second value a pick writes too (the dress-up's hair)
  int firstValue = 1;
  int noneValue = 0;
  std::array<zr::Sprite*, 2> (*sprites)(const MadeUpFaceNodes&) = nullptr;
  std::string (*picture)(int side, int value) = nullptr;
  bool twoCopies = false;       // a flying copy for each sprite (else one, to the first)
  bool mirrorSecond = false;    // the second copy flies mirrored (the right lens)
  bool showsNoneValue = false;  // taken off, the sprite shows the none value's picture
  bool removalStopsCompliment = true;
  bool waitsOnRemoval = true;  // the busy flag is set for a removal too, not only a pick
  bool stopsItemBounce = false;
  ToolUsed used = kNeverUsed;
};

struct CategoryRow {
  MakeUpCategory category;
  std::array<const char*, 6> compliments{};
  int complimentCount = 0;  // a random value picks line (value % count)
  FirstLine first;
  FirstVoice firstVoice = kFirstVoiceCount;  // the slot that remembers the first line
  Sparkle sparkle;
  WornRule worn;  // a worn item's rule (sprites null: not worn)
};

const CategoryRow& categoryRow(MakeUpCategory c);
// The row of panel tool number `tool`, or null outside 1..10.
const CategoryRow* categoryRowOf(int tool);

// The log line of a pick, by the kind of the row picked ("Panel Tool No : %d , ...
// Selected no : %d": the panel tool number, the item).
const char* pickLog(MakeUpTool kind);
