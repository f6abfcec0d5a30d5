#include "engine/particles/plist.h"

#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/number_text.h"

namespace zr {
namespace {

// A whole string as a finite number ("12", " 0.5 ", "-1e3"); false otherwise.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool toNumber(std::string_view s, double& out) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  return parseDouble(s, out) && std::isfinite(out);
}

bool readValue(const pugi::xml_node& node, PlistValue& v) {
  std::string_view name = node.name();
  if (name == "true" || name == "false") {
    v.type = PlistValue::Type::Bool;
    v.number = name == "true";
    v.isNumber = true;
    return true;
  }
  v.text = node.child_value();
  if (name == "real" || name == "integer") {
    v.type = PlistValue::Type::Number;
    // Text that is no number still gives an entry, with isNumber false.
    v.isNumber = toNumber(v.text, v.number);
    return true;
  }
  if (name == "string") {
    v.type = PlistValue::Type::String;
    v.isNumber = toNumber(v.text, v.number);
    return true;
  }
  return false;  // dict, array, data, date: not ours
}

}  // namespace

bool parsePlist(const void* data, size_t size, PlistDict& out, std::string* error) {
  out.clear();
  pugi::xml_document doc;
  // No entity or DOCTYPE expansion: pugixml never fetches external entities.
  pugi::xml_parse_result result = doc.load_buffer(data, size, pugi::parse_default);
  if (!result) {
    if (error)
      *error = std::string("not XML: ") + result.description() + " at byte " +
               std::to_string(result.offset);
    return false;
  }
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) {
    if (error) *error = "no <plist><dict>";
    return false;
  }
  // Entries come as <key>name</key> followed by their value element.
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // The default parse options drop comments and blank text, so the next sibling is normally the
    // value element.
    pugi::xml_node valueNode = key.next_sibling();
    PlistValue v;
    if (valueNode && std::strcmp(valueNode.name(), "key") != 0 && readValue(valueNode, v)) {
      // When a key is repeated, its last readable value wins.
      out[key.child_value()] = std::move(v);
    }
  }
  return true;
}

}  // namespace zr
