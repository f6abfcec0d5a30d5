#include "asset_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/file.h"
#include "engine/base/png.h"

namespace zrtest {

std::string assetDir() {
  const char* env = std::getenv("ZARIMO_ASSET_DIR");
  // An empty variable counts as unset, so the compiled-in folder is used.
  return env && *env ? env : ZARIMO_ASSET_DIR;
}

std::string assetPath(const std::string& file) {
  return assetDir() + "/" + file;
}

const std::map<std::string, zrgen::ManifestEntry>& manifest() {
  // Filled on the first call only: a load failure is reported in that test, and later callers get
  // the same empty map.
  static const std::map<std::string, zrgen::ManifestEntry> entries = [] {
    std::map<std::string, zrgen::ManifestEntry> out;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!zr::readFile(assetPath(zrgen::kManifestFile), bytes, &error)) {
      ADD_FAILURE() << "no manifest in " << assetDir() << ": " << error;
      return out;
    }
    std::vector<zrgen::ManifestEntry> list;
    if (!zrgen::parseManifest(std::string(bytes.begin(), bytes.end()), list, &error)) {
      ADD_FAILURE() << "broken manifest: " << error;
      return out;
    }
    for (auto& e : list) out[e.file] = e;
    return out;
  }();
  return entries;
}

zr::ImagePtr picture(const std::string& file) {
  std::string error;
  zr::ImagePtr img = zr::loadPngFile(assetPath(file), &error);
  if (!img) ADD_FAILURE() << file << ": " << error;
  return img;
}

namespace {

// MPEG-1 and MPEG-2 layer III: bit rates (kbit/s) by index, sample rates by index.
constexpr int kRatesV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kRatesV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
constexpr int kSampleV1[3] = {44100, 48000, 32000};

size_t skipId3(const std::vector<uint8_t>& b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  // The size holds seven bits per byte and excludes the 10-byte header: size bytes 0, 0, 2, 1 give
  // 257, so audio starts at 267.
  return 10 + ((b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f));
}

}  // namespace

Mp3Walk walkMp3(const std::vector<uint8_t>& b) {
  Mp3Walk w;
  size_t pos = skipId3(b);
  double samples = 0;
  while (pos + 4 <= b.size()) {
    const uint8_t* h = &b[pos];
    if (b.size() - pos == 128 && h[0] == 'T' && h[1] == 'A' && h[2] == 'G') break;  // ID3v1
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) {
      w.why = "lost frame sync at byte " + std::to_string(pos);
      return w;
    }
    const int version = (h[1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (h[1] >> 1) & 3;    // 1: layer III
    const int rateIndex = h[2] >> 4, srIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    // These checks keep the table lookups in range; a zero rate would also give a length of 0 and
    // the walk would never advance.
    if (version == 1 || layer != 1 || srIndex == 3 || rateIndex == 0 || rateIndex == 15) {
      w.why = "not an MPEG layer III frame at byte " + std::to_string(pos);
      return w;
    }
    const bool v1 = version == 3;
    const int rate = (v1 ? kRatesV1 : kRatesV2)[rateIndex] * 1000;
    const int sr = kSampleV1[srIndex] / (v1 ? 1 : version == 2 ? 2 : 4);
    // Integer division drops the fraction: 128 kbit/s at 44100 Hz gives 417 bytes, or 418 with
    // padding.
    const size_t length = (v1 ? 144 : 72) * rate / sr + padding;
    if (pos + length > b.size()) {
      w.why = "a frame runs past the end";
      return w;
    }
    w.sampleRate = sr;
    samples += v1 ? 1152 : 576;
    ++w.frames;
    pos += length;
  }
  // The last frame's rate is applied to the whole stream.
  w.seconds = w.sampleRate ? samples / w.sampleRate : 0;
  w.ok = w.frames > 0;
  if (!w.ok) w.why = "no frames";
  return w;
}

}  // namespace zrtest
