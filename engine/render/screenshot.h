#pragma once
// Pictures to PNG files, written atomically: a temporary file in the same folder,
// then a rename, so a failed write leaves whatever file was there before.
#include <string>

#include "engine/base/image.h"

namespace zr {

// With alpha: un-premultiplied RGBA. Without: opaque RGB, the picture as it shows
// over black. On failure returns false, logs the path and the reason, and sets
// *error (when given) to the reason.
bool savePicture(const Image& picture, const std::string& path, bool withAlpha, std::string* error);

// The whole frame, opaque (a frame on screen has nothing behind it).
bool saveScreenshot(const Image& frame, const std::string& path, std::string* error);

}  // namespace zr
