// The two background tracks: the title screen's and the chooser's. Each is an 8-bar tune
// rendered as a loop (notes that ring past the end fold into the start), so the track
// repeats without a seam.
#include <array>
#include <cmath>

#include "tools/core/registry.h"
#include "tools/sound/synth.h"

namespace zrgen::snd {
namespace {

// Lead and Bass hold for the written length, Bell and Pluck fade at their own pace, and the drums
// ignore the pitch. A new value needs a case in sound(), or it plays as silence.
enum class Voice { Lead, Bell, Pluck, Bass, Kick, Clap, Hat };

struct Note {
  double beat, beats;
  int midi;
};

struct Part {
  Voice voice;
  float gain;
  std::vector<Note> notes;
};

struct Song {
  double bpm;
  // The loop lasts exactly this many beats whatever the parts hold, and a note written beyond it
  // wraps round to the start. It has to match the chords: 8 bars of 4 beats for 32.
  int beats;
  double swing;  // how late the off-beat eighths come, in beats
  std::vector<Part> parts;
};

// How long a voice rings after its note, in seconds.
double ringOf(Voice v) {
  // render() stops a note dead at its length plus this ring, so the ring has to cover the tail.
  // The default suits Lead and Bass, whose releases of 0.08 s and 0.05 s reach zero within it.
  switch (v) {
    case Voice::Bell:
      return 2.0;
    case Voice::Pluck:
      return 0.8;
    case Voice::Kick:
    case Voice::Clap:
      return 0.25;
    case Voice::Hat:
      return 0.06;
    default:
      return 0.15;
  }
}

// Binds one note's pitch, length and seed into a function of time alone. The clap and hat closures
// carry noise and filter state, so each note needs a fresh one, called in time order.
std::function<float(double)> sound(Voice v, double hz, double length, uint32_t seed) {
  switch (v) {
    case Voice::Lead:
      return [hz, length](double t) { return softLead(t, hz, length); };
    case Voice::Bell:
      return [hz](double t) { return bell(t, hz); };
    case Voice::Pluck:
      return [hz](double t) { return pluck(t, hz); };
    case Voice::Bass:
      return [hz, length](double t) { return bass(t, hz, length); };
    case Voice::Kick:
      return [](double t) { return kick(t); };
    case Voice::Clap:
      return [n = Noise(seed), bp = Biquad::bandpass(1500, 1.2)](double t) mutable {
        return 2.0f * bp(clap(t, n));
      };
    case Voice::Hat:
      return [n = Noise(seed), hp = Biquad::highpass(7000)](double t) mutable {
        return hp(hat(t, n));
      };
  }
  return [](double) { return 0.0f; };
}

Wave render(const Song& song) {
  const double spb = 60.0 / song.bpm;
  Wave w;
  w.samples.assign(w.frames(song.beats * spb), 0.0f);
  uint32_t seed = 1;
  for (const Part& part : song.parts) {
    for (const Note& n : part.notes) {
      // Swing delays only notes that start more than a quarter beat after a whole beat. With the
      // chooser's 1/6, a note at 1.5 moves to 1.667, a triplet feel, while one at 1 stays put.
      const bool offBeat = std::fmod(n.beat, 1.0) > 0.25;
      const double start = (n.beat + (offBeat ? song.swing : 0)) * spb, length = n.beats * spb;
      // The seed moves on for pitched notes too, so adding a note or reordering the parts changes
      // the noise of the claps and hats that follow.
      auto f = sound(part.voice, midiHz(n.midi), length, seed++);
      const float g = part.gain;
      addAt(
          w, start, length + ringOf(part.voice), [&f, g](double t) { return g * f(t); }, true);
    }
  }
  // The parts may add up past full scale, so the finished mix is scaled once. Only the ratios
  // between the part gains matter.
  normalize(w, 0.7f);
  return w;
}

// Chords by bar as three MIDI notes: root, third, fifth.
using Chord = std::array<int, 3>;

// An eighth-note arpeggio over each chord: root, third, fifth, third, up an octave.
std::vector<Note> arpeggio(const std::vector<Chord>& bars) {
  std::vector<Note> out;
  const int order[] = {0, 1, 2, 1};
  // For the chord 60, 64, 67 the bar runs 60, 64, 67, 64, 72, 76, 79, 76.
  for (size_t b = 0; b < bars.size(); ++b)
    for (int e = 0; e < 8; ++e)
      out.push_back({b * 4.0 + e * 0.5, 0.5, bars[b][order[e % 4]] + (e >= 4 ? 12 : 0)});
  return out;
}

// Root and fifth sit two octaves below the chord: 60, 64, 67 gives 36 and 43. The fifth at 1.5 is
// the bar's one off-beat note, so swing delays it.
std::vector<Note> bassLine(const std::vector<Chord>& bars) {
  std::vector<Note> out;
  for (size_t b = 0; b < bars.size(); ++b) {
    const int root = bars[b][0] - 24, fifth = bars[b][2] - 24;
    out.push_back({b * 4.0, 1.0, root});
    out.push_back({b * 4.0 + 1.5, 0.5, fifth});
    out.push_back({b * 4.0 + 2, 1.0, root});
    out.push_back({b * 4.0 + 3, 1.0, fifth});
  }
  return out;
}

// The end is exclusive: first 1 and step 2 over 32 beats give 16 notes, from beat 1 to beat 31.
// The pitch can stay 0 for the drums.
std::vector<Note> everyBeat(int beats, double first, double step, int midi = 0) {
  std::vector<Note> out;
  for (double b = first; b < beats; b += step) out.push_back({b, 0.1, midi});
  return out;
}

// The title: a bright C major tune at 120 beats a minute.
Wave titleTrack() {
  const std::vector<Chord> bars = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},
                                   {60, 64, 67}, {55, 59, 62}, {53, 57, 60}, {60, 64, 67}};
  const std::vector<Note> melody = {
      {0, 1, 76},    {1, 0.5, 79},    {1.5, 1, 84},    {2.5, 0.5, 79},  {3, 1, 76},
      {4, 1, 74},    {5, 0.5, 79},    {5.5, 1, 83},    {6.5, 0.5, 81},  {7, 1, 79},
      {8, 1, 76},    {9, 0.5, 81},    {9.5, 1, 84},    {10.5, 0.5, 83}, {11, 1, 81},
      {12, 1, 77},   {13, 0.5, 81},   {13.5, 0.5, 79}, {14, 0.5, 77},   {14.5, 0.5, 76},
      {15, 1, 74},   {16, 0.5, 76},   {16.5, 0.5, 77}, {17, 1, 79},     {18, 1, 84},
      {19, 1, 79},   {20, 0.5, 83},   {20.5, 0.5, 81}, {21, 1, 79},     {22, 1, 74},
      {23, 1, 79},   {24, 1, 81},     {25, 1, 77},     {26, 1, 79},     {27, 1, 83},
      {28, 1.5, 84}, {29.5, 0.5, 79}, {30, 1, 76},     {31, 1, 72},
  };
  std::vector<Note> sparkles;
  for (size_t b = 0; b < bars.size(); ++b) sparkles.push_back({b * 4.0, 1, bars[b][2] + 24});
  Song song{120,
            32,
            0,
            {
                {Voice::Lead, 0.35f, melody},
                {Voice::Bell, 0.18f, sparkles},
                {Voice::Pluck, 0.16f, arpeggio(bars)},
                {Voice::Bass, 0.32f, bassLine(bars)},
                {Voice::Kick, 0.45f, everyBeat(32, 0, 2)},
                {Voice::Clap, 0.2f, everyBeat(32, 1, 2)},
                {Voice::Hat, 0.5f, everyBeat(32, 0.5, 1)},
            }};
  return render(song);
}

