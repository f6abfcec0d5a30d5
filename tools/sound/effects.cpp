// Every sound effect of the game, synthesised: button clicks and taps, chimes and
// sparkles, the spa's rubs, water, steam, tape and pops, the camera, and the hair salon's
// tools. The tools the game plays looped are made as seamless loops.
#include <cmath>

#include "tools/core/registry.h"
#include "tools/sound/synth.h"

namespace zrgen::snd {
namespace {

// Phase of a tone whose pitch glides exponentially from `from` to `to` with time constant
// tau: the integral of the frequency, so the glide has no clicks.
double glidePhase(double t, double from, double to, double tau) {
  // The frequency at t is to + (from - to) * exp(-t / tau). From 1000 to 520 with tau 0.02, it has
  // dropped to about 697 Hz after 20 ms. Multiplying that changing frequency by t instead would
  // give the wrong pitch. tau must not be zero.
  return kTau * (to * t + (from - to) * tau * (1 - std::exp(-t / tau)));
}

// Strength of a back-and-forth rub, `rate` strokes a second.
float strokes(double t, double rate) {
  // Ranges from 0.3 at the turns to 1 in mid-stroke. At rate 2 the peaks fall at 0.25 s, 0.75 s
  // and so on. A loop needs a whole number of strokes to close without a jump.
  return static_cast<float>(0.3 + 0.7 * std::pow(std::fabs(std::sin(kTau / 2 * rate * t)), 1.5));
}

// Fades the last `part` of a one-shot out.
float tailOff(double t, double length, double part = 0.2) {
  // For a length of 1 and a part of 0.2 the gain is 1 up to 0.8, 0.5 at 0.9 and 0 at the end. The
  // clamp keeps it from going negative after that.
  const double start = length * (1 - part);
  return t < start ? 1.0f : static_cast<float>(std::max(0.0, 1 - (t - start) / (length - start)));
}

// The last step for one-shot sounds. Loops must go through finishLoop instead, since fading their
// edges would leave a dip at every repeat.
Wave finish(Wave w, float peak = 0.8f) {
  normalize(w, peak);
  fadeEdges(w, 0.004);
  return w;
}

// The tools' loops play under the girl's voice for as long as the finger moves: they sit
// a little below the voices (about -17 dB RMS) and all at one level.
constexpr double kLoopLevelDb = -21;

Wave finishLoop(Wave w) {
  levelRms(w, kLoopLevelDb);
  return w;
}

// Seeded event times within [0, length).
std::vector<double> events(int n, double length, uint32_t seed) {
  // The fixed seed gives the same times on every run. They are not sorted, which callers can
  // ignore because each sound is mixed in separately.
  Noise r(seed);
  std::vector<double> t(n);
  for (double& x : t) x = r.unit() * length;
  return t;
}

// ---- Buttons, chimes, sparkle. ----

Wave otherButton() {
  Noise n(1);
  // The generator is captured by reference so that it runs on from sample to sample. Created
  // inside the lambda, it would restart from its seed each time and give a constant instead of
  // noise.
  return finish(render(0.18, [&](double t) {
    const float body =
        static_cast<float>(std::sin(glidePhase(t, 1000, 520, 0.02))) * attackDecay(t, 0.002, 0.045);
    return 0.85f * body + 0.25f * n.white() * decay(t, 0.003);
  }));
}

Wave tapButton() {
  Noise n(2);
  return finish(render(0.14, [&](double t) {
    return 0.8f * pluck(t, 880) * decay(t, 0.05) + 0.3f * n.white() * decay(t, 0.002);
  }));
}

Wave chime() {
  // Starts from silence of the full length, into which the notes are then mixed.
  Wave w = render(1.1, [](double) { return 0.0f; });
  const double notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) {
    const double hz = midiHz(notes[i]);
    // Each note starts 60 ms after the one before and is shortened by the same amount, so all of
    // them end together at 1.1 s. The last starts at 0.18 s and lasts 0.92 s.
    addAt(w, 0.06 * i, 1.1 - 0.06 * i,
          [hz, i](double t) { return (i == 3 ? 0.5f : 0.8f) * bell(t, hz); });
  }
  return finish(w);
}

Wave endingBurst() {
  const double length = 2.4;
  Wave w = render(length, [](double) { return 0.0f; });
  // A rising arpeggio, then the chord ringing with sparkles over it and a whoosh under.
  const double arp[] = {72, 76, 79, 84, 88, 91, 96};
  for (int i = 0; i < 7; ++i) {
    const double hz = midiHz(arp[i]);
    addAt(w, 0.08 * i, length - 0.08 * i,
          [hz](double t) { return 0.5f * bell(t, hz) + 0.3f * pluck(t, hz); });
  }
  for (double note : {84.0, 88.0, 91.0}) {
    const double hz = midiHz(note);
    // Running the bell at half time stretches it to twice its length and lowers it an octave. The
    // chord enters at 0.6 s, after the last arpeggio note has started at 0.48 s.
    addAt(w, 0.6, length - 0.6, [hz, length](double t) {
      // Swings between 0.5 and 1 six times a second.
      const double trem = 0.75 + 0.25 * std::sin(kTau * 6 * t);
      return static_cast<float>(0.35 * trem * bell(t * 0.5, hz) * tailOff(t, length - 0.6, 0.5));
    });
  }
  Noise r(7);
  for (double at : events(14, 1.4, 9)) {
    // floor keeps the random pitches on whole semitones, from 96 to 107.
    const double hz = midiHz(96 + std::floor(r.unit() * 12));
    addAt(w, 0.6 + at, 0.5, [hz](double t) { return 0.25f * bell(t, hz) * decay(t, 0.12); });
  }
  Noise n(8);
  Biquad sweep = Biquad::bandpass(500, 1.5);
  addAt(w, 0, 0.8, [&](double t) {
    // Rises three octaves at an even musical rate: 500 Hz at the start, about 1414 Hz at 0.4 s and
    // 4000 Hz at 0.8 s.
    sweep.retune(500 * std::pow(8.0, t / 0.8));
    return 0.5f * sweep(n.white()) * hump(t, 0.8);
  });
  return finish(w);
}

// Bell pings climbing a pentatonic scale, with a glittery hiss.
Wave makeupSparkle() {
  const double length = 1.0;
  Wave w = render(length, [](double) { return 0.0f; });
  const int scale[] = {0, 2, 4, 7, 9};
  for (int i = 0; i < 10; ++i) {
    // The second five notes repeat the scale an octave higher: i = 7 gives 84 + 12 + 4 = 100.
    const double hz = midiHz(84 + 12 * (i / 5) + scale[i % 5]);
    addAt(w, 0.065 * i, length - 0.065 * i,
          [hz](double t) { return 0.45f * bell(t, hz) * decay(t, 0.25); });
  }
  Noise n(11);
  Biquad hp = Biquad::highpass(6000);
  addAt(w, 0, length, [&](double t) { return 0.15f * hp(n.white()) * hump(t, length); });
  return finish(w);
}

// ---- The camera. ----

Wave cameraClick() {
  const double length = 0.36;
  Wave w = render(length, [](double) { return 0.0f; });
  for (double at : {0.0, 0.09}) {
    // The seed depends on the start time, so the two clicks do not share the same noise.
    Noise n(static_cast<uint32_t>(13 + at * 100));
    Biquad bp = Biquad::bandpass(2500, 1.2);
    // Noise and filter are captured by value, giving each click its own fresh state; mutable lets
    // the lambda advance them.
    addAt(w, at, 0.06, [n, bp](double t) mutable {
      return 0.9f * bp(n.white()) * decay(t, 0.006) +
             0.5f * static_cast<float>(std::sin(kTau * 180 * t)) * decay(t, 0.02);
    });
  }
  Biquad lp = Biquad::lowpass(900);
  addAt(w, 0.12, 0.2, [&](double t) {
    // A sawtooth climbing from -1 to 1 ninety times a second. The low-pass takes the edge off its
    // jumps.
    const double saw = 2 * std::fmod(90 * t, 1.0) - 1;
    return 0.25f * lp(static_cast<float>(saw)) * hump(t, 0.2);
  });
  return finish(w);
}

// ---- The spa: pops, plops, tape, rubs, steam, powder. ----

Wave pimplePop() {
  Noise n(17);
  return finish(render(0.22, [&](double t) {
    return static_cast<float>(std::sin(glidePhase(t, 1400, 250, 0.015))) *
               attackDecay(t, 0.001, 0.03) +
           0.3f * n.white() * decay(t, 0.004);
  }));
}

Wave cucumberPlop() {
  // Built like pimplePop, but with a lower and slower glide, longer decays and low-passed noise,
  // which makes it duller and heavier.
  Noise n(19);
  Biquad lp = Biquad::lowpass(700);
  return finish(render(0.35, [&](double t) {
    return 0.9f * static_cast<float>(std::sin(glidePhase(t, 260, 110, 0.05))) *
               attackDecay(t, 0.004, 0.06) +
           0.5f * lp(n.white()) * decay(t, 0.05);
  }));
}

// Sticky crackle: sparse impulses through a band-pass.
float crackle(Noise& n, Biquad& bp, float density) {
  // density is a chance per sample, not per second: 0.02 means about one impulse in 50 samples.
  const float impulse = n.unit() < density ? n.white() * 4.0f : 0.0f;
  // The zeros go through the filter as well, so each impulse can ring out between hits.
  return bp(impulse);
}

Wave tapeApply() {
  // The crackle draws one or two values per sample, depending on chance. Its own generator keeps
  // that from disturbing the hiss.
  Noise n(23), c(24);
  Biquad lp = Biquad::lowpass(800), bp = Biquad::bandpass(2500, 2);
  const double length = 0.4;
  return finish(render(length, [&](double t) {
    return (0.6f * lp(n.white()) + 0.8f * crackle(c, bp, 0.02f)) * hump(t, length);
  }));
}

Wave tapeRelease() {
  Noise n(29), c(30);
  Biquad sweep = Biquad::bandpass(700, 1.5), bp = Biquad::bandpass(3000, 2);
  const double length = 0.55;
  return finish(render(length, [&](double t) {
    // Sweeps from 700 Hz up to 3500 Hz over the whole sound.
    sweep.retune(700 * std::pow(5.0, t / length));
    // Starts at 0.3 and reaches full level after 70 percent of the length, at 0.385 s. Crackle
    // density climbs alongside it from 0.01 to 0.07.
    const float grow = static_cast<float>(std::min(1.0, 0.3 + t / length));
    return grow *
           (0.8f * sweep(n.white()) +
            crackle(c, bp, 0.01f + 0.06f * static_cast<float>(t / length))) *
           tailOff(t, length, 0.1);
  }));
}

// A rub: band-passed noise swelling with each stroke, faded at the end.
Wave rub(double length, double hz, double q, double rate, uint32_t seed, float squeak = 0) {
  Noise n(seed);
  Biquad bp = Biquad::bandpass(hz, q);
  // Everything is captured by value, so the generator and filter live inside the lambda, which has
  // to be mutable to advance them.
  return finish(render(length, [=](double t) mutable {
    const float body = 2.0f * bp(n.white()) * strokes(t, rate);
    // A squeak at every turn of the stroke.
    const double turn = std::fmod(t * rate, 1.0);
    // The squeak fills the first 12 percent of each stroke under a half-sine envelope that starts
    // and ends at zero. At 3 strokes a second that is 40 ms. It falls where strokes() is near its
    // lowest, so the noise does not cover it. A squeak of 0 silences it.
    const float sq = turn < 0.12 ? static_cast<float>(std::sin(kTau * (2000 + 300 * turn) * t)) *
                                       static_cast<float>(std::sin(kTau / 2 * turn / 0.12))
                                 : 0.0f;
    return (body + squeak * sq) * tailOff(t, length);
  }));
}

Wave eyebrowPick() {
  Noise n(31);
  Biquad bp = Biquad::bandpass(5000, 2);
  return finish(render(0.28, [&](double t) {
    // A noise snap at once, then a 2600 Hz ping 20 ms later. The sine's phase is counted from the
    // ping's own start, so it begins at zero without a step.
    return 0.8f * bp(n.white()) * decay(t, 0.003) +
           0.5f * static_cast<float>(std::sin(kTau * 2600 * (t - 0.02))) *
               (t > 0.02 ? decay(t - 0.02, 0.025) : 0.0f);
  }));
}

Wave steamMachine() {
  const double length = 2.6;
  Noise n(37);
  Biquad hp = Biquad::highpass(2500), lp = Biquad::lowpass(8000);
  Wave w = render(length, [&](double t) {
    // Fades in over 0.3 s and out over the last quarter, from 1.95 s.
    const float swell = static_cast<float>(std::min(1.0, t / 0.3)) * tailOff(t, length, 0.25);
    return 0.7f * lp(hp(n.white())) * swell;
  });
  // Gurgles of the boiling water.
  Noise r(38);
  // Start times stay below 2.3 s, so every 80 ms gurgle ends before the sound does. Each one
  // glides upwards towards 1.6 times its starting pitch.
  for (double at : events(16, length - 0.3, 39)) {
    const double hz = 180 + 240 * r.unit();
    addAt(w, at, 0.08, [hz](double t) {
      return 0.35f * static_cast<float>(std::sin(glidePhase(t, hz, hz * 1.6, 0.03))) *
             hump(t, 0.08);
    });
  }
  return finish(w);
}

Wave powderPuffs() {
  const double length = 3.5;
  Noise n(41);
  Biquad lp = Biquad::lowpass(1800);
  return finish(render(length,
                       [&](double t) {
                         // Time within the current puff: it restarts every 3.5 / 3, or about 1.17
                         // s, which gives three equal swells.
                         const double puff = std::fmod(t, length / 3);
                         return 0.9f * lp(n.white()) * hump(puff, length / 3) *
                                tailOff(t, length, 0.1);
                       }),
                0.6f);
}

// ---- Loops for the tools that play while the finger moves. ----

constexpr double kLoop = 2.0;  // seconds; every periodic part repeats a whole number of times

// Rhythmic events placed on a loop: each rings on over the seam into the loop's start.
void addLoopEvents(Wave& w, const std::vector<double>& times, double length,
                   const std::function<float(double)>& sound) {
  for (double at : times) addAt(w, at, length, sound, true);
}

Wave shampooRub() {
  // One noise value for each sample of the loop, read by sample index, which ties the noise to the
  // position in the loop. The table's size has to match the loop's length.
  NoiseTable noise(static_cast<size_t>(kLoop * kRate), 43);
  Biquad bp = Biquad::bandpass(650, 1.2);
  // Two strokes a second make four whole strokes in the 2 s loop, so the level at the end meets
  // the level at the start.
  Wave w =
      renderLoop(kLoop, [&](double t, size_t i) { return 1.6f * bp(noise[i]) * strokes(t, 2); });
  Noise r(44);
  for (double at : events(10, kLoop, 45)) {
    const double hz = 600 + 900 * r.unit();
    // The final argument wraps the sound round the seam: a bubble starting at 1.98 s plays its
    // last 30 ms at the beginning of the loop.
    addAt(
        w, at, 0.05,
        [hz](double t) {
          return 0.3f * static_cast<float>(std::sin(glidePhase(t, hz, hz * 1.5, 0.02))) *
                 hump(t, 0.05);
        },
        true);
  }
  return finishLoop(w);
}

Wave showerWater() {
  NoiseTable noise(static_cast<size_t>(kLoop * kRate), 47);
  Biquad hp = Biquad::highpass(500), lp = Biquad::lowpass(7000);
  Wave w = renderLoop(kLoop, [&](double t, size_t i) {
    // The level makes exactly one swing per loop, between 0.7 and 1, so it matches at the seam.
    return 0.8f * lp(hp(noise[i])) * static_cast<float>(0.85 + 0.15 * std::sin(kTau * t / kLoop));
  });
  Noise r(48);
  for (double at : events(30, kLoop, 49)) {
    const double hz = 1500 + 2500 * r.unit();
    addAt(
        w, at, 0.02,
        [hz](double t) {
          return 0.2f * static_cast<float>(std::sin(kTau * hz * t)) * decay(t, 0.005);
        },
        true);
  }
  return finishLoop(w);
}

Wave combTeeth() {
  const double length = 1.0;
  Wave w = renderLoop(length, [](double, size_t) { return 0.0f; });
  // Two strokes a loop, each a quick run of tooth ticks.
  std::vector<double> ticks;
  // The 14 ticks of a stroke are 1/35 s apart, so a stroke spans about 0.37 s. The first ends near
  // 0.42 s and the second near 0.92 s, leaving short pauses.
  for (double stroke : {0.05, 0.55})
    for (int k = 0; k < 14; ++k) ticks.push_back(stroke + k / 35.0);
  Noise n(53);
  addLoopEvents(w, ticks, 0.02, [&](double t) {
    return static_cast<float>(0.5 * std::sin(kTau * 1800 * t) + 0.3 * n.white()) * decay(t, 0.003);
  });
  return finishLoop(w);
}

Wave hairDryer() {
  NoiseTable noise(static_cast<size_t>(kLoop * kRate), 59);
  Biquad lp = Biquad::lowpass(2500);
  return finishLoop(renderLoop(kLoop, [&](double t, size_t i) {
    // Each tone must complete whole cycles in 2 s or the loop clicks at the seam: 180 Hz makes 360
    // and the 4 Hz wobble makes 8. Any new frequency has to be a multiple of 0.5 Hz.
    const double hum = 0.5 * std::sin(kTau * 180 * t) + 0.25 * std::sin(kTau * 360 * t) +
                       0.12 * std::sin(kTau * 540 * t);
    const double wobble = 1 + 0.1 * std::sin(kTau * 4 * t);
    return static_cast<float>((0.3 * hum + 0.9 * lp(noise[i])) * wobble);
  }));
}

Wave scissorCut() {
  const double length = 1.0;
  Wave w = renderLoop(length, [](double, size_t) { return 0.0f; });
  Noise n(61);
  Biquad bp = Biquad::bandpass(6000, 1.5);
  // Two snips a loop, with gaps of 0.45 s and 0.55 s between their starts.
  addLoopEvents(w, {0.1, 0.55}, 0.12, [&](double t) {
    // The two tones have no simple ratio, which makes the ring metallic. Their time is counted
    // from each snip, so they need no whole cycles per loop.
    const double ring = std::sin(kTau * 3150 * t) + 0.6 * std::sin(kTau * 4720 * t);
    return static_cast<float>(0.8 * bp(n.white()) * decay(t, 0.02) + 0.35 * ring * decay(t, 0.035));
  });
  return finishLoop(w);
}

// A buzz of odd harmonics: trimmer and razor.
double buzz(double t, double hz) {
  double v = 0;
  // Odd harmonics weighted by 1/k are the opening terms of a square wave. Stopping at the ninth
  // keeps the highest partial at 1080 Hz for 120 Hz and 1350 Hz for 150 Hz.
  for (int k = 1; k <= 9; k += 2) v += std::sin(kTau * hz * k * t) / k;
  return v;
}

Wave hairTrimmer() {
  const double length = 1.0;
  NoiseTable noise(static_cast<size_t>(length * kRate), 67);
  Biquad bp = Biquad::bandpass(1200, 0.8);
  // In a loop of 1 s only whole-number frequencies close cleanly, as the 120 Hz buzz and its 60 Hz
  // flutter do.
  return finishLoop(renderLoop(length, [&](double t, size_t i) {
    return static_cast<float>(bp(static_cast<float>(buzz(t, 120))) * 1.5 + 0.1 * noise[i]) *
           static_cast<float>(1 + 0.08 * std::sin(kTau * 60 * t));
  }));
}

Wave razorBuzz() {
  const double length = 1.2;
  Biquad bp = Biquad::bandpass(1500, 0.8);
  // Rendered as a one-shot, with its own 50 ms rise and a fade over the last quarter, from 0.9 s.
  Wave w = render(length, [&](double t) {
    return static_cast<float>(bp(static_cast<float>(buzz(t, 150))) * std::min(1.0, t / 0.05)) *
           tailOff(t, length, 0.25);
  });
  levelRms(w, kLoopLevelDb);  // the razor is the salon's one tool sound played once
  // Kept although finish() is not used: this sound has a real start and end, unlike the loops.
  fadeEdges(w, 0.004);
  return w;
}

Wave hairStraightener() {
  NoiseTable noise(static_cast<size_t>(kLoop * kRate), 71);
  Biquad hp = Biquad::highpass(3000);
  Wave w = renderLoop(kLoop, [&](double t, size_t i) {
    return static_cast<float>(0.45 * hp(noise[i]) + 0.3 * std::sin(kTau * 100 * t) +
                              0.1 * std::sin(kTau * 200 * t));
  });
  Noise n(72);
  // Twelve faint clicks scattered over the loop. The shared generator runs on between them, so
  // they are not identical.
  addLoopEvents(w, events(12, kLoop, 73), 0.01,
                [&](double t) { return 0.5f * n.white() * decay(t, 0.002); });
  return finishLoop(w);
}

Wave curlerWhirr() {
  NoiseTable noise(static_cast<size_t>(kLoop * kRate), 79);
  Biquad lp = Biquad::lowpass(900), hp = Biquad::highpass(4000);
  return finishLoop(renderLoop(kLoop, [&](double t, size_t i) {
    // A 140 Hz sawtooth makes 280 whole cycles in the loop, and the 3 Hz wobble below makes 6.
    const double saw = 2 * std::fmod(140 * t, 1.0) - 1;
    const double wobble = 0.8 + 0.2 * std::sin(kTau * 3 * t);
    return static_cast<float>(lp(static_cast<float>(saw)) * wobble * 0.8 + 0.15 * hp(noise[i]));
  }));
}

// The hair grower: a soft shimmering chord (pitches with whole cycles per loop) and
// twinkles.
Wave hairGrowerMagic() {
  // The pitches are nudged to multiples of 0.5 Hz: 523.5 Hz makes 1047 cycles in 2 s, while the
  // exact C at 523.25 Hz would stop halfway through a cycle and click.
  Wave w = renderLoop(kLoop, [](double t, size_t) {
    const double trem = 0.8 + 0.2 * std::sin(kTau * 4 * t);
    return static_cast<float>(
        trem *
        (std::sin(kTau * 523.5 * t) + std::sin(kTau * 659.5 * t) + std::sin(kTau * 784 * t)) * 0.2);
  });
  Noise r(83);
  for (double at : events(8, kLoop, 84)) {
    // Whole semitones from 96 to 103, chosen at random from a fixed seed.
    const double hz = midiHz(96 + std::floor(r.unit() * 8));
    addAt(
        w, at, 0.6, [hz](double t) { return 0.3f * bell(t, hz) * decay(t, 0.15); }, true);
  }
  return finishLoop(w);
}

Wave sprayHiss() {
  const double length = 1.0;
  NoiseTable noise(static_cast<size_t>(length * kRate), 89);
  Biquad hp = Biquad::highpass(4500);
  return finishLoop(renderLoop(length, [&](double t, size_t i) {
    // The flutter makes 12 whole cycles in the 1 s loop and moves the level between 0.8 and 1.
    return static_cast<float>(hp(noise[i]) * (0.9 + 0.1 * std::sin(kTau * 12 * t)));
  }));
}

// make is a plain function pointer, so a lambda passed here must not capture anything.
SoundRecipe once(std::string name, Wave (*make)()) {
  return {std::move(name), make, false, 96};
}
// The flag only labels the recipe; the seamless result has to come from the maker itself, built
// with renderLoop and finishLoop.
SoundRecipe looped(std::string name, Wave (*make)()) {
  return {std::move(name), make, true, 96};
}

// Initialising this constant runs the registration before the recipes are looked up. A file name
// listed twice, here or by another group of sounds, aborts the program at start-up. The rub
// variants differ only in length, centre frequency, filter width, stroke rate, seed and squeak.
const bool registered =
    registerSounds("effects", "effect",
                   {
                       once("Other button.mp3", otherButton),
                       once("Tap Button.mp3", tapButton),
                       once("particleSound.mp3", chime),
                       once("ENDING PARTICLE.mp3", endingBurst),
                       once("make up sparkle.mp3", makeupSparkle),
                       once("camera click.mp3", cameraClick),
                       once("pimple remove.mp3", pimplePop),
                       once("Cucumber put.mp3", cucumberPlop),
                       once("tape apply.mp3", tapeApply),
                       once("tape release.mp3", tapeRelease),
                       once("soap rub.mp3", [] { return rub(1.3, 1400, 1.2, 3, 101, 0.25f); }),
                       once("towel.mp3", [] { return rub(0.8, 700, 0.7, 5, 103); }),
                       once("blue mask.mp3", [] { return rub(1.2, 900, 2, 2.5, 107, 0.1f); }),
                       once("orange mask.mp3", [] { return rub(1.2, 1150, 2, 3, 109, 0.1f); }),
                       once("yellow mask.mp3", [] { return rub(1.2, 1400, 2, 3.5, 113, 0.1f); }),
                       once("COTTON BUD RUB.mp3", [] { return rub(0.6, 2200, 1.5, 8, 127); }),
                       once("eyebrow hair pick.mp3", eyebrowPick),
                       once("steam machine.mp3", steamMachine),
                       once("Powder.mp3", powderPuffs),
                       once("razer.mp3", razorBuzz),
                       looped("shampoo rub.mp3", shampooRub),
                       looped("shower.mp3", showerWater),
                       looped("comb.mp3", combTeeth),
                       looped("blower.mp3", hairDryer),
                       looped("scissor cut.mp3", scissorCut),
                       looped("hair trimmer.mp3", hairTrimmer),
                       looped("hair straightener.mp3", hairStraightener),
                       looped("hair design machine sound.mp3", curlerWhirr),
                       looped("hair restoration.mp3", hairGrowerMagic),
                       looped("spray.mp3", sprayHiss),
                   });

}  // namespace
}  // namespace zrgen::snd
