#pragma once
// The spa's state record: what the tools, the stations and the strip share while the
// scene lives, with the spa's named enumerations (stations, events, tool ids). Everything starts at
// zero or false; nothing of it outlives the scene.
#include <array>

#include "engine/base/geometry.h"
#include "engine/sound/audio.h"
#include "spa/spa_layout.h"

// The celebration events, each played once per scene (paging re-arms a few).
enum class SpaEvent {
  SoapFoam,
  SoapWash,
  Towel1,
  Towel2,
  Towel3,
  Towel4,
  Towel5,
  Towel6,
  Mask1Applied,
  Mask2Applied,
  Mask3Applied,
  Mask1Wash,
  Mask2Wash,
  Mask3Wash,
  CucumberWash,
  Pimples,
  Marks,
  EyePatches,
  Eyebrows,
  Cucumbers,
  Steam,
  NoseStrip,
  Powder,
  Count
};
inline constexpr int kSpaEventCount = static_cast<int>(SpaEvent::Count);

// The nine stations, in the order of their work.
enum class Station { Soap, Mask1, Mask2, Pimples, EyePatches, Cucumbers, Mask3, Steam, NoseStrip };
inline constexpr int kStationCount = 9;
using spa::kCheckPointCount;
using spa::kPowderPointCount;

// The tool picked last (the strip's tools in the order of their pages). The nose strip
// and the powder brush leave it as it was.
enum class SpaToolId {
  None = 0,
  Soap = 1,
  Shower1 = 2,
  Towel1 = 3,
  MaskBrush1 = 4,
  Shower2 = 5,
  Towel2 = 6,
  MaskBrush2 = 7,
  Shower3 = 8,
  Towel3 = 9,
  PimpleRemover = 10,
  Bud = 11,
  Patch = 12,
  Tweezers = 13,
  Cucumber = 14,
  Shower4 = 15,
  Towel4 = 16,
  MaskBrush3 = 17,
  Shower5 = 18,
  Towel5 = 19,
  Steamer = 20,
  Towel6 = 21,
};

struct SpaState {
  zr::Vec2 touchPoint;                 // last touch, in the scene layer's space
  SpaToolId toolId = SpaToolId::None;  // tool picked by the last touch start
  int pageIndex = 0;                   // tool-strip page 0..8
  // Which tool is in the hand is the tool table's (SpaModel::tools), not the state's.

  std::array<int, kStationCount> stationState{};
  std::array<bool, kStationCount> stationDone{};
  std::array<bool, kSpaEventCount> celebrated{};

  bool loopSoundOn = false;        // a rubbing sound is playing
  zr::EffectId loopSoundId = 0;    // the rubbing sound (or a sound played directly)
  zr::EffectId showerSoundId = 0;  // the looping shower
  zr::EffectId praiseSoundId = 0;  // the last compliment

  bool soapFinished = false;          // the foam is full in this round (paging clears it)
  bool soapApplied = false;           // the foam has been full at least once
  bool showerBlocked = false;         // a wash has just finished; the shower does nothing
  std::array<bool, 3> maskApplied{};  // revealed and waiting for its wash
  bool needSnapshot = false;
  std::array<bool, kCheckPointCount> checkHit{};

  bool pimplesDone = false, budDone = false, browsDone = false;
  int patchCount = 0, lastPatchSide = 0;  // side 1 left, 2 right
  bool leftPatchOn = false, rightPatchOn = false;
  bool leftCucumberOn = false, rightCucumberOn = false, bothCucumbersOn = false;
  int steamCount = 0;  // steam moves counted in the current drag
  bool steamDone = false, steamOnce = false;
  bool stripPlaced = false, stripDone = false;
  std::array<bool, kPowderPointCount> powderHit{};
  bool glowDone = false;
  bool rightArrowUsed = false;  // since the strip was last on page 0
};
