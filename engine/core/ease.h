#pragma once
// Easing curves: progress p in 0..1 to eased progress. Back and elastic curves overshoot
// (leave 0..1 on the way); every curve gives 0 at 0 and 1 at 1.
namespace zr::ease {

inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr float kElasticPeriod = 0.3f;

float sineIn(float p);
// sin(p pi / 2)
float sineOut(float p);
float sineInOut(float p);
// p^2 ((s + 1) p - s)
float backIn(float p);
// with u = p - 1: u^2 ((s + 1) u + s) + 1
float backOut(float p);
// the in and out halves with s * 1.525
float backInOut(float p);
float elasticIn(float p, float period = kElasticPeriod);
// 2^(-10 p) sin((p - period / 4) 2 pi / period) + 1
float elasticOut(float p, float period = kElasticPeriod);
float elasticInOut(float p, float period = kElasticPeriod);
float bounceIn(float p);
// four parabolic arcs (heights 1, 1/4, 1/16, 1/64 below 1)
float bounceOut(float p);
float bounceInOut(float p);
// p^rate, p^(1/rate), and the in-out pair
float powerIn(float p, float rate);
float powerOut(float p, float rate);
float powerInOut(float p, float rate);

}  // namespace zr::ease
