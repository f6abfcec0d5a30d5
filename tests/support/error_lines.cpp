#include "tests/support/error_lines.h"

#include <cctype>

namespace {

// Words that mark a log line as a fault of the build or of the game's data.
constexpr const char* kErrorWords[] = {"cannot",      "error",  "fail",    "missing", "not found",
                                       "placeholder", "broken", "corrupt", "invalid"};

// Lines that contain such words but report what is expected on a machine without an
// analytics endpoint (no request leaves the machine, the completion takes the failure
// path).
constexpr const char* kExpectedLines[] = {"response failed",
                                          "error buffer: analytics endpoint not configured"};

}  // namespace

bool isErrorLine(const std::string& line) {
  for (const char* ok : kExpectedLines)
    if (line == ok) return false;
  std::string lower = line;
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* word : kErrorWords)
    if (lower.find(word) != std::string::npos) return true;
  return false;
}
