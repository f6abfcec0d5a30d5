#pragma once
// The make-up's state record: what the panel, the painting tools and the picks share
// while the scene lives. Everything starts at zero or false; nothing of it outlives the
// scene (the look itself lives in the game state).
#include <array>

#include "engine/base/geometry.h"
#include "engine/sound/audio.h"
#include "girl/face_behaviour.h"

// The make-up's tools: the arrows, every kind of panel item, and the four painting
// tools (the only ones that stay in the hand, until the finger lifts).
enum class MakeUpTool {
  None,
  Arrow,
  Lens,
  LashBottle,
  LashBrush,
  EyeShadow,
  Lipstick,
  Blush1,
  Blush2,
  NoseRing,
  Hair,
  Necklace,
  Bindi
};

// Tool-used flags, one per kind of item; the make-up is complete when all but
// kNeverUsed are set.
enum ToolUsed {
  kUsedLens = 0,
  kUsedLash = 1,
  kUsedShadow = 2,
  kUsedLipstick = 3,
  kUsedBlush = 4,
  kNeverUsed = 5,
  kUsedNoseRing = 6,
  kUsedHair = 7,
  kUsedNecklace = 8,
  kUsedBindi = 9,
  kToolUsedCount = 10
};

// The categories with a line of their own on their first pick.
enum FirstVoice {
  kVoiceLens,
  kVoiceLash,
  kVoiceShadow,
  kVoiceBlush1,
  kVoiceBlush2,
  kVoiceNecklace,
  kVoiceBindi,
  kFirstVoiceCount
};

struct MakeUpState {
  // The bottom panel: the category in view (1..10; 0 before set-up ends) and the page.
  int toolNo = 0;
  int page = 0;
  int zCounter = 1000;  // lipsticks in the hand go above their neighbours

  // Painting (which tool is in the hand is the tool hand's to say).
  bool lipsStarted = false;
  int leftEyeCount = 0, rightEyeCount = 0;  // -1: that side is finished
  int leftBlushCount = 0, rightBlushCount = 0;
  int lipstickCount = 0;
  bool leftCheekDone = false, rightCheekDone = false;

  // Picks.
  bool busy = false;  // a worn item was just picked: no other for 0.5 s
  int itemIndex = 0;  // the panel item of the painting tool or lash brush picked last
  zr::Vec2 savedToolPosition;
  std::array<bool, kToolUsedCount> toolUsed{};
  std::array<bool, kFirstVoiceCount> firstVoiceDone{};
  bool done = false;
  // The lash the face shows (bottle, brush); (1, 1) is the default lash.
  int lashBottle = 1, lashBrush = 1;

  // Voices.
  int stage = 1;
  zr::EffectId stageVoiceId = 0;
  ComplimentGuard compliments;
};
