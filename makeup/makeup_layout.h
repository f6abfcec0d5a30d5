#pragma once
// Where the make-up's pictures go. Every position is a point of the character layer (or,
// for the panel, of a category layer) in design units; the make-up layer shows its point
// (x, y) on screen at (x, 0.8 y + 102.4), so the pictures are drawn for that squeeze.
// The game, the asset generator and the tests all read these numbers from here.
#include <array>

#include "engine/base/geometry.h"
#include "girl/face_layout.h"

namespace makeup {

// The face stack's layers (girl/face_layout.h) are read here by the same names.
using namespace girl;

// Where a counted marker goes: outside every region for good.
inline constexpr zr::Vec2 kLipsMarkerAway{100000, 1000000};
inline constexpr zr::Vec2 kMarkerAway{100000, 100000};
inline constexpr zr::Vec2 kStampParked{387, 11489};
inline constexpr zr::Vec2 kScreenCentre{384, 512};
// The screen point where a character-layer point shows.
constexpr zr::Vec2 onScreen(zr::Vec2 p) {
  return {p.x, kLayerScaleY * p.y + 512 * (1 - kLayerScaleY)};
}

// Where a picked lash brush's copy flies to.
inline constexpr zr::Vec2 kLashTarget{389, 628};

// --- The saved pictures --------------------------------------------------------------

struct SavedPicture {
  int kind;          // 4 lips, 5 blush, 3 eye shadow
  const char* file;  // in the writable directory
  zr::Size size;     // design units (pixels at POSX = POSY = 1)
  zr::Vec2 coverAt;  // where the cover's centre goes in the small texture
};
inline constexpr std::array<SavedPicture, 3> kSavedPictures = {{
    {4, "imageMackUpLipstic.png", {130, 45}, {62, 47}},
    {5, "imageBlushSet1.png", {393, 492}, {195.5f, 119}},
    {3, "imageMackUpEyeShadow.png", {399, 124}, {194.6f, -82}},
}};
// The character-layer rectangle each saved picture holds.
constexpr zr::Rect savedRect(const SavedPicture& p) {
  return {kScreenCentre.x - p.coverAt.x, kScreenCentre.y - p.coverAt.y, p.size.width,
          p.size.height};
}

// --- Painting ------------------------------------------------------------------------

inline constexpr int kMarkerCount = 150;
inline constexpr int kLeftEyeMarkers = 66, kRightEyeMarkers = 81;
inline constexpr int kCheekMarkers = 72;
inline constexpr int kLipsMarkers = 43;
inline constexpr int kLipsDone = 42;   // markers that complete the lips
inline constexpr int kCheekDone = 70;  // a cheek is done above this count
// Where the lips are tested for the first touch of a lipstick drag (lower-left corner).
inline constexpr zr::Rect kLipsEntry{280, 260, 200, 120};
inline constexpr float kLipsEntryProbe = 10;

// Stamp offsets from the finger and where each tool sits relative to it.
inline constexpr zr::Vec2 kLipstickStamp{0, 165};
inline constexpr zr::Vec2 kBlush1Stamp{-65, 100};
inline constexpr zr::Vec2 kBlush2Stamp{0, 100};
inline constexpr zr::Vec2 kShadowStamp{-40, 155};
inline constexpr zr::Vec2 kLipstickGrip{0, 80};
inline constexpr zr::Vec2 kBlush1Grip{-40, 50};
inline constexpr zr::Vec2 kBlush2Grip{0, 80};
inline constexpr zr::Vec2 kShadowGrip{-20, 80};

// Particles at the end of a region.
inline constexpr zr::Vec2 kLipsDoneAt{391, 483};
inline constexpr std::array<zr::Vec2, 2> kCheekDoneAt = {{{295, 531}, {482, 531}}};
inline constexpr std::array<zr::Vec2, 2> kLidDoneAt = {{{293, 628}, {478, 628}}};

// The region indications: picture, position and how far the pulse shrinks.
struct Indication {
  const char* file;
  zr::Vec2 at;
  float pulse;
};
inline constexpr Indication kBlushIndication{"MackpUp_Blush_Indication.png", {385, 538}, 0.95f};
inline constexpr Indication kShadowIndication{
    "MackpUp_EyeShadow_Indication.png", {390, 650}, 0.95f};
inline constexpr Indication kLipsIndication{"MackpUp_Lips_Indication.png", {385, 485}, 0.9f};

// The five point tables (design points): concentric rings over each region.
inline constexpr std::array<zr::Vec2, 66> kLeftEyePoints = {{
    {215, 683}, {232, 691}, {255, 699}, {346, 678}, {331, 689}, {312, 696}, {292, 700}, {271, 700},
    {251, 696}, {232, 689}, {217, 678}, {205, 666}, {198, 651}, {195, 636}, {198, 621}, {205, 606},
    {217, 594}, {232, 583}, {251, 576}, {271, 572}, {292, 572}, {312, 576}, {331, 583}, {346, 594},
    {358, 606}, {368, 621}, {346, 644}, {339, 658}, {327, 670}, {311, 679}, {292, 683}, {271, 683},
    {252, 679}, {236, 670}, {224, 658}, {217, 644}, {217, 628}, {224, 614}, {236, 602}, {252, 593},
    {271, 589}, {292, 589}, {311, 593}, {327, 602}, {339, 614}, {346, 628}, {320, 651}, {306, 662},
    {287, 668}, {266, 666}, {249, 657}, {240, 644}, {240, 628}, {249, 615}, {266, 606}, {287, 604},
    {306, 610}, {320, 621}, {325, 636}, {282, 652}, {263, 644}, {263, 628}, {282, 620}, {300, 628},
    {300, 644}, {331, 584},
}};
inline constexpr std::array<zr::Vec2, 81> kRightEyePoints = {{
    {398, 633}, {404, 649}, {408, 665}, {548, 678}, {538, 687}, {526, 694}, {511, 699}, {496, 703},
    {480, 704}, {464, 703}, {449, 699}, {434, 694}, {422, 687}, {412, 678}, {404, 667}, {400, 656},
    {398, 644}, {400, 633}, {404, 622}, {412, 611}, {422, 602}, {434, 595}, {449, 590}, {464, 586},
    {480, 585}, {496, 586}, {511, 590}, {526, 595}, {538, 602}, {548, 611}, {556, 622}, {562, 633},
    {541, 650}, {537, 662}, {529, 672}, {517, 680}, {504, 686}, {488, 689}, {472, 689}, {456, 686},
    {443, 680}, {431, 672}, {423, 662}, {419, 650}, {419, 639}, {423, 627}, {431, 617}, {443, 609},
    {456, 603}, {472, 600}, {488, 600}, {504, 603}, {517, 609}, {529, 617}, {537, 627}, {541, 639},
    {518, 656}, {509, 666}, {496, 672}, {480, 674}, {464, 672}, {451, 666}, {442, 656}, {439, 644},
    {442, 633}, {451, 623}, {464, 617}, {480, 615}, {496, 617}, {509, 623}, {518, 633}, {521, 644},
    {488, 658}, {472, 658}, {461, 650}, {461, 639}, {472, 631}, {488, 631}, {499, 639}, {499, 650},
    {562, 610},
}};
inline constexpr std::array<zr::Vec2, 72> kLeftBlushPoints = {{
    {219, 595}, {231, 604}, {245, 605}, {347, 569}, {337, 583}, {324, 594}, {310, 602}, {294, 605},
    {279, 604}, {264, 599}, {250, 589}, {239, 576}, {229, 561}, {223, 543}, {219, 523}, {219, 504},
    {223, 484}, {229, 466}, {239, 451}, {250, 438}, {264, 428}, {279, 423}, {294, 422}, {310, 425},
    {324, 433}, {337, 444}, {347, 458}, {355, 475}, {362, 494}, {344, 524}, {339, 543}, {330, 560},
    {317, 573}, {302, 580}, {286, 582}, {271, 577}, {257, 567}, {246, 552}, {239, 534}, {237, 514},
    {239, 493}, {246, 475}, {257, 460}, {271, 450}, {286, 445}, {302, 447}, {317, 454}, {330, 467},
    {339, 484}, {344, 503}, {323, 533}, {313, 549}, {298, 558}, {283, 558}, {268, 549}, {258, 533},
    {255, 514}, {258, 494}, {268, 478}, {283, 469}, {298, 469}, {313, 478}, {323, 494}, {326, 514},
    {294, 536}, {279, 531}, {273, 514}, {279, 496}, {294, 491}, {307, 504}, {307, 523}, {290, 532},
}};
inline constexpr std::array<zr::Vec2, 72> kRightBlushPoints = {{
    {421, 597}, {437, 602}, {451, 600}, {541, 573}, {531, 584}, {519, 593}, {506, 599}, {491, 602},
    {477, 601}, {463, 597}, {450, 589}, {438, 579}, {430, 566}, {424, 551}, {420, 536}, {420, 519},
    {424, 504}, {430, 489}, {438, 476}, {450, 466}, {463, 458}, {477, 454}, {491, 453}, {506, 456},
    {519, 462}, {531, 471}, {541, 482}, {549, 496}, {555, 511}, {538, 536}, {533, 552}, {525, 566},
    {513, 576}, {499, 582}, {484, 583}, {469, 580}, {456, 571}, {446, 559}, {439, 544}, {437, 528},
    {439, 511}, {446, 496}, {456, 484}, {469, 475}, {484, 472}, {499, 473}, {513, 479}, {525, 489},
    {533, 503}, {538, 519}, {518, 544}, {509, 557}, {495, 564}, {480, 564}, {466, 557}, {457, 544},
    {454, 528}, {457, 511}, {466, 498}, {480, 491}, {495, 491}, {509, 498}, {518, 511}, {521, 528},
    {491, 546}, {477, 542}, {471, 528}, {477, 513}, {491, 509}, {503, 519}, {503, 536}, {453, 539},
}};
inline constexpr std::array<zr::Vec2, 43> kLipsPoints = {{
    {308, 504}, {320, 507}, {331, 513}, {435, 510}, {415, 515}, {392, 517}, {369, 516}, {347, 513},
    {329, 507}, {316, 500}, {308, 491}, {309, 483}, {316, 474}, {329, 467}, {347, 461}, {369, 458},
    {392, 457}, {415, 459}, {435, 464}, {451, 470}, {465, 478}, {438, 491}, {427, 499}, {409, 505},
    {386, 507}, {364, 505}, {346, 499}, {335, 491}, {335, 483}, {346, 475}, {364, 469}, {386, 467},
    {409, 469}, {427, 475}, {438, 483}, {403, 495}, {381, 497}, {363, 491}, {363, 483}, {381, 477},
    {403, 479}, {413, 487}, {417, 487},
}};

}  // namespace makeup
