#pragma once
// Whole files in and out: reading a regular file without blocking, and replacing a file
// atomically so a crash or a full disk never leaves half of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zr {

// Writes `data` to `path` through a temporary file in the same folder and a rename, so a
// crash or a full disk never leaves a half-written file and a failure keeps the old one.
bool writeFileAtomic(const std::string& path, const void* data, size_t size, std::string* error);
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
// Reads a whole regular file. A directory, FIFO, socket or device is refused with a
// reason and never blocks the caller.
bool readFile(const std::string& path, std::vector<uint8_t>& out, std::string* error);

}  // namespace zr
