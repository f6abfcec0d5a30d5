/*
 * Stores a colour as four doubles and derives others from it, so that painters can take a palette
 * entry, pass it through lighten, darken or withAlpha and hand the result to cairo with setSource
 * or addStop. Channels run from 0 to 1 with alpha kept separate, not multiplied in, as cairo's
 * rgba calls expect. The deriving functions return a new value and can run at compile time.
 */
#pragma once
// The game's one palette and line weight. Every picture takes its colours from here, so
// the screens and the activities look like one game.
#include <cairo.h>

#include <algorithm>

namespace zrgen::art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// Reads 0xRRGGBB one byte at a time: 0xff7fb0 gives r = 1, g = 127/255 = 0.498 and b = 176/255 =
// 0.69. Bits above the low 24 are masked off, so alpha can only come in through the second
// argument.
constexpr Color rgb(int hex, double a = 1.0) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, a};
}
// Alpha is blended too. t is not clamped: beyond 0 to 1 the result runs past the two end colours.
constexpr Color mix(const Color& x, const Color& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}
// The white carries c's own alpha, so transparency stays put; a plain opaque white would make a
// see-through colour more solid. A channel of 0.5 with t = 0.4 becomes 0.7.
constexpr Color lighten(const Color& c, double t) {
  return mix(c, {1, 1, 1, c.a}, t);
}
constexpr Color darken(const Color& c, double t) {
  return mix(c, {0, 0, 0, c.a}, t);
}
// Replaces the alpha and does not scale it: withAlpha(kBlush, 0.9) has alpha 0.9, not 0.55 * 0.9.
constexpr Color withAlpha(const Color& c, double a) {
  return {c.r, c.g, c.b, a};
}

inline void setSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
inline void addStop(cairo_pattern_t* p, double offset, const Color& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

// The one outline weight, in screen pixels.
inline constexpr double kLineWeight = 3.0;

namespace palette {
// Lines: a soft plum-brown rather than black.
inline constexpr Color kOutline = rgb(0x5b3a4e);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kCream = rgb(0xfff6e8);

// The girl.
inline constexpr Color kSkin = rgb(0xffd9c2);
inline constexpr Color kSkinShade = rgb(0xf4b99f);
// The one translucent entry here, so what lies beneath shows through.
inline constexpr Color kBlush = rgb(0xff8fa3, 0.55);
inline constexpr Color kLips = rgb(0xe8577a);
inline constexpr Color kMouth = rgb(0xa83a52);
inline constexpr Color kTongue = rgb(0xff8a9a);
inline constexpr Color kIris = rgb(0x6b4a2b);
inline constexpr Color kIrisTeal = rgb(0x2f8f9d);
inline constexpr Color kHairBrown = rgb(0x7a4a2e);
inline constexpr Color kHairDark = rgb(0x4e2f22);
inline constexpr Color kHairBlonde = rgb(0xf2c45a);
inline constexpr Color kHairAuburn = rgb(0xc0573a);

// Brights.
inline constexpr Color kPink = rgb(0xff7fb0);
inline constexpr Color kHotPink = rgb(0xf0508f);
inline constexpr Color kRose = rgb(0xffb3cf);
inline constexpr Color kLilac = rgb(0xc39bf0);
inline constexpr Color kPurple = rgb(0x9463d6);
inline constexpr Color kSky = rgb(0x8fd3ff);
inline constexpr Color kBlue = rgb(0x4aa8f0);
inline constexpr Color kDeepBlue = rgb(0x2f6fc4);
inline constexpr Color kMint = rgb(0x8fe3c0);
inline constexpr Color kGreen = rgb(0x66c96a);
inline constexpr Color kLeaf = rgb(0x3fae5a);
inline constexpr Color kDarkLeaf = rgb(0x2b8a4a);
inline constexpr Color kYellow = rgb(0xffd84d);
inline constexpr Color kGold = rgb(0xf5b82e);
inline constexpr Color kOrange = rgb(0xff9a4d);
inline constexpr Color kCoral = rgb(0xff7a6b);
inline constexpr Color kRed = rgb(0xe8434f);
inline constexpr Color kBrown = rgb(0xa8703f);
inline constexpr Color kWood = rgb(0xd9a066);
inline constexpr Color kGrey = rgb(0xb9b4c4);
inline constexpr Color kSilver = rgb(0xdfe3ea);
inline constexpr Color kSteel = rgb(0x8f98a8);
inline constexpr Color kWater = rgb(0x5cc3f0);

// Buttons: on is pink, off is a quiet lilac grey.
inline constexpr Color kButtonOn = rgb(0xff6fa8);
inline constexpr Color kButtonOff = rgb(0xb5a9c4);
inline constexpr Color kButtonPlay = rgb(0x5fd36a);
inline constexpr Color kButtonArrow = rgb(0xffa53d);
inline constexpr Color kSlash = rgb(0xe8434f);
}  // namespace palette

}  // namespace zrgen::art
