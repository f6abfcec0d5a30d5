#include "engine/base/number_text.h"

#include <charconv>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace zr {

#if defined(__cpp_lib_to_chars)

bool parseDouble(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string formatDouble(double d) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

#else

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool parseDouble(std::string_view s, double& out) {
  // strtod also takes what from_chars refuses: blanks, a '+', hexadecimal.
  std::string_view rest = s;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  if (rest.empty()) return false;
  if (!isDigit(rest.front()) && rest.front() != '.' && rest.front() != 'i' && rest.front() != 'I' &&
      rest.front() != 'n' && rest.front() != 'N')
    return false;
  if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) return false;
  std::string text(s);  // strtod needs the terminating zero
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return false;
  if (errno == ERANGE && (v > 1 || v < -1 || v == 0)) return false;
  out = v;
  return true;
}

std::string formatDouble(double d) {
  char buf[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  return buf;
}

#endif

}  // namespace zr
