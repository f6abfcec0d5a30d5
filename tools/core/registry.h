#pragma once
// The generator's recipe books. Each source file of tools/art/ and tools/sound/ adds its
// recipes once at start-up (a namespace-scope `const bool` initialised by a register call),
// so that a new screen or activity brings its pictures by adding one file. The books are
// sorted by file name when read, which keeps every run's order and output the same.
#include <functional>
#include <string>
#include <vector>

namespace zrgen {

namespace art {
class Canvas;
}
namespace snd {
struct Wave;
}

struct PictureRecipe {
  std::string name;  // the file name the game loads, exactly
  int width = 0;     // PNG size in pixels: the sprite's content size, so its hit box
  int height = 0;
  // How the game shows the picture: the node's scale times its layer's scale. The canvas
  // draws in screen units (width * displayX by height * displayY) so that a picture shown
  // squeezed still looks round on screen.
  double displayX = 1.0;
  double displayY = 1.0;
  std::function<void(art::Canvas&)> draw;
  std::string source;  // filled by registerPictures: tools/art/<group>.cpp
};

struct SoundRecipe {
  std::string name;  // the .mp3 file name, trailing blanks included
  std::function<snd::Wave()> make;
  bool loop = false;  // made to repeat without a seam
  int kbps = 96;
  std::string kind;  // filled by registerSounds: effect or music
  std::string source;
};

// `group` names the source file (tools/art/<group>.cpp, tools/sound/<group>.cpp) for the
// manifest. Returns true so it can initialise a namespace-scope constant.
bool registerPictures(const std::string& group, std::vector<PictureRecipe> recipes);
bool registerSounds(const std::string& group, const std::string& kind,
                    std::vector<SoundRecipe> recipes);

std::vector<const PictureRecipe*> pictureRecipes();
std::vector<const SoundRecipe*> soundRecipes();
const PictureRecipe* findPicture(const std::string& name);
const SoundRecipe* findSound(const std::string& name);

// A numbered set: fmt with one %d, for first..last.
std::vector<std::string> numbered(const char* fmt, int first, int last);

}  // namespace zrgen
