#include "engine/services/store_format.h"

#include <charconv>
#include <cstdio>
#include <type_traits>

#include "engine/base/number_text.h"

namespace zr {
namespace {

constexpr std::string_view kHeader = "zarimo-store 1";

void appendEscaped(std::string& out, std::string_view s) {
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, compare above 0x20 and pass through
  // unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case ' ':
        out += "\\s";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          // Room for four characters and the terminator: byte 1 becomes \x01.
          char buf[5];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool unescape(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\':
        out += '\\';
        break;
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Both digits must be there: in the three characters \x4 the x is at index 1, and 1 + 2
        // reaches the size, so it fails.
        if (i + 2 >= s.size()) return false;
        int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

template <typename T>
bool parseNumber(std::string_view s, T& v) {
  if constexpr (std::is_same_v<T, double>) {
    return parseDouble(s, v);
  } else {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
  }
}

std::string formatValue(const StoreValue& value, char& type) {
  struct Visitor {
    char& type;
    std::string operator()(bool b) const {
      type = 'b';
      return b ? "1" : "0";
    }
    std::string operator()(int i) const {
      type = 'i';
      return std::to_string(i);
    }
    std::string operator()(double d) const {
      type = 'd';
      return zr::formatDouble(d);
    }
    std::string operator()(const std::string& s) const {
      type = 's';
      return s;
    }
  };
  return std::visit(Visitor{type}, value);
}

// Reads one "<type> <key> <value>" line; false when it is malformed.
bool parseLine(std::string_view line, std::string& key, StoreValue& value, std::string& why) {
  size_t sp1 = line.find(' ');
  size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
  // The type must be exactly one character. An empty text keeps its second blank, so "s k " is
  // well formed and gives an empty value.
  if (sp2 == std::string_view::npos || sp1 != 1) {
    why = "expected '<type> <key> <value>'";
    return false;
  }
  std::string text;
  if (!unescape(line.substr(sp1 + 1, sp2 - sp1 - 1), key) ||
      !unescape(line.substr(sp2 + 1), text)) {
    why = "bad escape";
    return false;
  }
  switch (line[0]) {
    case 'b':
      if (text != "0" && text != "1") break;
      value = text == "1";
      return true;
    case 'i': {
      int i;
      if (!parseNumber(text, i)) break;
      value = i;
      return true;
    }
    case 'd': {
      double d;
      if (!parseNumber(text, d)) break;
      value = d;
      return true;
    }
    case 's':
      value = std::move(text);
      return true;
    default:
      why = "unknown type";
      return false;
  }
  why = "bad value";
  return false;
}

}  // namespace

std::string formatStore(const StoreMap& values) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [key, value] : values) {
    char type = 's';
    std::string text = formatValue(value, type);
    out += type;
    out += ' ';
    appendEscaped(out, key);
    out += ' ';
    appendEscaped(out, text);
    out += '\n';
  }
  return out;
}

bool parseStore(std::string_view text, StoreMap& out, std::string* error) {
  out.clear();
  size_t lineNo = 0;
  // Drops the entries read so far, so a caller cannot get half a store. lineNo is captured by
  // reference and names the line reached.
  auto fail = [&](const std::string& why) {
    out.clear();
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (!text.empty()) {
    ++lineNo;
    size_t nl = text.find('\n');
    if (nl == std::string_view::npos) return fail("no line break (file cut short)");
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl + 1);
    if (lineNo == 1) {
      if (line != kHeader) return fail("not a store file");
      continue;
    }
    std::string key, why;
    StoreValue value;
    if (!parseLine(line, key, value, why)) return fail(why);
    // When a key is repeated, the last line wins.
    out[std::move(key)] = std::move(value);
  }
  // A header with no entries is a valid, empty store; only a text without any line ends here.
  if (lineNo == 0) return fail("empty file");
  return true;
}

}  // namespace zr