// The chooser: a lighter, swinging F major tune at 110 beats a minute, led by bells.
Wave chooserTrack() {
  const std::vector<Chord> bars = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67},
                                   {65, 69, 72}, {62, 65, 69}, {55, 58, 62}, {65, 69, 72}};
  const std::vector<Note> melody = {
      {0, 0.5, 81},  {0.5, 0.5, 84},  {1, 0.5, 81},  {1.5, 0.5, 77},  {2, 1, 79},      {3, 1, 81},
      {4, 0.5, 77},  {4.5, 0.5, 81},  {5, 1, 86},    {6, 0.5, 84},    {6.5, 0.5, 81},  {7, 1, 77},
      {8, 0.5, 74},  {8.5, 0.5, 77},  {9, 1, 82},    {10, 0.5, 81},   {10.5, 0.5, 79}, {11, 1, 77},
      {12, 0.5, 76}, {12.5, 0.5, 79}, {13, 1, 84},   {14, 0.5, 82},   {14.5, 0.5, 81}, {15, 1, 79},
      {16, 1, 81},   {17, 0.5, 84},   {17.5, 1, 89}, {18.5, 0.5, 84}, {19, 1, 81},     {20, 1, 86},
      {21, 0.5, 84}, {21.5, 0.5, 81}, {22, 1, 77},   {23, 1, 81},     {24, 1, 82},     {25, 1, 86},
      {26, 0.5, 84}, {26.5, 0.5, 82}, {27, 1, 79},   {28, 1.5, 81},   {29.5, 0.5, 79}, {30, 2, 77},
  };
  std::vector<Note> under;
  // The lead doubles the bells an octave lower. Keeping the beats as written lets render() swing
  // both parts alike.
  for (const Note& n : melody) under.push_back({n.beat, n.beats, n.midi - 12});
  Song song{110,
            32,
            1.0 / 6,
            {
                {Voice::Bell, 0.4f, melody},
                {Voice::Lead, 0.14f, under},
                {Voice::Pluck, 0.16f, arpeggio(bars)},
                {Voice::Bass, 0.3f, bassLine(bars)},
                {Voice::Kick, 0.35f, everyBeat(32, 0, 2)},
                {Voice::Clap, 0.14f, everyBeat(32, 1, 2)},
                {Voice::Hat, 0.45f, everyBeat(32, 0.5, 1)},
            }};
  return render(song);
}

// The tracks are in the unnamed namespace, so this initialiser is their way out: they are
// registered as the constant is set up, and nothing reads its value.
const bool registered = registerSounds("music", "music",
                                       {
                                           {"MAIN  SCRREN.mp3", titleTrack, true, 128},
                                           {"LEVEL  SCRREN.mp3", chooserTrack, true, 128},
                                       });

}  // namespace
}  // namespace zrgen::snd
