#pragma once
// Looking at the result before the game screens exist: contact sheets of finished
// pictures and screens laid out from their design positions.
#include <string>
#include <vector>

namespace zrgen {

// Pictures of `assetDir` (all when `names` is empty; a name ending in '*' is a prefix)
// on a checkerboard grid, each with its size, shrunk to fit or at `zoom` when above 0;
// returns an exit status.
int contactSheet(const std::string& assetDir, const std::vector<std::string>& names,
                 const std::string& outFile, double zoom = 0);
// "title" or "chooser" at their first frame's layout.
int previewScreen(const std::string& assetDir, const std::string& screen,
                  const std::string& outFile);

}  // namespace zrgen
