#pragma once
// The spa close-up, shared by the spa's picture files.
//
// The face layer shows its point (x, y) at screen point (x, 0.8 y + 52.4), so its
// pictures are drawn in screen units (display y scale 0.8). To keep the girl's features
// in one place, every face-layer picture is painted in screen coordinates (origin at the
// screen's top-left, y down) and cut out around where the game puts the picture: a
// picture at face point (fx, fy) shows the screen around (fx, rowOf(fy)).
#include <functional>
#include <string>

#include "spa/spa_layout.h"
#include "tools/art/canvas.h"
#include "tools/core/registry.h"

namespace zrgen::art::spa {

inline constexpr double kLayerSy = ::spa::kFaceScaleYExact;
// The screen row (y down) where face point y shows.
constexpr double rowOf(double faceY) {
  return 1024 - (kLayerSy * faceY + ::spa::kFaceShowsAtYExact);
}

// The face: the girl's face outline at this centre and size, in screen coordinates.
inline constexpr double kFaceCx = 384, kFaceCy = 481.5, kFaceS = 1.675;
// The eyes where the game puts the eye whites, and the opening the face leaves for them.
inline constexpr double kEyeX[2] = {::spa::kEyeWhites[0].at.x, ::spa::kEyeWhites[1].at.x};
inline constexpr double kEyeY = rowOf(::spa::kEyeWhites[0].at.y);
inline constexpr double kEyeRx = 42, kEyeRy = 31;
inline constexpr double kIrisR = 24;
inline constexpr double kNoseY = 524, kMouthY = 590;
inline constexpr double kCheekDx = 108, kCheekY = 555;
// The skin's gradient runs over the face from its top to its chin, whatever the picture.
inline constexpr double kSkinTop = 314, kSkinBottom = 659;

// A face-layer picture centred on face point (fx, fy), painted in screen coordinates.
PictureRecipe onFace(const std::string& name, int w, int h, double fx, double fy,
                     std::function<void(Canvas&)> paint);
// The same for a picture where the game's layout puts it.
PictureRecipe onFace(const ::spa::FacePicture& where, int w, int h,
                     std::function<void(Canvas&)> paint);

// The skin's fill in screen coordinates.
cairo_pattern_t* skinPattern();
// The face outline in screen coordinates, shrunk by `inset` (1: the face itself).
void facePath(cairo_t* cr, double inset = 1);
// The eye openings: ellipses a little wider than the openings by `grow`.
void eyeOpenings(cairo_t* cr, double grow = 0);

}  // namespace zrgen::art::spa
