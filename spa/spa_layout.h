#pragma once
// Where the spa's pictures go, in one place for the game, the picture generator
// (tools/art/spa_*.cpp) and the tests: design points of the face layer (face points) or
// of the scene layer, the strip's positions, and the point tables the tools test. The
// face layer shows its point (x, y) at scene point (x, 0.8 y + 52.4).
#include <array>
#include <cstdint>

#include "engine/base/geometry.h"

namespace spa {

inline constexpr zr::Vec2 kOffScreen{10000, 10000};
// The screen centre and the mask point (face mask 1's position, passed unchanged).
inline constexpr zr::Vec2 kCentre{384, 512};
inline constexpr zr::Vec2 kMaskPoint{380, 595};

// The face layer: moved down by 50 and squeezed to 0.8 of its height about its centre
// (384, 512), so face point (x, y) shows at scene point (x, 0.8 y + 52.4).
// The pictures are painted with the exact values, the game uses their nearest floats.
inline constexpr double kFaceScaleYExact = 0.8;
inline constexpr double kFaceShowsAtYExact = 52.4;  // 512 - 0.8 x 512 - 50
inline constexpr zr::Vec2 kFaceLayerPosition{0, -50};
inline constexpr float kFaceLayerScaleY = static_cast<float>(kFaceScaleYExact);
inline constexpr float kFaceShowsAtY = static_cast<float>(kFaceShowsAtYExact);
constexpr zr::Vec2 faceToScene(zr::Vec2 face) {
  return {face.x, kFaceLayerScaleY * face.y + kFaceShowsAtY};
}

// The face layer's pictures: file, face point, z-order.
struct FacePicture {
  const char* file;
  zr::Vec2 at;
  int z;
};
// Left, then right.
inline constexpr std::array<FacePicture, 2> kEyeWhites = {
    {{"SpaV_EyeLeft_Back.png", {293, 625}, 31}, {"SpaV_EyeRight_Back.png", {475, 625}, 31}}};
inline constexpr std::array<FacePicture, 2> kRedEyes = {
    {{"SpaV_RedLeft_Color.png", {293, 625}, 31}, {"SpaV_RedRight_Color.png", {475, 625}, 31}}};
inline constexpr std::array<FacePicture, 2> kEyeBalls = {
    {{"SpaV_EyeLeftball.png", {295, 625}, 31}, {"SpaV_EyeRightball.png", {475, 625}, 31}}};
inline constexpr FacePicture kFace{"SpaV_Character_Back.png", {383, 439}, 31};
inline constexpr FacePicture kHairTowel{"SpaV_Hair_Towel.png", {374, 698}, 35};
inline constexpr FacePicture kBelowEyes{"SpaV_Below_Eyes.png", {390, 607}, 31};
inline constexpr FacePicture kEyelash{"SpaV_Eyelash.png", {384, 637}, 35};
inline constexpr FacePicture kEyebrow{"SpaV_Eyebrow.png", {385, 681}, 35};
inline constexpr FacePicture kClosedEyes{"SpaV_Closed_Eyes.png", {384, 646}, 35};
inline constexpr std::array<FacePicture, 3> kMasks = {{{"SpaV_Move_Mask_1.png", {380, 595}, -10},
                                                       {"SpaV_Move5_Mask_2.png", {380, 595}, -10},
                                                       {"SpaV_Move6_Mask_3.png", {380, 600}, -10}}};
inline constexpr FacePicture kSoapDirt{"SpaV_Soap_Dirt_on_face.png", {390, 596}, 31};
inline constexpr std::array<FacePicture, 3> kScrubDirt = {
    {{"SpaV_Scrub_1_Dirt.png", {381, 594}, 31},
     {"SpaV_Scrub_2_Dirt.png", {382, 567}, 31},
     {"SpaV_Scrub_3_Dirt.png", {397, 549}, 31}}};
inline constexpr FacePicture kNoseDirt{"SpaV_Nose_Dirt.png", {386, 581}, 31};

inline constexpr int kFoamCount = 6;
inline constexpr int kDropCount = 17;
inline constexpr int kPimpleCount = 5;
inline constexpr int kHairCount = 5;

struct Placement {
  zr::Vec2 position;
  float rotation = 0;
  float scale = 1;
};

inline constexpr std::array<Placement, kFoamCount> kFoam = {{
    {{338, 744}},
    {{414, 744}},
    {{301, 532}, -58},
    {{477, 546}, 58, 0.8f},
    {{419, 438}, 0, 0.6f},
    {{346, 440}, 30, 0.6f},
}};

inline constexpr std::array<zr::Vec2, kDropCount> kDrops = {{
    {443, 752},
    {285, 716},
    {345, 699},
    {398, 681},
    {495, 706},
    {374, 631},
    {397, 586},
    {347, 561},
    {244, 572},
    {280, 540},
    {257, 520},
    {304, 486},
    {332, 442},
    {458, 557},
    {512, 538},
    {476, 498},
    {456, 446},
}};

inline constexpr std::array<zr::Vec2, kPimpleCount> kPimples = {{
    {343, 736},
    {476, 720},
    {287, 535},
    {490, 505},
    {365, 442},
}};

inline constexpr std::array<zr::Vec2, kHairCount> kLeftHairs = {{
    {338, 679},
    {315, 690},
    {288, 693},
    {265, 692},
    {246, 685},
}};
inline constexpr std::array<zr::Vec2, kHairCount> kRightHairs = {{
    {441, 687},
    {468, 695},
    {499, 698},
    {524, 688},
    {536, 676},
}};

// Lower-left corners of the 5 x 5 check points, in canvas (face) coordinates.
inline constexpr int kCheckPointCount = 29;
inline constexpr float kCheckSize = 5;
inline constexpr std::array<zr::Vec2, kCheckPointCount> kCheckPoints = {{
    {317, 760}, {385, 772}, {452, 757}, {301, 729}, {377, 722}, {470, 734}, {390, 684}, {383, 618},
    {387, 557}, {235, 598}, {282, 580}, {252, 522}, {287, 473}, {349, 425}, {443, 433}, {495, 483},
    {523, 555}, {534, 597}, {481, 585}, {430, 583}, {445, 559}, {388, 514}, {286, 544}, {488, 545},
    {276, 514}, {389, 722}, {428, 737}, {445, 454}, {303, 490},
}};

// Lower-left corners of the 5 x 5 powder points, in scene coordinates.
inline constexpr int kPowderPointCount = 10;
inline constexpr std::array<zr::Vec2, kPowderPointCount> kPowderPoints = {{
    {387, 367},
    {384, 373},
    {300, 438},
    {284, 515},
    {321, 691},
    {438, 691},
    {378, 638},
    {389, 530},
    {479, 502},
    {490, 456},
}};

inline zr::Rect pointBox(zr::Vec2 lowerLeft) {
  return {lowerLeft.x, lowerLeft.y, kCheckSize, kCheckSize};
}

// Eye patches and cucumbers: targets and where the placed pieces go.
inline constexpr std::array<zr::Vec2, 2> kPatchTargets = {{{288, 575}, {488, 575}}};  // face
inline constexpr std::array<FacePicture, 2> kPlacedPatches = {
    {{"SpaV_Use4_Left_Obje.png", {295, 592}, 34}, {"SpaV_Use4_Right_Obj.png", {475, 592}, 34}}};
inline constexpr std::array<zr::Vec2, 2> kBrowTargets = {{{289, 610}, {485, 615}}};      // scene
inline constexpr std::array<zr::Vec2, 2> kCucumberTargets = {{{294, 564}, {479, 562}}};  // scene
inline constexpr zr::Vec2 kStripTarget{384, 491};                                        // scene
inline constexpr zr::Vec2 kPlacedStrip{386, 571};                                        // face

// The strip: page p shows with the strip at (-768 p, 100).
inline constexpr int kPageCount = 9;
inline constexpr float kPageWidth = 768;
inline constexpr float kStripY = 100;
// The scene point of strip position `at` while page `page` shows.
constexpr zr::Vec2 stripToScene(zr::Vec2 at, int page) {
  return {at.x - kPageWidth * static_cast<float>(page), at.y + kStripY};
}
inline constexpr zr::Vec2 kSoapRest{150, 90};
inline constexpr std::array<zr::Vec2, 5> kPanelShowers = {
    {{360, 74}, {1138, 74}, {1906, 74}, {4210, 74}, {4978, 74}}};
inline constexpr std::array<zr::Vec2, 6> kPanelTowels = {
    {{580, 52}, {1348, 52}, {2116, 52}, {4420, 52}, {5188, 52}, {5896, 52}}};
inline constexpr std::array<zr::Vec2, 3> kMaskPots = {{{918, 93}, {1686, 93}, {4758, 115}}};
inline constexpr zr::Vec2 kPanelPimpleRemover{2534, 65};
inline constexpr zr::Vec2 kBudBottles{2814, 110};
inline constexpr zr::Vec2 kEyePatchTray{3322, 65};
inline constexpr zr::Vec2 kPanelTweezers{3592, 70};
inline constexpr std::array<zr::Vec2, 4> kPanelCucumbers = {
    {{3990, 80}, {3990, 80}, {3980, 95}, {4020, 95}}};
inline constexpr zr::Vec2 kPanelSteamer{5626, 120};
inline constexpr zr::Vec2 kNoseBoxes{6394, 85};
inline constexpr zr::Vec2 kPowderBottles{6664, 125};
inline constexpr uint8_t kGreyed = 150;  // a panel towel or an arrow that does not act

// Where each tool sits relative to the finger T while it is held (scene offsets).
inline constexpr zr::Vec2 kSoapGrip{0, 60};
inline constexpr zr::Vec2 kShowerGrip{-20, -420};
inline constexpr zr::Vec2 kShowerWaterGrip{-160, 160};
inline constexpr zr::Vec2 kShowerHitGrip{-50, 90};
inline constexpr zr::Vec2 kTowelGrip{0, 50};
inline constexpr zr::Vec2 kTowelHitGrip{0, 160};
inline constexpr zr::Vec2 kBrushGrip{-20, 50};
inline constexpr zr::Vec2 kEraserGrip{-90, 160};
inline constexpr zr::Vec2 kRemoverGrip{-20, 120};
inline constexpr zr::Vec2 kRemoverHitGrip{-40, 270};  // from F, in face points
inline constexpr zr::Vec2 kBudHitGrip{-40, 250};      // from F, in face points
inline constexpr zr::Vec2 kPatchGrip{0, 40};
inline constexpr zr::Vec2 kTweezerGrip{-90, 40};
inline constexpr zr::Vec2 kTweezerHitGrip{-120, 130};
inline constexpr zr::Vec2 kCucumberGrip{0, 50};
inline constexpr zr::Vec2 kSteamerGrip{0, 100};
inline constexpr zr::Vec2 kSteamGrip{0, 160};
inline constexpr zr::Vec2 kStripGrip{0, 50};
inline constexpr zr::Vec2 kPowderGrip{0, 50};
inline constexpr zr::Vec2 kPowderDustGrip{0, 150};

}  // namespace spa
