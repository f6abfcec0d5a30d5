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

// Writes `data` to `path` through a temporary file in the same folder and a rename, so a
// crash or a full disk never leaves a half-written file and a failure keeps the old one.
bool writeFileAtomic(const std::string& path, const void* data, size_t size, std::string* error);
// Reads a whole regular file. A directory, FIFO, socket or device is refused with a
// reason and never blocks the caller.
// A write killed before its rename leaves its temporary file ("photo.png.Ab12Cd"):
// removes such files from `dir` (not its sub-folders) and returns how many. For start-up,
// before anything writes.
// With `prefix`, only such files whose name starts with it.
int removeLeftoverTemporaries(const std::string& dir, const std::string& prefix = "");

// The steps of writeFileAtomic, for writers that put the file in place another way (a
// copy linked to the first free name): creates "<path>.XXXXXX" exclusively, with the mode
// the user's umask gives a new file, and returns its descriptor (name in *tmp), or -1
// with errno set; writes all of `data` and syncs it, returning 0 or the errno; syncs a
// folder so that a name just made or changed in it survives a power cut.
int createTemporaryBeside(const std::string& path, std::string* tmp);
int writeAndSync(int fd, const void* data, size_t size);
void syncFolder(const std::string& folder);
bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string* error);

}  // namespace zr
