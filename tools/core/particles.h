#pragma once
// The particle definitions kept as text in assets/particles/: XML property lists with the
// usual emitter keys. The generator checks them and copies them into the asset folder.
#include <map>
#include <string>
#include <vector>

namespace zrgen {

struct ParticleFile {
  std::string name;                       // e.g. "Bg_Snow.plist"
  std::string text;                       // the file as written
  std::string texture;                    // its textureFileName
  std::map<std::string, double> numbers;  // every <real>/<integer> value by key
};

// Keys every definition must give, so the engine never falls back to a default look.
const std::vector<std::string>& requiredParticleKeys();

// Parses one property list. False with *error when it is not a plist dictionary, a key
// lacks a value, or a required key is missing.
bool parseParticleFile(const std::string& name, const std::string& text, ParticleFile& out,
                       std::string* error);
// Every *.plist of `dir`, sorted by name.
bool loadParticleFiles(const std::string& dir, std::vector<ParticleFile>& out, std::string* error);

}  // namespace zrgen
