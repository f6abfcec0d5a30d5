#pragma once
// The key-value store's file format: a header line, then one line per key,
//   <type> <key> <value>\n
// with type b (0 or 1), i (decimal int), d (shortest round-trip double) or s (text).
// Keys and values are escaped so that neither holds a blank or a line break:
// \\ \s \n \r \t and \xHH for other control bytes. Anything else is corrupt; a missing
// final line break means the file was cut short, which is corrupt too.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zr {

using StoreValue = std::variant<bool, int, double, std::string>;
using StoreMap = std::map<std::string, StoreValue>;

std::string formatStore(const StoreMap& values);
// On failure `out` is left empty and *error says which line is wrong and why.
bool parseStore(std::string_view text, StoreMap& out, std::string* error);

}  // namespace zr
