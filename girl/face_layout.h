#pragma once
// Where the girl's made-up face goes: the picture position and z-order of every layer of
// the face stack, in the make-up character layer's design points. That layer shows its
// point (x, y) at (x, 0.8 y + 102.4), so the pictures are drawn for a vertical squeeze of
// 0.8. The make-up paints on this stack; the dress-up and the photo shoot show it small.
#include <array>

#include "engine/base/geometry.h"

namespace girl {

inline constexpr zr::Vec2 kOffScreen{10000, 10000};
inline constexpr float kLayerScaleY = 0.8f;

// --- The face stack: picture, position and z of every layer -----------------------------

namespace z {
inline constexpr int kFace = 0;
inline constexpr int kEyeWhite = 1;
inline constexpr int kLens = 3;
inline constexpr int kBody = 4;
inline constexpr int kBlushReveal = 5;
inline constexpr int kBlushCover = 6;
inline constexpr int kShadowReveal = 7;
inline constexpr int kLashAtFirst = 8;
inline constexpr int kClosedEyes = 9;
inline constexpr int kShadowCover = 10;
inline constexpr int kLash = 11;
inline constexpr int kEyebrows = 12;
inline constexpr int kNecklace = 13;
inline constexpr int kBindi = 14;
inline constexpr int kHair = 15;
inline constexpr int kNoseRing = 16;
inline constexpr int kEarrings = 17;
inline constexpr int kLipsReveal = 18;
inline constexpr int kLipsCover = 19;
inline constexpr int kIndication = 20;
inline constexpr int kMarkers = 100;
inline constexpr int kFlyingCopies = 100;
inline constexpr int kStamp = 1000;
}  // namespace z

inline constexpr zr::Vec2 kFace{384, 639};
inline constexpr zr::Vec2 kSavedFace{385, 639};
inline constexpr zr::Vec2 kFaceEye{389, 644};
inline constexpr zr::Vec2 kSavedFaceEye{389, 656};
inline constexpr zr::Vec2 kBlush{385, 533};
inline constexpr zr::Vec2 kShadow{383, 652};
inline constexpr std::array<zr::Vec2, 2> kEyeWhites = {{{296, 629}, {482, 635}}};
inline constexpr std::array<zr::Vec2, 2> kLenses = {{{296, 629}, {478, 629}}};
inline constexpr zr::Vec2 kBody{383, 443};
inline constexpr zr::Vec2 kClosedEyes{385, 640};
inline constexpr zr::Vec2 kLash{384, 644};
inline constexpr zr::Vec2 kEyebrows{386, 686};
inline constexpr zr::Vec2 kNecklace{385, 279};
inline constexpr zr::Vec2 kBindi{386, 706};
inline constexpr zr::Vec2 kHair{389, 488};
inline constexpr zr::Vec2 kNoseRing{427, 549};
inline constexpr zr::Vec2 kEarrings{387, 489};
inline constexpr zr::Vec2 kLips{387, 487};
inline constexpr zr::Vec2 kSavedLips{386.5f, 488};

}  // namespace girl
