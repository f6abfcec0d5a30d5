#pragma once
// Which folder the pictures, sounds and particle files come from: --assets when given,
// else $ZARIMO_ASSET_DIR, else the folder next to the program (../share/zarimo when
// installed; the program in the build folder also looks in the build's assets/, the
// installed one never does). A usable folder holds the generator's manifest.txt.
#include <string>
#include <vector>

namespace desktop {

constexpr const char* kManifestFile = "manifest.txt";

struct AssetFolder {
  std::string dir;      // the folder the game reads from
  std::string problem;  // empty when usable; else one line naming the folder and what lacks
};

// `option` is --assets (may be empty); `programDir` the folder of the running program;
// `buildTreeAssets` the build's asset folder relative to it, for the program in the
// build folder only (null for the installed program).
AssetFolder findAssetFolder(const std::string& option, const std::string& programDir,
                            const char* buildTreeAssets);

// What is wrong with `dir` as an asset folder ("does not exist", "is empty", "has no
// manifest.txt"); empty when it holds the manifest.
std::string assetFolderProblem(const std::string& dir);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::string programDir();

}  // namespace desktop
