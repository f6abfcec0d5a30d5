#pragma once
// The top-level dictionary of an XML property list, flattened to its scalar entries:
// <real>, <integer>, <string>, <true/> and <false/>. Nested dictionaries, arrays, data
// and dates are skipped; the particle files need none of them.
#include <cstddef>
#include <map>
#include <string>

namespace zr {

struct PlistValue {
  enum class Type { Number, String, Bool };
  Type type = Type::Number;
  double number = 0;  // also set for Bool (0 or 1) and for a String that is a number
  bool isNumber = false;
  std::string text;
};

using PlistDict = std::map<std::string, PlistValue>;

// False (with *error) when the bytes are not XML or hold no <plist><dict>.
bool parsePlist(const void* data, size_t size, PlistDict& out, std::string* error);

}  // namespace zr
