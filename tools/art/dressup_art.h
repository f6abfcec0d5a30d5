#pragma once
// The dress-up girl, shared by the dress-up's and the photo shoot's picture files.
//
// The dress-up layer shows its point (x, y) at screen point (x, 512 + 0.85 (y - 512)), so
// its pictures are drawn in screen units (display y scale 0.85). Every piece of the girl
// (body, dress, shoes, bracelet, bag, hair, jewellery) is painted in the screen
// coordinates of the whole dressed figure (origin top-left, y down) and cut out around
// where the game puts its picture, so the pieces line up. Thumbnails show the same
// painters moved into their own box.
#include <functional>
#include <string>

#include "tools/art/canvas.h"
#include "tools/art/palette.h"
#include "tools/core/registry.h"

namespace zrgen::art::dressup {

inline constexpr double kLayerSy = 0.85;
// The screen row (y down) where layer point y shows.
constexpr double rowOf(double layerY) {
  return 1024 - (512 + kLayerSy * (layerY - 512));
}

// The small make-up face: a make-up screen point (x, r) shows at figure point
// (0.265 x + 256.24, 0.28156 r + 128.99) (the face layer at 0.265 placed at (-26, 281),
// the make-up's 0.8 squeeze undone, the dress-up's 0.85 applied). Its centre and size.
inline constexpr double kMakeupToFigureX = 256.24, kMakeupToFigureY = 128.99;
inline constexpr double kMakeupToFigureSx = 0.265, kMakeupToFigureSy = 0.28156;
inline constexpr double kFaceX = 358.8, kFaceY = 249.5, kFaceS = 0.44;
// The figure, in screen coordinates.
inline constexpr double kNeckX = 359, kShoulderY = 330, kShoulderHalf = 54;
inline constexpr double kWaistY = 462, kWaistHalf = 30, kHipY = 520;
inline constexpr double kWristY = 524;
inline constexpr double kWristX[2] = {286, 432};
inline constexpr double kFootX[2] = {343, 381};
inline constexpr double kSoleY = 884;

// A picture of the figure centred on layer point (x, y), painted in screen coordinates.
PictureRecipe onFigure(const std::string& name, int w, int h, double x, double y,
                       std::function<void(Canvas&)> paint);
// A thumbnail of w x h: the painter's figure-space box (x0, y0)..(x1, y1) fitted into it
// with a margin, on nothing (the panel is behind it).
PictureRecipe thumbnail(const std::string& name, int w, int h, double x0, double y0, double x1,
                        double y1, std::function<void(Canvas&)> paint);

// The items, each painted in figure coordinates; n is the item number (0: the default).
// The necklace, earrings and hair are the make-up's own pieces on the small face.
void paintBody(Canvas& c);
void paintDress(Canvas& c, int n);
void paintShoes(Canvas& c, int n);
void paintBracelets(Canvas& c, int n);
void paintBag(Canvas& c, int n);
void paintNecklace(Canvas& c, int n);
void paintEarrings(Canvas& c, int n);
// The dress-up hair n (1 to 10) around the face: the make-up's hair piece n.
void paintHair(Canvas& c, int n);
// A bare head under the hair, for the hair thumbnails.
void paintBareHead(Canvas& c);

// The colour of dress n, shoes n and so on: one table so the thumbnail and the item on
// the girl agree.
Color itemColour(int n);
// The screen row of dress n's hem.
double dressHem(int n);

}  // namespace zrgen::art::dressup
