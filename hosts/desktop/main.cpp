// zarimo: the desktop app. See README.md for the options.
#include <cstdio>

#include "hosts/desktop/app.h"
#include "hosts/desktop/help_text.h"
#include "hosts/desktop/options.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = desktop::parseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "zarimo: %s (zarimo --help lists the options)\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", desktop::helpText().c_str());
    return 0;
  }
#ifdef ZARIMO_BUILD_TREE_ASSETS
  // Built to run in the build folder: it also finds the build's assets. The installed
  // program is built without this, so it holds no path of the build tree.
  options->buildTreeAssets = ZARIMO_BUILD_TREE_ASSETS;
#endif
  desktop::App app(std::move(*options));
  return app.run();
}
