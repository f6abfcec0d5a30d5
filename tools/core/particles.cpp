#include "tools/core/particles.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/base/file.h"
#include "engine/base/png.h"

namespace zrgen {
namespace fs = std::filesystem;

const std::vector<std::string>& requiredParticleKeys() {
  static const std::vector<std::string> keys = {"duration",
                                                "maxParticles",
                                                "emissionRate",
                                                "particleLifespan",
                                                "particleLifespanVariance",
                                                "angle",
                                                "angleVariance",
                                                "speed",
                                                "speedVariance",
                                                "gravityx",
                                                "gravityy",
                                                "radialAcceleration",
                                                "tangentialAcceleration",
                                                "startParticleSize",
                                                "finishParticleSize",
                                                "startColorRed",
                                                "startColorGreen",
                                                "startColorBlue",
                                                "startColorAlpha",
                                                "finishColorRed",
                                                "finishColorGreen",
                                                "finishColorBlue",
                                                "finishColorAlpha",
                                                "sourcePositionVariancex",
                                                "sourcePositionVariancey",
                                                "blendFuncSource",
                                                "blendFuncDestination",
                                                "emitterType"};
  return keys;
}

bool parseParticleFile(const std::string& name, const std::string& text, ParticleFile& out,
                       std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = name + ": " + why;
    return false;
  };
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) return fail(std::string("not XML: ") + parsed.description());
  // A missing node yields an empty one whose children are empty too, so one test covers both
  // levels.
  pugi::xml_node dict = doc.child("plist").child("dict");
  if (!dict) return fail("no <plist><dict>");
  out = ParticleFile{name, text, "", {}};
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    // A key and its value are siblings, not parent and child, so the value is whatever node
    // follows.
    pugi::xml_node value = key.next_sibling();
    const std::string k = key.text().get();
    const std::string type = value.name();
    if (!value || type == "key") return fail("key \"" + k + "\" has no value");
    // Other value types are ignored. A repeated key keeps its last number, and a texture name
    // stored as a number ends up here and fails the texture check below.
    if (type == "real" || type == "integer")
      out.numbers[k] = value.text().as_double();
    else if (k == "textureFileName")
      out.texture = value.text().get();
  }
  // Only presence counts: a setting of 0 passes, one written as a string does not.
  for (auto& k : requiredParticleKeys())
    if (!out.numbers.count(k)) return fail("no \"" + k + "\"");
  if (out.texture.empty()) return fail("no textureFileName");
  return true;
}

bool loadParticleFiles(const std::string& dir, std::vector<ParticleFile>& out, std::string* error) {
  out.clear();
  std::error_code ec;
  std::vector<std::string> names;
  // If the folder cannot be opened the loop runs zero times and ec tells why, hence the test after
  // it.
  for (auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".plist") names.push_back(entry.path().filename().string());
  if (ec) {
    if (error) *error = dir + ": " + ec.message();
    return false;
  }
  // Directory order is unspecified; sorting gives each run the same order and the same first
  // error.
  std::sort(names.begin(), names.end());
  for (auto& n : names) {
    std::vector<uint8_t> bytes;
    if (!zr::readFile(dir + "/" + n, bytes, error)) {
      if (error) *error = n + ": " + *error;
      return false;
    }
    ParticleFile f;
    if (!parseParticleFile(n, std::string(bytes.begin(), bytes.end()), f, error)) return false;
    out.push_back(std::move(f));
  }
  return true;
}

}  // namespace zrgen
