#pragma once
// The make-up table's girl, shared by the make-up's picture files.
//
// The make-up layer shows its point (x, y) at screen point (x, 0.8 y + 102.4), so its
// pictures are drawn in screen units (display y scale 0.8). Every face picture is painted
// in screen coordinates (origin top-left, y down) and cut out around where the game puts
// it (makeup/makeup_layout.h), so the layers line up exactly: the covers hold the same
// pixels as the reveal pictures outside the painted colour.
#include <functional>
#include <string>

#include "makeup/makeup_layout.h"
#include "tools/art/canvas.h"
#include "tools/core/registry.h"

namespace zrgen::art::makeup_art {

inline constexpr double kLayerSy = 0.8;
// The screen row (y down) where character-layer point y shows.
constexpr double rowOf(double layerY) {
  return 1024 - (kLayerSy * layerY + 102.4);
}

// The head in screen coordinates: the girl's face outline at this centre and size.
inline constexpr double kFaceCx = 387, kFaceCy = 428, kFaceS = 1.65;
// The eyes (where the lenses sit) and the openings the face leaves for them.
inline constexpr double kEyeX[2] = {296, 478};
inline constexpr double kEyeY = rowOf(629);
inline constexpr double kEyeRx = 40, kEyeRy = 30;
inline constexpr double kIrisR = 25;
inline constexpr double kNoseY = 478;
inline constexpr double kLipsY = rowOf(487);
// Cheeks: the centres of the blush point tables.
inline constexpr double kCheekX[2] = {290, 487};
inline constexpr double kCheekY[2] = {rowOf(513), rowOf(527)};
// The band of the face the eye-shadow cover holds, within the saved picture's rows, on
// whole pixel rows of its picture (whose top is screen row 358.4, and a
// pixel 0.8 of a row): its edge lies on a pixel boundary and leaves no seam on the face.
inline constexpr double kBandTop = 358.4 - 0.8 * 11, kBandBottom = 358.4 + 0.8 * 109;
inline constexpr double kSkinTop = 262, kSkinBottom = 606;

// A picture centred on character-layer point (x, y), painted in screen coordinates.
PictureRecipe onLayer(const std::string& name, int w, int h, zr::Vec2 at,
                      std::function<void(Canvas&)> paint);

cairo_pattern_t* skinPattern();
void facePath(cairo_t* cr, double inset = 1);
void eyeOpenings(cairo_t* cr, double grow = 0);
// The face's skin, nose and ears with the eye openings cut out: the plain face, which
// the blush pictures repeat under their colour.
void paintPlainFace(Canvas& c);

// A numbered file name: fmt with one or two %d.
std::string named(const char* fmt, int a, int b = 0);

// Ten shades for the numbered sets, 1-based; each set picks its own.
Color lensColour(int n);
Color shadowColour(int n);
Color lipColour(int n);
Color blushColour(int set, int n);  // set 1 or 2
Color lashColour(int bottle);
Color jewelColour(int n);
Color hairColour(int n);

// The hair piece n (0: the default hair), necklace n and earrings n, in screen
// coordinates: the dress-up draws the same pieces for its own pictures.
void paintHairPiece(Canvas& c, int n);
void paintNecklacePiece(Canvas& c, int n);
void paintEarringsPiece(Canvas& c, int n);

}  // namespace zrgen::art::makeup_art
