#include "makeup/makeup_save_plan.h"

#include "shell/game_state.h"

namespace {

// Clears the flag and reports true when the layer has a choice and was painted.
bool take(bool chosen, bool& saveFlag) {
  if (!chosen || !saveFlag) return false;
  saveFlag = false;
  return true;
}

}  // namespace

std::vector<int> takeMakeupLayersToSave() {
  std::vector<int> kinds;
  if (take(lipstickNoSet != 0, isSaveLipstick)) kinds.push_back(kSaveLipstick);
  if (take(blushSet1No != 0 || blushSet2No != 0, isSaveBlush)) kinds.push_back(kSaveBlush);
  if (take(eyeShadowNoSet != 0, isSaveEyeShadow)) kinds.push_back(kSaveEyeShadow);
  return kinds;
}
