#pragma once
// Writes small particle files for the tests.
#include <string>
#include <utility>
#include <vector>

namespace zr::test {

// Each entry is a key and its value element, e.g. {"angle", "<real>90</real>"}.
using PlistEntries = std::vector<std::pair<std::string, std::string>>;

inline std::string plistText(const PlistEntries& entries) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [k, v] : entries) s += "  <key>" + k + "</key>\n  " + v + "\n";
  return s + "</dict>\n</plist>\n";
}

inline std::string real(double v) {
  return "<real>" + std::to_string(v) + "</real>";
}

}  // namespace zr::test
