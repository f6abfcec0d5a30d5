/*
 * Computes easing curves as pure functions, with no state between calls. Public functions take
 * float progress and pass a double-precision formula to one shared wrapper, which pins the two
 * ends and narrows the result back to float. The helpers with a D suffix hold the raw bounce, back
 * and elastic formulas, so the in, out and in-out variants can combine them. Those in-out variants
 * run the in curve at double speed over the first half and the out curve over the second, each
 * scaled by 0.5, so the halves meet at 0.5.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace zr::ease {
namespace {

constexpr double kPi = std::numbers::pi;

// Exact ends whatever the curve's rounding.
template <class F>
float withExactEnds(float p, F curve) {
  // Only exact 0 and 1 are caught; progress outside 0..1 is not clamped and goes into the formula.
  if (p == 0) return 0;
  if (p == 1) return 1;
  return static_cast<float>(curve(static_cast<double>(p)));
}

// Each branch shifts p to the centre of its own parabola and adds that arc's lowest value. For p =
// 0.5 the second branch applies: p becomes about -0.0455, and 7.5625 * p * p + 0.75 gives
// 0.765625.
double bounceOutD(double p) {
  constexpr double k = 7.5625, d = 2.75;
  if (p < 1 / d) return k * p * p;
  if (p < 2 / d) {
    p -= 1.5 / d;
    return k * p * p + 0.75;
  }
  if (p < 2.5 / d) {
    p -= 2.25 / d;
    return k * p * p + 0.9375;
  }
  p -= 2.625 / d;
  return k * p * p + 0.984375;
}

double backInD(double p, double s) {
  return p * p * ((s + 1) * p - s);
}

double backOutD(double p, double s) {
  double u = p - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

// The quarter-period shift starts the sine at -1, so the curve begins at 0. At p = 1 with period
// 0.3 the decaying swing still leaves about 1.0005, which is why callers go through withExactEnds.
// The period is a divisor and must not be 0.
double elasticOutD(double p, double period) {
  return std::pow(2.0, -10 * p) * std::sin((p - period / 4) * 2 * kPi / period) + 1;
}

double elasticInD(double p, double period) {
  double u = p - 1;
  return -std::pow(2.0, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}

}  // namespace

float sineIn(float p) {
  return withExactEnds(p, [](double x) { return 1 - std::cos(x * kPi / 2); });
}

float sineOut(float p) {
  return withExactEnds(p, [](double x) { return std::sin(x * kPi / 2); });
}

float sineInOut(float p) {
  return withExactEnds(p, [](double x) { return -0.5 * (std::cos(kPi * x) - 1); });
}

float backIn(float p) {
  return withExactEnds(p, [](double x) { return backInD(x, kBackOvershoot); });
}

float backOut(float p) {
  return withExactEnds(p, [](double x) { return backOutD(x, kBackOvershoot); });
}

float backInOut(float p) {
  return withExactEnds(p, [](double x) {
    const double s = static_cast<double>(kBackOvershoot) * 1.525;
    return x < 0.5 ? 0.5 * backInD(2 * x, s) : 0.5 * backOutD(2 * x - 1, s) + 0.5;
  });
}

float elasticIn(float p, float period) {
  return withExactEnds(p, [period](double x) { return elasticInD(x, period); });
}

float elasticOut(float p, float period) {
  return withExactEnds(p, [period](double x) { return elasticOutD(x, period); });
}

float elasticInOut(float p, float period) {
  return withExactEnds(p, [period](double x) {
    // The usual in-out period is 1.5 times longer over the doubled time.
    double per = period * 1.5;
    return x < 0.5 ? 0.5 * elasticInD(2 * x, per) : 0.5 * elasticOutD(2 * x - 1, per) + 0.5;
  });
}

float bounceIn(float p) {
  return withExactEnds(p, [](double x) { return 1 - bounceOutD(1 - x); });
}

float bounceOut(float p) {
  return withExactEnds(p, bounceOutD);
}

float bounceInOut(float p) {
  return withExactEnds(p, [](double x) {
    return x < 0.5 ? 0.5 * (1 - bounceOutD(1 - 2 * x)) : 0.5 * bounceOutD(2 * x - 1) + 0.5;
  });
}

float powerIn(float p, float rate) {
  return withExactEnds(p, [rate](double x) { return std::pow(x, static_cast<double>(rate)); });
}

float powerOut(float p, float rate) {
  return withExactEnds(p,
                       [rate](double x) { return std::pow(x, 1.0 / static_cast<double>(rate)); });
}

// The second half mirrors the first about (0.5, 0.5) instead of using powerOut's root. With rate
// 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float powerInOut(float p, float rate) {
  return withExactEnds(p, [rate](double x) {
    double r = rate;
    return x < 0.5 ? 0.5 * std::pow(2 * x, r) : 1 - 0.5 * std::pow(2 - 2 * x, r);
  });
}

}  // namespace zr::ease
