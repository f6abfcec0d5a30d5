#pragma once
// The girl: one face shape, one skin tone, big friendly eyes, in every scene. Parts are
// drawn in face units: the face is 200 units wide and centred on (cx, cy); s is screen
// pixels per unit. Activities build their own poses from the same parts (hair back, face,
// hair front, body), so the spa close-up, the salon, the make-up table and the small
// dress-up face are one character.
#include "tools/art/canvas.h"

namespace zrgen::art {

enum class Eyes { Open, Closed, Happy };
enum class Mouth { Smile, Open, Grin };
enum class HairStyle { LongWavy, Ponytail, Bob, Towel };

struct GirlLook {
  HairStyle style = HairStyle::LongWavy;
  Color hair = palette::kHairBrown;
  Color iris = palette::kIris;
  Color dress = palette::kPink;
  Color trim = palette::kWhite;
  Color shoes = palette::kHotPink;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double lookX = 0;  // -1 .. 1: where the eyes look
  double lookY = 0;
  bool blush = true;
  Color lips = palette::kLips;
};

// Face-unit landmarks, for activities that place things on the face.
struct FaceLandmarks {
  static constexpr double kEyeX = 42, kEyeY = 12;  // each eye at (+-kEyeX, kEyeY)
  static constexpr double kMouthY = 66;
  static constexpr double kCheekX = 62, kCheekY = 44;
  static constexpr double kChinY = 106, kTopY = -100;
};

// The skin's fill of a close-up: lighter at `top`, the skin colour at `bottom` (screen
// rows), so every piece of one face shares one gradient whatever its picture.
cairo_pattern_t* skinGradient(double top, double bottom);

// The face's outline as a path, for masks and paint that must fit the face exactly.
void faceOutline(cairo_t* cr, double cx, double cy, double s);

void paintHairBack(Canvas& c, double cx, double cy, double s, const GirlLook& look);
void paintFace(Canvas& c, double cx, double cy, double s, const GirlLook& look);
void paintHairFront(Canvas& c, double cx, double cy, double s, const GirlLook& look);
// Hair back, face and hair front.
void paintHead(Canvas& c, double cx, double cy, double s, const GirlLook& look);
void paintEye(Canvas& c, double x, double y, double s, const GirlLook& look, bool right);
void paintMouth(Canvas& c, double x, double y, double s, const GirlLook& look);
// The white of an eye in a close-up, for the pictures that lie under a face's eye
// opening of half-size (rx, ry) at (x, y): a little larger, shaded at the top.
void paintEyeWhite(Canvas& c, double x, double y, double rx, double ry);
// The iris of radius r with its pupil and two highlights, centred on (x, y).
void paintIris(Canvas& c, double x, double y, double r, const Color& iris);

// Standing girl, chibi proportions: about 550 units from the top of the hair (cy - 128)
// to the soles (cy + 420). wave raises one hand in a wave.
void paintStandingGirl(Canvas& c, double cx, double cy, double s, const GirlLook& look,
                       bool wave = false);
// Shoulders and neck under a head at (cx, cy), for close-ups.
void paintShoulders(Canvas& c, double cx, double cy, double s, const GirlLook& look);

}  // namespace zrgen::art
