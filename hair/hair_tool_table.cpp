/*
 * Holds the salon's fixed data in constant tables for tools, panel stages and bottle colours, with
 * two lookups over the tools. A tool is found either by its enum value, used as an index, or by
 * its panel number through a search, because panel numbers run in another order than the rows. The
 * panel numbers in the stage table have to agree with the stage column of the tool rows.
 */
#include "hair/hair_tool_table.h"

namespace hair {

// clang-format off
const std::array<ToolUse, kToolCount> kToolUses = {{
    // tool, panel, stage, picture, move, sound, loops, first-use voice, first use,
    // compliments, hides settings, on touch begin
    {Tool::Shampoo, 1, 1, "Panel_ShampooBottle.png", shampooMethod, "shampoo rub.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Towel, 2, 1, "HS_Towel.png", towelMethod, "towel.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Shower, 3, 1, "HS_Shower_on_Panel.png", showerMethod, "shower.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Comb, 5, 2, "HS_comb.png", combMethod, "comb.mp3", true,
     "SUPERB HAIR STYLE .mp3", FirstUse::VoiceAndGuard, true, true, OnBegin::DotToTouch},
    {Tool::Dryer, 6, 2, "HS_hair_dryer.png", dryerMethod, "blower.mp3", true,
     nullptr, FirstUse::None, false, false, OnBegin::Flutter},
    {Tool::Scissors, 7, 3, "HS_scissors.png", scissorMethod, "scissor cut.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Trimmer, 8, 3, "HS_trimmer.png", trimmerMethod, "hair trimmer.mp3", true,
     "TRIM THE HAIR CAREFULLY .mp3", FirstUse::VoiceAndGuard, true, true, OnBegin::Nothing},
    {Tool::Grower, 4, 2, "HS_hair_grower.png", hairOilMethod, "hair restoration.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Straightener, 9, 4, "HS_hair-statner.png", straightMethod, "hair straightener.mp3", true,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Curler, 10, 4, "HS_hair-curler.png", curlMethod, "hair design machine sound.mp3", true,
     "LOVE THE CURLS .mp3", FirstUse::VoiceAndGuard, true, true, OnBegin::Nothing},
    {Tool::SoftCurl, 11, 4, "HS_SoftCurly.png", softCurlMethod, "hair design machine sound.mp3",
     true, nullptr, FirstUse::None, true, true, OnBegin::Nothing},
    {Tool::Colour, 0, 5, "HS_colour_bottle.png", colorMethod, "spray.mp3", true,
     "WOW GREAT HAIR COLOR .mp3", FirstUse::Voice, true, true, OnBegin::Nothing},
    {Tool::Razor, 12, 3, "HS_ToolRazor.png", razorMethod, "razer.mp3", false,
     nullptr, FirstUse::None, true, true, OnBegin::Nothing},
}};

// Razor is panel tool 12 yet belongs to stage 3, so that row skips from 8 to 12. The last two rows
// show bottles 1 to 6 and 7 to 12.
const std::array<StageRow, kStageCount> kStages = {{
    {{1, 2, 3}, 0},
    {{4, 5, 6}, 0},
    {{7, 8, 12}, 0},
    {{9, 10, 11}, 0},
    {{0, 0, 0}, 1},
    {{0, 0, 0}, 7},
}};

const std::array<zr::Color3B, kBottleCount> kBottleColours = {{
    {26, 159, 202}, {6, 68, 185},  {65, 0, 112},   {76, 231, 41},  {255, 240, 205}, {255, 0, 0},
    {251, 81, 0},   {10, 10, 10},  {219, 0, 168},  {204, 253, 76}, {60, 14, 8},     {250, 222, 130},
}};
// clang-format on

const ToolUse& toolUse(Tool tool) {
  // Relies on kToolUses keeping the order of the Tool enum: Razor has the value 13 and reads index
  // 12. Reordering only one of the two gives tools each other's rows.
  return kToolUses[static_cast<int>(tool) - 1];
}

const ToolUse* panelToolUse(int k) {
  // The colour spray's row has panelTool 0, so without the k != 0 test a lookup of 0 would return
  // the spray instead of null.
  for (const ToolUse& row : kToolUses)
    if (row.panelTool == k && k != 0) return &row;
  return nullptr;
}

}  // namespace hair
