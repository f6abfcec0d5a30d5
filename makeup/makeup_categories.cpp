#include "makeup/makeup_categories.h"

#include "engine/base/assert.h"
#include "shell/game_state.h"

namespace {

using Sprites = std::array<zr::Sprite*, 2>;

constexpr WornRule lensRule{
    .chosen = &eyeBallNoSet,
    .firstValue = 2,
    .noneValue = 1,
    .sprites = [](const MadeUpFaceNodes& f) { return f.lens; },
    .picture = [](int, int n) { return lensPicture(n); },
    .twoCopies = true,
    .mirrorSecond = true,
    .showsNoneValue = true,
    .waitsOnRemoval = false,
    .stopsItemBounce = true,
    .used = kUsedLens,
};

constexpr std::array<CategoryRow, kMakeUpCategories> kCategories = {{
    {.category = MakeUpCategory::Lens,
     .compliments = {"SO GOOD .mp3", "THAT'S TERRIFIC .mp3", "SPLENDED.mp3", "AWESOME .mp3",
                     "ROCKING .mp3", "LOOKS GOOD ON ME.mp3"},
     .complimentCount = 6,
     .first = {.stage = 3, .guardFor = 4.0f, .laterCompliment = true},
     .firstVoice = kVoiceLens,
     .sparkle = {.chime = true, .pair = true, .pairAt = {{{296, 624}, {481, 625}}}},
     .worn = lensRule},
    // The lowest bit of the value picks: % 2.
    {.category = MakeUpCategory::Lash,
     .compliments = {"FABULOUS .mp3", "NICE .mp3"},
     .complimentCount = 2,
     .first = {.stage = 4, .guardFor = 4.0f, .laterCompliment = true},
     .firstVoice = kVoiceLash,
     .sparkle = {.chime = true, .pair = true, .pairAt = {{{296, 630}, {481, 630}}}}},
    {.category = MakeUpCategory::EyeShadow,
     .first = {.stage = 5, .guardFor = 2.0f},
     .firstVoice = kVoiceShadow},
    {.category = MakeUpCategory::Lipstick,
     .compliments = {"GREAT COLOR .mp3", "WONDERFUL .mp3", "AMAZING .mp3"},
     .complimentCount = 3},
    {.category = MakeUpCategory::Blush1,
     .compliments = {"I LOVE THE MAKE UP .mp3"},
     .complimentCount = 1,
     .first = {.stage = 6, .guardFor = 2.0f},
     .firstVoice = kVoiceBlush1},
    {.category = MakeUpCategory::Blush2,
     .compliments = {"LOVELY BLUSHER .mp3"},
     .complimentCount = 1,
     .first = {.stage = 6, .guardFor = 2.0f},
     .firstVoice = kVoiceBlush2},
    {.category = MakeUpCategory::NoseRing,
     .compliments = {"NICE SHADE .mp3", "TERRIFIC .mp3", "VERY CUTE .mp3", "STYLISH .mp3",
                     "FUNKY .mp3", "SUPER COOL .mp3"},
     .complimentCount = 6,
     .sparkle = {.burst = true, .burstAt = {406, 560}},
     .worn = {.chosen = &noseEarringNoSet,
              .sprites =
                  [](const MadeUpFaceNodes& f) {
                    return Sprites{f.noseRing, nullptr};
                  },
              .picture = [](int, int n) { return noseRingPicture(n); },
              .used = kUsedNoseRing}},
    // AND 3 picks: % 4.
    {.category = MakeUpCategory::Hair,
     .compliments = {"SMART HAIR STYLE .mp3", "GORGEOUS .mp3", "SO STYLISH .mp3", "FANTASTIC .mp3"},
     .complimentCount = 4,
     .sparkle = {.burst = true, .burstAt = {393, 825}},
     .worn = {.chosen = &hairNoSet,
              .alsoChosen = &wornHair,
              .sprites =
                  [](const MadeUpFaceNodes& f) {
                    return Sprites{f.hair, nullptr};
                  },
              .picture = [](int, int n) { return hairPicture(n); },
              .showsNoneValue = true,
              .used = kUsedHair}},
    {.category = MakeUpCategory::Necklace,
     .compliments = {"GREAT DESIGN .mp3", "VERY STYISH .mp3", "LOVELY CHOICE .mp3",
                     "LOOKS GOOD ON ME .mp3", "WOW .mp3", "PERFECT .mp3"},
     .complimentCount = 6,
     .first = {.stage = 8, .guardFor = 2.0f},
     .firstVoice = kVoiceNecklace,
     .sparkle =
         {.pair = true, .pairAt = {{{235, 505}, {549, 506}}}, .burst = true, .burstAt = {387, 267}},
     .worn = {.chosen = &necklaceNoSet,
              .sprites =
                  [](const MadeUpFaceNodes& f) {
                    return Sprites{f.earrings, f.necklace};
                  },
              .picture = [](int side,
                            int n) { return side == 0 ? earringsPicture(n) : necklacePicture(n); },
              .twoCopies = true,
              .removalStopsCompliment = false,
              .used = kUsedNecklace}},
    {.category = MakeUpCategory::Bindi,
     .compliments = {"SO SWEET .mp3", "NICE DESIGN .mp3", "VERY STYLISH .mp3"},
     .complimentCount = 3,
     .first = {.stage = 9, .guardFor = 2.0f, .laterCompliment = true},
     .firstVoice = kVoiceBindi,
     .sparkle = {.burst = true, .burstAt = {387, 701}},
     .worn = {.chosen = &bindiNoSet,
              .sprites =
                  [](const MadeUpFaceNodes& f) {
                    return Sprites{f.bindi, nullptr};
                  },
              .picture = [](int, int n) { return bindiPicture(n); },
              .used = kUsedBindi}},
}};

constexpr bool inPanelOrder(const std::array<CategoryRow, kMakeUpCategories>& rows) {
  for (int i = 0; i < kMakeUpCategories; ++i)
    if (toolNumber(rows[static_cast<size_t>(i)].category) != i + 1) return false;
  return true;
}
static_assert(inPanelOrder(kCategories), "one row per category, in panel order");

// By MakeUpTool, None and Arrow first (they log nothing).
constexpr const char* kPickLogs[] = {
    nullptr,
    nullptr,
    "Panel Tool No : %d , Eye Ball Selected no : %d",
    "Panel Tool No : %d , Eye lash color bottal selected no : %d",
    "Panel Tool No : %d , Eye lash color brush selected no : %d",
    "Panel Tool No : %d , Eye Shadow Selected no : %d",
    "Panel Tool No : %d , Eye Lipstic Selected no : %d",
    "Panel Tool No : %d , Blush Set-1 Selected no : %d",
    "Panel Tool No : %d , Blush Set-2 Selected no : %d",
    "Panel Tool No : %d , Nose Earing Selected no : %d",
    "Panel Tool No : %d , Hair Selected no : %d",
    "Panel Tool No : %d , Neckless Selected no : %d",
    "Panel Tool No : %d , Bindi Selected no : %d",
};
static_assert(std::size(kPickLogs) == static_cast<size_t>(MakeUpTool::Bindi) + 1,
              "one log line per kind of tool, in the order of MakeUpTool");

}  // namespace

const CategoryRow& categoryRow(MakeUpCategory c) {
  const CategoryRow* row = categoryRowOf(toolNumber(c));
  ZR_ASSERT(row, "a make-up category outside the panel");
  return *row;
}

const CategoryRow* categoryRowOf(int tool) {
  if (tool < 1 || tool > kMakeUpCategories) return nullptr;
  return &kCategories[static_cast<size_t>(tool - 1)];
}

const char* pickLog(MakeUpTool kind) {
  const char* line = kPickLogs[static_cast<size_t>(kind)];
  ZR_ASSERT(line, "only panel items log a pick");
  return line;
}
