#pragma once
// Numbers as decimal text, independent of the locale, with std::from_chars' rules: the
// whole text is the number (no blanks, no '+', no hexadecimal), out of range fails.
// Where the standard library has no floating-point from_chars / to_chars (libc++ of the
// WebAssembly build) the same rules are kept with strtod and snprintf.
#include <string>
#include <string_view>

namespace zr {

// True when all of `s` is a number that fits a double; `out` then holds it.
bool parseDouble(std::string_view s, double& out);

// The shortest text that reads back as exactly `d`.
std::string formatDouble(double d);

}  // namespace zr
