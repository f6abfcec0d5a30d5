#pragma once
// One generator run: every picture recipe, sound recipe, voice line and particle file
// becomes a file in the output folder, then the manifest, then the stamp. Files that the
// previous run's manifest lists and this run no longer makes are removed; nothing else in
// the folder is touched.
#include <set>
#include <string>
#include <vector>

#include "tools/core/manifest.h"

namespace zrgen {

struct Options {
  std::string sourceDir;  // the repository's assets/ folder (voice table, particle files)
  std::string outDir;     // the build's asset folder
  std::string stamp;      // written last, only when everything succeeded; empty: none
  int jobs = 0;           // worker threads; 0: the processors this process may use
  // picture, voice, effect, music, particle; empty: all. A partial run makes its files
  // only: it writes no manifest and no stamp and removes nothing.
  std::set<std::string> kinds;
};

// Every file of the run with its maker, without making anything. False with *error when
// the source data is broken or two makers claim one file name.
bool planManifest(const Options& options, std::vector<ManifestEntry>& out, std::string* error);

// Makes everything; returns a process exit status (0 on success), printing each failure.
int generate(const Options& options);

}  // namespace zrgen
