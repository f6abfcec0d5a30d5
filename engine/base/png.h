#pragma once
// PNG in and out (libpng). Decoded pictures are premultiplied; encoding writes
// un-premultiplied RGBA, or opaque RGB when alpha is not wanted. Encoding uses zlib
// level 1 with the SUB filter: a full-screen picture in tens of milliseconds, not
// hundreds, so that saving a picture never stalls a frame for long.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/image.h"

namespace zr {

// Returns null and sets *error on a broken or unsupported stream.
ImagePtr decodePng(const uint8_t* data, size_t size, std::string* error);
ImagePtr loadPngFile(const std::string& path, std::string* error);
bool encodePng(const Image& image, bool withAlpha, std::vector<uint8_t>& out, std::string* error);

}  // namespace zr
