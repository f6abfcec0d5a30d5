#pragma once
// Where the hair salon's pictures go and how big they are: the game places them, the
// asset generator draws them to fit, and the tests touch them, all from this header.
// Points are in the salon layer's own space (design points, y up). The layer is squeezed
// to 0.8 of its height about the screen's centre, so layer point (x, y) shows at screen
// point (x, 0.8 y + 102.4); the layer-space size of a picture is its PNG size.
#include <array>

#include "engine/base/geometry.h"

namespace hair {

// --- The layer ---------------------------------------------------------------------------
inline constexpr float kLayerScaleY = 0.8f;
inline constexpr float kBackgroundScaleY = 1.3f;
// The screen row (y up) where layer point y shows.
constexpr float screenYOf(float layerY) {
  return kLayerScaleY * layerY + (1 - kLayerScaleY) * 512;
}
// The layer point shown at screen row y (y up).
constexpr float layerYOf(float screenY) {
  return (screenY - (1 - kLayerScaleY) * 512) / kLayerScaleY;
}

// --- Picture sizes (PNG pixels = layer units at scale 1) ---------------------------------
inline constexpr zr::Size kStrandSize{32, 256};
inline constexpr zr::Size kHitDotSize{16, 16};
inline constexpr zr::Size kBubbleSize{44, 44};
inline constexpr zr::Size kDropSize{20, 28};
inline constexpr zr::Size kTowelInUseSize{170, 130};
inline constexpr zr::Size kShampooHandSize{150, 150};
inline constexpr zr::Size kShowerSize{380, 260};
inline constexpr zr::Size kSparkleSize{24, 24};
inline constexpr zr::Size kBackgroundSize{768, 1024};
inline constexpr zr::Size kPanelSize{768, 440};
// The arrows sit at the panel's edges beside the first and last tools: narrow enough that
// no tool of any stage meets them (the shower on the panel is narrow for the same reason).
inline constexpr zr::Size kArrowSize{44, 70};
inline constexpr zr::Size kToolSize{120, 120};
inline constexpr zr::Size kShowerOnPanelSize{60, 120};
inline constexpr zr::Size kToolShadowSize{110, 30};
inline constexpr zr::Size kBottleSize{100, 170};  // bottle and cap pictures alike
inline constexpr zr::Size kHintHandSize{150, 170};
inline constexpr zr::Size kFaceSize{520, 620};
inline constexpr zr::Size kBodySize{640, 460};
inline constexpr zr::Size kEyeBackSize{100, 110};
inline constexpr zr::Size kEyeballSize{56, 66};
inline constexpr zr::Size kEyelidSize{130, 150};
inline constexpr zr::Size kEyebrowsSize{330, 70};
inline constexpr zr::Size kLipsSize{120, 70};

// Strand anchors: the root's place inside the strand picture.
inline constexpr zr::Vec2 kFrontAnchor{0.5f, 0.05f};
inline constexpr zr::Vec2 kBackAnchor{0.5f, 0.04f};
inline constexpr zr::Vec2 kShowerAnchor{0.7f, 0.35f};
// The shower's rose, from the picture's anchor (layer units, y up): where the water starts,
// 210 left of and 119 above the anchor, as the shower places its water.
inline constexpr zr::Vec2 kShowerRoseFromAnchor{-210, 119};

// --- Scene objects -----------------------------------------------------------------------
inline constexpr zr::Vec2 kScreenCentre{384, 512};
inline constexpr zr::Vec2 kPanelAt{384, -55};
inline constexpr float kPanelScaleY = 1.3f;
inline constexpr zr::Vec2 kLeftEyeBackAt{296, 521}, kRightEyeBackAt{481, 521};
inline constexpr zr::Vec2 kLeftEyeballAt{296, 522}, kRightEyeballAt{480, 522};
inline constexpr zr::Vec2 kBodyAt{386, 120};
inline constexpr zr::Vec2 kFaceAt{386, 536};
inline constexpr zr::Vec2 kEyebrowsAt{388, 571};
inline constexpr zr::Vec2 kLipsAt{390, 381};
inline constexpr zr::Vec2 kLeftEyelidAt{295, 541}, kRightEyelidAt{479, 542};
inline constexpr zr::Vec2 kRightArrowAt{736, 100}, kLeftArrowAt{30, 100};
inline constexpr float kToolShadowY = 60;
inline constexpr zr::Vec2 kHintHandAt{380, 387};
inline constexpr float kHintHandRotation = 20, kHintHandScale = 0.7f;
inline constexpr zr::Vec2 kHintFrom{152, 499}, kHintTo{639, 672};
inline constexpr float kBottleScale = 0.75f, kBottleShadowScale = 0.7f;
inline constexpr zr::Vec2 kHitDotAt{650, 100};
// The point the dryer rule orders the front strands from at set-up.
inline constexpr zr::Vec2 kOrderPoint{283, 1003};

// The panel's twelve tools (number k at index k - 1) and the six bottle places of a page.
inline constexpr int kPanelToolCount = 12;
inline constexpr std::array<zr::Vec2, kPanelToolCount> kToolPlaces = {{
    {113, 176},  // 1 shampoo
    {350, 80},   // 2 towel
    {683, 135},  // 3 shower
    {113, 150},  // 4 hair grower
    {370, 100},  // 5 comb
    {625, 100},  // 6 dryer
    {150, 100},  // 7 scissors
    {390, 100},  // 8 trimmer
    {175, 100},  // 9 straightener
    {417, 130},  // 10 curler
    {627, 130},  // 11 soft-curl tool
    {617, 100},  // 12 razor
}};
inline constexpr int kBottleCount = 12;
inline constexpr std::array<float, 6> kBottleX = {93, 208, 323, 438, 553, 668};
inline constexpr float kBottleY = 100;
constexpr zr::Vec2 bottlePlace(int bottle) {  // bottle 1..12
  return {kBottleX[(bottle - 1) % 6], kBottleY};
}

// --- Parking places (far outside the screen) -----------------------------------------------
inline constexpr zr::Vec2 kShampooHandPark{645564, 564564};
inline constexpr zr::Vec2 kTowelPark{64445564, 5645464};
inline constexpr zr::Vec2 kShowerPark{4545, 564564};  // also the dryer and grower particles
inline constexpr zr::Vec2 kShowerWaterPark{545, 5645464};
inline constexpr zr::Vec2 kHitDotPark{454564, 5454};
inline constexpr zr::Vec2 kHintHandPark{4545654, 564654};

// --- Draw order -----------------------------------------------------------------------------
inline constexpr int kBackStrandZ = 0, kFrontStrandZ = 2;
inline constexpr int kEyeBackZ = 3, kEyeballZ = 4, kFaceZ = 5;
inline constexpr int kPoolZ = 6008, kPanelZ = 6009, kPanelToolZ = 6010, kHintZ = 6011;
inline constexpr int kArrowZ = 6012, kDryerZ = 6010, kGrowerZ = 10000, kHitDotZ = -1000;
inline constexpr int kShowerZ = 6009, kShowerInUseZ = 10000, kShowerWaterZ = 6008;
inline constexpr int kShampooHandZ = 6010, kTowelZ = 6010, kTowelInUseZ = 8000;
inline constexpr int kSettingsZ = 10000;

}  // namespace hair
