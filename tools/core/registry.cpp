/*
 * Keeps two maps from file name to recipe, one for pictures and one for sounds, filled by register
 * calls and read by lookup or as sorted lists. Registration stamps each recipe with the path of
 * its source file and aborts the program on a duplicate name. Returned pointers refer to the map
 * entries themselves, which stay in place when more recipes are added.
 */
#include "tools/core/registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zrgen {
namespace {

// Function-local so that registration from any file's static initialiser finds it built.
std::map<std::string, PictureRecipe>& pictureBook() {
  static std::map<std::string, PictureRecipe> book;
  return book;
}
std::map<std::string, SoundRecipe>& soundBook() {
  static std::map<std::string, SoundRecipe> book;
  return book;
}

template <typename Recipe>
bool addAll(std::map<std::string, Recipe>& book, const std::string& source,
            std::vector<Recipe> recipes) {
  for (auto& r : recipes) {
    r.source = source;
    // Copied first, because the recipe is moved from in the next statement and the message still
    // needs its name.
    std::string name = r.name;
    if (!book.emplace(name, std::move(r)).second) {
      // Two recipes for one file would make the output depend on link order.
      std::fprintf(stderr, "assetgen: %s is made twice (second in %s)\n", name.c_str(),
                   source.c_str());
      std::abort();
    }
  }
  return true;
}

// The map iterates in key order, so no sorting step is needed.
template <typename Recipe>
std::vector<const Recipe*> sorted(const std::map<std::string, Recipe>& book) {
  std::vector<const Recipe*> out;
  for (auto& [name, r] : book) out.push_back(&r);
  return out;
}

}  // namespace

bool registerPictures(const std::string& group, std::vector<PictureRecipe> recipes) {
  return addAll(pictureBook(), "tools/art/" + group + ".cpp", std::move(recipes));
}

bool registerSounds(const std::string& group, const std::string& kind,
                    std::vector<SoundRecipe> recipes) {
  // Overwrites whatever kind a recipe came with.
  for (auto& r : recipes) r.kind = kind;
  return addAll(soundBook(), "tools/sound/" + group + ".cpp", std::move(recipes));
}

std::vector<const PictureRecipe*> pictureRecipes() {
  return sorted(pictureBook());
}
std::vector<const SoundRecipe*> soundRecipes() {
  return sorted(soundBook());
}

const PictureRecipe* findPicture(const std::string& name) {
  auto it = pictureBook().find(name);
  return it == pictureBook().end() ? nullptr : &it->second;
}

const SoundRecipe* findSound(const std::string& name) {
  auto it = soundBook().find(name);
  return it == soundBook().end() ? nullptr : &it->second;
}

// Both ends are included, so 1 to 3 gives three names; last below first gives none. Results longer
// than 255 characters are cut.
std::vector<std::string> numbered(const char* fmt, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, i);
    out.emplace_back(buf);
  }
  return out;
}

}  // namespace zrgen
