#pragma once
// A small synthesiser for the game's effects and music. Everything is a pure function of
// its arguments and a fixed seed, so every run gives the same samples.
#include <cstdint>
#include <functional>

#include "tools/sound/wave.h"

namespace zrgen::snd {

inline constexpr int kRate = 44100;
inline constexpr double kTau = 6.283185307179586;

// White noise from a fixed seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed * 2654435761u + 0x9e3779b9u) {}
  float white();                                    // -1..1
  float unit() { return 0.5f * (white() + 1.0f); }  // 0..1

 private:
  uint32_t s_;
};

// Biquad filter (RBJ cookbook forms).
class Biquad {
 public:
  static Biquad lowpass(double freq, double q = 0.707, int rate = kRate);
  static Biquad highpass(double freq, double q = 0.707, int rate = kRate);
  static Biquad bandpass(double freq, double q, int rate = kRate);
  float operator()(float x);
  // Moves the centre or corner without resetting the state (for sweeps).
  void retune(double freq);

 private:
  enum class Kind { Low, High, Band };
  Biquad(Kind k, double freq, double q, int rate);
  void design(double freq);
  Kind kind_;
  double q_, rate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Envelopes: t in seconds from the note's start.
float decay(double t, double tau);                       // exp(-t / tau)
float attackDecay(double t, double attack, double tau);  // linear in, exp out
float hump(double t, double length);                     // sin^2 bump over length
float adsr(double t, double length, double a, double d, double s, double r);

double midiHz(double note);

// Renders `seconds` of fn(t) into a new wave.
Wave render(double seconds, const std::function<float(double t)>& fn, int rate = kRate);
// Adds fn(t) from `start` for `seconds`; with wrap, samples past the end fold to the start
// (a loop whose notes ring over the seam).
void addAt(Wave& w, double start, double seconds, const std::function<float(double t)>& fn,
           bool wrap = false);

void normalize(Wave& w, float peak);
// Scales to an RMS level in dB below full scale, keeping the peak at or under peakLimit.
void levelRms(Wave& w, double rmsDb, float peakLimit = 0.89f);
void fadeEdges(Wave& w, double seconds);
void gain(Wave& w, float g);
// Noise that repeats every n samples, for loops.
class NoiseTable {
 public:
  NoiseTable(size_t n, uint32_t seed);
  float operator[](size_t i) const { return v_[i % v_.size()]; }

 private:
  std::vector<float> v_;
};

// A seamless loop of `seconds`: fn(t, i) is run over the loop twice and only the second
// pass is kept, so filters inside fn enter the loop with the state they leave it with.
// fn must repeat with the loop (periodic modulation, NoiseTable noise): the last sample
// then runs on into the first.
Wave renderLoop(double seconds, const std::function<float(double t, size_t i)>& fn,
                int rate = kRate);

// Instruments: a note of pitch `hz` at time t (seconds from its start).
float bell(double t, double hz);                     // glockenspiel: inharmonic partials, long ring
float pluck(double t, double hz);                    // marimba-like: bright attack, short ring
float softLead(double t, double hz, double length);  // triangle with a little vibrato
float bass(double t, double hz, double length);
float kick(double t);
float clap(double t, Noise& n);
float hat(double t, Noise& n);

}  // namespace zrgen::snd
