#pragma once
// Leaving the make-up, by any way (the settings panel's home, previous or next, or the
// back key), writes each layer whose choice is not 0 and whose save flag is set (a shade
// picked or painted since the last save), and clears those flags. The kinds are the
// make-up's picture numbers: 4 lipstick, 5 blush, 3 eye shadow, in that order.
#include <vector>

inline constexpr int kSaveLipstick = 4;
inline constexpr int kSaveBlush = 5;
inline constexpr int kSaveEyeShadow = 3;

// Decides which layers to write, clears their flags and returns their kinds.
std::vector<int> takeMakeupLayersToSave();
