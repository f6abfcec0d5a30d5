#include "engine/render/screenshot.h"

#include <vector>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/png.h"

namespace zr {

bool savePicture(const Image& picture, const std::string& path, bool withAlpha,
                 std::string* error) {
  std::vector<uint8_t> png;
  std::string why;
  // A failed encoding short-circuits the write, so the file is not touched and why holds the
  // encoder's reason.
  const bool ok = encodePng(picture, withAlpha, png, &why) &&
                  writeFileAtomic(path, png.data(), png.size(), &why);
  if (!ok) {
    logError("cannot save picture %s: %s", path.c_str(), why.c_str());
    if (error) *error = why;
  }
  return ok;
}

bool saveScreenshot(const Image& frame, const std::string& path, std::string* error) {
  return savePicture(frame, path, false, error);
}

}  // namespace zr
