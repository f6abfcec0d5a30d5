#pragma once
// The files a run reads and writes, checked before anything is written: the replay is
// read only from a regular file; the outputs (record, trace, screenshots) must be
// different files from each other and from the replay, compared after resolving links,
// and must be writable where they are asked for.
#include <cstdio>
#include <string>
#include <vector>

namespace desktop {

struct RunFile {
  std::string option;  // how the command line named it: "--trace", "shot on line 4"
  std::string path;
  bool output = true;    // false for the replay script
  bool renamed = false;  // written through a temporary file and a rename (screenshots)
};

// The first pair of entries naming the same file ("--replay and --trace are the same
// file: x.txt"): the same device and inode (a hard or symbolic link), or the same path
// after resolving links for files not made yet; two entries that are both screenshots
// of the replay may share a name (the later shot replaces the earlier). Empty when all
// differ.
std::string sameFileError(const std::vector<RunFile>& files);

// Why nothing may be written at `path` ("is a FIFO, not a regular file"): something
// other than a regular file stands there (a link, device, FIFO, socket or folder).
// Empty when the path is free or a regular file.
std::string notRegularError(const std::string& path);

// Why an output cannot be written there (something other than a regular file in its
// place, a missing or read-only folder); empty when it can.
std::string outputError(const RunFile& file);

// Opens an output for writing without ever blocking (a FIFO without a reader is an
// error, not a wait) and only when it is a regular file (never through a link), then
// empties it. Returns null with *why on failure.
FILE* openOutput(const std::string& path, std::string* why);

}  // namespace desktop
