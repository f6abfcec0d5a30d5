#pragma once
// The drawing formula computed the slow, obvious way in double precision: the yardstick
// every drawing path is measured against.
#include <cstdint>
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

// Largest difference of any channel of any pixel; both pictures of one size.
int maxDifference(const Image& a, const Image& b);
// "(x, y): got ... want ..." for the first pixel differing by more than `tolerance`.
std::string firstDifference(const Image& got, const Image& want, int tolerance);

}  // namespace zr::test
