#pragma once
// Points, sizes, rectangles and 2D affine transforms in design space (y up).
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zr {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;  // bottom-left corner
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  float midX() const { return origin.x + size.width / 2; }
  float midY() const { return origin.y + size.height / 2; }
  // Edges count as inside.
  bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Boxes that only touch along an edge meet.
  bool intersectsRect(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine identity() { return {}; }
  static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Counter-clockwise by `radians` (y up).
  static Affine rotation(float radians) {
    float s = std::sin(radians), co = std::cos(radians);
    return {co, s, -s, co, 0, 0};
  }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box of a transformed rectangle.
  Rect apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                 apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // (this * o): apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

struct Color3B {
  unsigned char r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4F {
  float r = 0, g = 0, b = 0, a = 0;
};

// sin and cos of a clockwise angle in degrees, exact at multiples of 90 so that hit boxes
// of quarter-turned pictures have exact edges.
inline void clockwiseSinCos(float degrees, float& s, float& c) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r == 0) {
    s = 0, c = 1;
  } else if (r == 90) {
    s = -1, c = 0;
  } else if (r == 180) {
    s = 0, c = -1;
  } else if (r == 270) {
    s = 1, c = 0;
  } else {
    const double rad = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    s = static_cast<float>(std::sin(rad));
    c = static_cast<float>(std::cos(rad));
  }
}

// A picture placed as a node places it: translate(origin) * rotate(-degrees clockwise) *
// scale(sx, sy) * translate(-anchor), the anchor in points of the picture.
inline Affine placement(Vec2 origin, float degrees, float sx, float sy, Vec2 anchor) {
  float s, c;
  clockwiseSinCos(degrees, s, c);
  Affine t;
  t.a = c * sx;
  t.b = s * sx;
  t.c = -s * sy;
  t.d = c * sy;
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

}  // namespace zr
