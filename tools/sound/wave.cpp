/*
 * Converts between a wave and the bytes of a WAV file. Encoding writes one fixed layout, mono
 * 16-bit PCM; decoding walks the chunks, takes the format from "fmt " and returns at the first
 * "data" chunk, mixing stereo down to mono. The small put and get helpers fix the byte order as
 * little-endian on any machine.
 */
#include "tools/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zrgen::snd {
namespace {

void put16(std::vector<uint8_t>& o, uint32_t v) {
  o.push_back(v & 0xff);
  o.push_back((v >> 8) & 0xff);
}
void put32(std::vector<uint8_t>& o, uint32_t v) {
  put16(o, v & 0xffff);
  put16(o, v >> 16);
}
uint32_t get16(const uint8_t* p) {
  return p[0] | (p[1] << 8);
}
uint32_t get32(const uint8_t* p) {
  return get16(p) | (get16(p + 2) << 16);
}

}  // namespace

std::vector<uint8_t> encodeWav(const Wave& wave) {
  std::vector<uint8_t> o;
  const uint32_t dataBytes = static_cast<uint32_t>(wave.samples.size() * 2);
  o.insert(o.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36.
  put32(o, 36 + dataBytes);
  o.insert(o.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(o, 16);
  put16(o, 1);  // PCM
  put16(o, 1);  // mono
  put32(o, static_cast<uint32_t>(wave.rate));
  put32(o, static_cast<uint32_t>(wave.rate * 2));
  put16(o, 2);
  put16(o, 16);
  o.insert(o.end(), {'d', 'a', 't', 'a'});
  put32(o, dataBytes);
  for (float s : wave.samples) {
    // Clamping first keeps the value within 16 bits, from -32767 to 32767; without it a loud
    // sample would flip sign.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(o, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
  }
  return o;
}

// Samples are replaced only once a usable data chunk is found, but the rate may already have
// changed when a later check fails.
bool decodeWav(const uint8_t* data, size_t size, Wave& out, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return fail("not a WAV file");
  int channels = 0, bits = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = data + pos;
    size_t len = get32(chunk + 4);
    size_t body = pos + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && body + 16 <= size) {
      if (get16(data + body) != 1) return fail("not PCM");
      channels = static_cast<int>(get16(data + body + 2));
      out.rate = static_cast<int>(get32(data + body + 4));
      bits = static_cast<int>(get16(data + body + 14));
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Channels and bits are still 0 if no format chunk came first, so that case is refused here
      // too.
      if (channels < 1 || channels > 2 || (bits != 8 && bits != 16))
        return fail("unsupported format");
      // A streaming writer may leave the length unset: take what the file holds.
      len = std::min(len, size - body);
      const size_t bytesPerFrame = static_cast<size_t>(channels) * (bits / 8);
      // Rounds down, dropping an incomplete last frame.
      const size_t n = len / bytesPerFrame;
      out.samples.assign(n, 0.0f);
      for (size_t i = 0; i < n; ++i) {
        float sum = 0;
        for (int ch = 0; ch < channels; ++ch) {
          const uint8_t* p = data + body + i * bytesPerFrame + ch * (bits / 8);
          // 16-bit samples are signed, while 8-bit ones are unsigned around 128: 0 gives -1 and
          // 128 gives 0.
          sum += bits == 16 ? static_cast<int16_t>(get16(p)) / 32768.0f : (p[0] - 128) / 128.0f;
        }
        out.samples[i] = sum / channels;
      }
      return true;
    }
    // Chunks are padded to an even length, so a body of 5 bytes takes up 6.
    pos = body + len + (len & 1);
  }
  return fail("no sound data");
}

}  // namespace zrgen::snd
