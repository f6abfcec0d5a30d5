#pragma once
// The manifest: every asset file with what makes it. The generator writes it as
// <asset dir>/manifest.txt; tests and tools read it back.
//
// Format: one entry per line, three fields separated by tabs (file names contain blanks,
// never tabs): file name, kind, maker. Lines starting with '#' are comments.
#include <string>
#include <vector>

namespace zrgen {

inline constexpr const char* kManifestFile = "manifest.txt";

struct ManifestEntry {
  std::string file;
  std::string kind;   // picture, voice, effect, music, particle
  std::string maker;  // the recipe's source file, or the source data it comes from
  bool operator==(const ManifestEntry&) const = default;
};

std::string formatManifest(const std::vector<ManifestEntry>& entries);
// False (and *error set, with the line number) on a malformed line.
bool parseManifest(const std::string& text, std::vector<ManifestEntry>& out, std::string* error);

}  // namespace zrgen
