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
// file: x.txt"), comparing after resolving links; two entries that are both screenshots
// of the replay may share a name (the later shot replaces the earlier). Empty when all
// differ.
std::string sameFileError(const std::vector<RunFile>& files);

// Why an output cannot be written there (a missing or read-only folder, a directory in
// its place); empty when it can.
std::string outputError(const RunFile& file);

// Opens an output for writing without ever blocking (a FIFO without a reader is an
// error, not a wait). Returns null with *why on failure.
FILE* openOutput(const std::string& path, std::string* why);

}  // namespace desktop
