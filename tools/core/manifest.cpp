/*
 * Writes entries as tab-separated lines and reads them back; nothing is escaped, so a tab or line
 * break inside a field would not survive the round trip.
 */
#include "tools/core/manifest.h"

#include <sstream>

namespace zrgen {

std::string formatManifest(const std::vector<ManifestEntry>& entries) {
  std::string out = "# file\tkind\tmade by\n";
  for (auto& e : entries) out += e.file + "\t" + e.kind + "\t" + e.maker + "\n";
  return out;
}

bool parseManifest(const std::string& text, std::vector<ManifestEntry>& out, std::string* error) {
  out.clear();
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    size_t t1 = line.find('\t');
    size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    // Refuses an empty file name and a fourth field, but an empty kind or maker passes: in
    // "a\t\tb" t1 is 1, t2 is 2 and the kind is empty.
    if (t2 == std::string::npos || t1 == 0 || line.find('\t', t2 + 1) != std::string::npos) {
      if (error) *error = "line " + std::to_string(n) + ": expected three tab-separated fields";
      return false;
    }
    out.push_back({line.substr(0, t1), line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1)});
  }
  return true;
}

}  // namespace zrgen
