#pragma once
// Sound in memory and as WAV: mono float samples in -1..1 at one sample rate.
#include <cstdint>
#include <string>
#include <vector>

namespace zrgen::snd {

struct Wave {
  int rate = 44100;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / rate; }
  size_t frames(double secs) const { return static_cast<size_t>(secs * rate + 0.5); }
};

// 16-bit PCM mono; samples are clipped to -1..1 and rounded (no dither, so the bytes are
// the same on every run).
std::vector<uint8_t> encodeWav(const Wave& wave);
// Reads 8- or 16-bit PCM, mono or stereo (mixed down). False with *error on anything else.
bool decodeWav(const uint8_t* data, size_t size, Wave& out, std::string* error);

}  // namespace zrgen::snd
