#pragma once
// Path builders and small painted motifs shared by every screen. Path builders only add
// to the current path (in the caller's user space); painters (taking a Canvas) fill and
// outline in the house style.
#include <cstdint>

#include "tools/art/canvas.h"

namespace zrgen::art {

inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) {
  return deg * kPi / 180.0;
}

struct Pt {
  double x = 0, y = 0;
};

// Deterministic scatter for decorations (never the clock): the same seed, the same picture.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : s_(seed * 2654435761u + 1u) {}
  double unit();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  uint32_t s_;
};

void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// n-pointed star; rotationDeg 0 puts a point straight up.
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int n,
          double rotationDeg = 0);
// Four-pointed twinkle with curved sides.
void twinkle(cairo_t* cr, double cx, double cy, double r);
void heart(cairo_t* cr, double cx, double cy, double size);
// A drop with its point up; (cx, cy) is the centre of the round part.
void drop(cairo_t* cr, double cx, double cy, double r);
// A leaf from its stem end, pointing along angleDeg (0 = right, clockwise on screen).
void leaf(cairo_t* cr, double x, double y, double length, double width, double angleDeg);
// Wavy top edge closed at the bottom: hills, water, grass.
void hill(cairo_t* cr, double x0, double x1, double baseY, double topY, double bumps, double phase,
          double bottomY);

// Fills the current path (consumed) with the title screen's sky: blue at `top`, pale
// at 70 %, pink-white at `bottom` (picture rows).
void fillTitleSky(cairo_t* cr, double top, double bottom);

// Clears the pixels under the current path (consumes it): openings cut into a picture.
void clearFill(cairo_t* cr);

// Painters.
void paintCloud(Canvas& c, double cx, double cy, double w, double h, uint32_t seed);
void paintFlower(Canvas& c, double cx, double cy, double r, const Color& petals,
                 const Color& centre, int n = 5, double rotationDeg = 0);
void paintGloss(Canvas& c, double cx, double cy, double rx, double ry, double alpha = 0.45);
void paintSoftGlow(Canvas& c, double cx, double cy, double r, const Color& colour);
void paintSparkle(Canvas& c, double cx, double cy, double r, const Color& colour);
void paintBush(Canvas& c, double cx, double cy, double w, double h, const Color& colour,
               uint32_t seed);
void paintRoundTree(Canvas& c, double x, double groundY, double h, const Color& crown);
// A straight stroke from (x0, y0) to (x1, y1), w wide, in the house outline.
void stick(Canvas& c, double x0, double y0, double x1, double y1, double w, const Color& colour);

}  // namespace zrgen::art
