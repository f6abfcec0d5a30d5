/*
 * Turns functions of time into samples, then mixes and levels them. The instruments multiply
 * sines, triangles or noise by an envelope; render(), renderLoop() and addAt() call such a
 * function once per sample, with t worked out from the sample index so that rounding does not
 * build up. Noise and Biquad carry state from one call to the next, so functions that use them
 * depend on being called in sample order. The levelling functions change a finished wave in place.
 */
#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>

namespace zrgen::snd {

// A 32-bit xorshift step. The top 24 bits divided by 2^23 give 0 to just under 2, so the result
// can be -1 but stays below 1.
float Noise::white() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return static_cast<float>((s_ >> 8) / 8388608.0 - 1.0);
}

Biquad::Biquad(Kind k, double freq, double q, int rate) : kind_(k), q_(q), rate_(rate) {
  design(freq);
}
Biquad Biquad::lowpass(double f, double q, int rate) {
  return Biquad(Kind::Low, f, q, rate);
}
Biquad Biquad::highpass(double f, double q, int rate) {
  return Biquad(Kind::High, f, q, rate);
}
Biquad Biquad::bandpass(double f, double q, int rate) {
  return Biquad(Kind::Band, f, q, rate);
}

void Biquad::design(double freq) {
  // The clamp keeps the corner below half the sample rate, 19845 Hz at most for 44100, so that
  // sin(w) and alpha stay positive.
  freq = std::clamp(freq, 10.0, rate_ * 0.45);
  const double w = kTau * freq / rate_, cw = std::cos(w), alpha = std::sin(w) / (2 * q_);
  double b0, b1, b2;
  switch (kind_) {
    case Kind::Low:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      break;
    case Kind::High:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      break;
    default:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  // Dividing by a0 here saves operator() from doing it for each sample. The sample history is left
  // alone, which is what lets retune() sweep without a break.
  a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

void Biquad::retune(double freq) {
  design(freq);
}

float Biquad::operator()(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must shift first, or both delays would end up holding the new sample.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

float decay(double t, double tau) {
  return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

float attackDecay(double t, double attack, double tau) {
  if (t < 0) return 0;
  // With an attack of 0 this test fails for every t from 0 on, so the division is not reached.
  if (t < attack) return static_cast<float>(t / attack);
  return decay(t - attack, tau);
}

float hump(double t, double length) {
  if (t < 0 || t > length) return 0;
  const double s = std::sin(kTau / 2 * t / length);
  return static_cast<float>(s * s);
}

float adsr(double t, double length, double a, double d, double s, double r) {
  if (t < 0) return 0;
  double level;
  if (t < a)
    level = t / a;
  else if (t < a + d)
    level = 1 - (1 - s) * (t - a) / d;
  else
    level = s;
  // The release scales whatever level the earlier stages give at t, so it works in mid-decay too.
  // With sustain 0.6, length 0.25 and release 0.05, t = 0.275 gives 0.6 * 0.5 = 0.3.
  if (t > length) level *= std::max(0.0, 1 - (t - length) / r);
  return static_cast<float>(level);
}

double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Wave render(double seconds, const std::function<float(double)>& fn, int rate) {
  Wave w;
  w.rate = rate;
  w.samples.resize(w.frames(seconds));
  for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = fn(static_cast<double>(i) / rate);
  return w;
}

void addAt(Wave& w, double start, double seconds, const std::function<float(double)>& fn,
           bool wrap) {
  const long n = static_cast<long>(w.samples.size());
  if (n == 0) return;
  const long first = std::lround(start * w.rate);
  const long count = std::lround(seconds * w.rate);
  for (long i = 0; i < count; ++i) {
    // When wrapping, the remainder is taken twice because % keeps the sign: with n = 10, -3 gives
    // -3, then 7.
    long j = first + i;
    if (wrap)
      j = ((j % n) + n) % n;
    else if (j < 0 || j >= n)
      continue;
    w.samples[j] += fn(static_cast<double>(i) / w.rate);
  }
}

void normalize(Wave& w, float peak) {
  float m = 0;
  for (float s : w.samples) m = std::max(m, std::fabs(s));
  if (m > 0) gain(w, peak / m);
}

void levelRms(Wave& w, double rmsDb, float peakLimit) {
  double sum = 0;
  float peak = 0;
  for (float s : w.samples) {
    sum += static_cast<double>(s) * s;
    peak = std::max(peak, std::fabs(s));
  }
  // Silence has no level to scale from, and leaving here also keeps both divisions below away from
  // zero.
  if (w.samples.empty() || sum <= 0) return;
  const double rms = std::sqrt(sum / w.samples.size());
  double g = std::pow(10.0, rmsDb / 20) / rms;
  // The peak limit wins over the RMS target: a gain of 2 on a peak of 0.6 is cut to 0.89 / 0.6,
  // about 1.48.
  g = std::min(g, static_cast<double>(peakLimit) / peak);
  gain(w, static_cast<float>(g));
}

void gain(Wave& w, float g) {
  for (float& s : w.samples) s *= g;
}

void fadeEdges(Wave& w, double seconds) {
  // At most half the wave, so the two fades cannot overlap.
  const size_t n = std::min(w.frames(seconds), w.samples.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(kTau / 2 * i / n));
    w.samples[i] *= g;
    w.samples[w.samples.size() - 1 - i] *= g;
  }
}

// At least one entry, because operator[] takes the index modulo the size.
NoiseTable::NoiseTable(size_t n, uint32_t seed) : v_(std::max<size_t>(1, n)) {
  Noise noise(seed);
  for (float& x : v_) x = noise.white();
}

Wave renderLoop(double seconds, const std::function<float(double, size_t)>& fn, int rate) {
  Wave w;
  w.rate = rate;
  w.samples.resize(w.frames(seconds));
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < w.samples.size(); ++i) {
      const float y = fn(static_cast<double>(i) / rate, i);
      if (pass == 1) w.samples[i] = y;
    }
  return w;
}

float bell(double t, double hz) {
  // The short ramp starts the note from zero without a click. The higher partials die sooner, so
  // the tone mellows as it rings.
  const double a = std::min(1.0, t / 0.002);
  return static_cast<float>(a * (std::sin(kTau * hz * t) * std::exp(-t / 0.6) +
                                 0.35 * std::sin(kTau * hz * 2.76 * t) * std::exp(-t / 0.18) +
                                 0.15 * std::sin(kTau * hz * 5.4 * t) * std::exp(-t / 0.07)));
}

float pluck(double t, double hz) {
  const double a = std::min(1.0, t / 0.003);
  return static_cast<float>(a * (std::sin(kTau * hz * t) * std::exp(-t / 0.25) +
                                 0.3 * std::sin(kTau * hz * 4 * t) * std::exp(-t / 0.04)));
}

float softLead(double t, double hz, double length) {
  const double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.25);
  const double ph = std::fmod(hz * vib * t, 1.0);
  // Triangle from the phase: 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
  const double tri = 4 * std::fabs(ph - 0.5) - 1;
  const double sine = std::sin(kTau * hz * t);
  return static_cast<float>((0.6 * tri + 0.4 * sine) * adsr(t, length, 0.012, 0.1, 0.7, 0.08));
}

float bass(double t, double hz, double length) {
  const double ph = std::fmod(hz * t, 1.0);
  const double tri = 4 * std::fabs(ph - 0.5) - 1;
  return static_cast<float>((0.7 * std::sin(kTau * hz * t) + 0.3 * tri) *
                            adsr(t, length, 0.005, 0.15, 0.6, 0.05));
}

float kick(double t) {
  // The pitch falls from 140 Hz to 50 Hz; the phase is its integral.
  const double phase = kTau * (50 * t + 90 * 0.03 * (1 - std::exp(-t / 0.03)));
  return static_cast<float>(std::sin(phase) * decay(t, 0.09));
}

// Each call draws a new noise value, so the caller keeps one generator for the whole hit.
float clap(double t, Noise& n) {
  return n.white() * decay(t, 0.035) * 0.6f;
}
float hat(double t, Noise& n) {
  return n.white() * decay(t, 0.012) * 0.35f;
}

}  // namespace zrgen::snd
