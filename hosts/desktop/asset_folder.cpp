#include "hosts/desktop/asset_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Relative to the program's folder: where an install puts the assets.
constexpr const char* kInstalledAssets = "../share/zarimo";

}  // namespace

// Goes from the coarse test to the fine one, so the message names the first thing that is wrong.
std::string assetFolderProblem(const std::string& dir) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return "the folder does not exist";
  if (!fs::is_directory(dir, ec)) return "it is not a folder";
  if (fs::directory_iterator(dir, ec) == fs::directory_iterator()) return "the folder is empty";
  struct stat st;
  std::string manifest = dir + "/" + kManifestFile;
  if (::stat(manifest.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return std::string("it has no ") + kManifestFile + " (not an asset folder of this game)";
  return "";
}

AssetFolder findAssetFolder(const std::string& option, const std::string& programDir,
                            const char* buildTreeAssets) {
  auto checked = [](const std::string& dir, const std::string& how) {
    std::string problem = assetFolderProblem(dir);
    return AssetFolder{dir, problem.empty() ? "" : how + " " + dir + ": " + problem};
  };
  if (!option.empty()) return checked(option, "--assets");
  const char* env = std::getenv("ZARIMO_ASSET_DIR");
  if (env && *env) return checked(env, "ZARIMO_ASSET_DIR");
  std::string tried;
  std::vector<const char*> besideProgram = {kInstalledAssets};
  if (buildTreeAssets) besideProgram.push_back(buildTreeAssets);
  for (const char* relative : besideProgram) {
    if (programDir.empty()) break;
    std::string dir = fs::path(programDir + "/" + relative).lexically_normal().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (assetFolderProblem(dir).empty()) return {dir, ""};
    tried += (tried.empty() ? "" : " nor ") + dir;
  }
  std::string first =
      programDir.empty()
          ? "./assets"
          : fs::path(programDir + "/" + kInstalledAssets).lexically_normal().string();
  return {first, "no asset folder: " + (tried.empty() ? first : tried) + " holds " + kManifestFile +
                     "; give one with --assets DIR"};
}

std::string programDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : exe.parent_path().string();
}

}  // namespace desktop
