#pragma once
// The drawing formula computed the slow, obvious way in double precision: the yardstick
// every drawing path is measured against.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/draw.h"

namespace zr::test {

// One pixel drawn by the formula: s premultiplied source (channels in levels, order
// b, g, r, a), d the target pixel; returns the new target pixel, rounded.
uint32_t composeReference(const double s[4], uint32_t d, Color3B color, unsigned char opacity,
                          BlendFunc blend);

// Draws `item` into `target` pixel by pixel: each target pixel centre taken back
// through the inverse transform, the source read bilinearly there (transparent
// outside its sub-rectangle), then composeReference.
void drawReference(Image& target, const DrawItem& item);

// The same with the item drawn behind what the target holds (front-to-back drawing):
// d + s * (r, g, b, 1) * o * (1 - d.a).
uint32_t composeUnderReference(const double s[4], uint32_t d, Color3B color, unsigned char opacity);
void drawReferenceUnder(Image& target, const DrawItem& item);

// The sampling of drawReference with any per-pixel formula.
void drawReferenceWith(Image& target, const DrawItem& item,
                       const std::function<uint32_t(const double[4], uint32_t)>& compose);

// Largest difference of any channel of any pixel; both pictures of one size.
int maxDifference(const Image& a, const Image& b);
// "(x, y): got ... want ..." for the first pixel differing by more than `tolerance`.
std::string firstDifference(const Image& got, const Image& want, int tolerance);

}  // namespace zr::test
