#pragma once
// The generated asset folder and its manifest, for the asset checks.
#include <map>
#include <string>
#include <vector>

#include "engine/base/image.h"
#include "tools/core/manifest.h"

namespace zrtest {

std::string assetDir();
std::string assetPath(const std::string& file);

// The manifest of the asset folder, by file name; empty (with a test failure) when it is
// missing or broken.
const std::map<std::string, zrgen::ManifestEntry>& manifest();

// A picture of the asset folder, or null (with a test failure).
zr::ImagePtr picture(const std::string& file);

// An MP3 stream's frames, walked header by header from the first frame to the end.
struct Mp3Walk {
  bool ok = false;
  std::string why;
  int frames = 0;
  double seconds = 0;
  int sampleRate = 0;
};
Mp3Walk walkMp3(const std::vector<uint8_t>& bytes);

}  // namespace zrtest
