// zarimo: the desktop app. See README.md for the options.
#include <cstdio>

#include "hosts/desktop/app.h"
#include "hosts/desktop/options.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = desktop::parseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "zarimo: %s (zarimo --help lists the options)\n", error.c_str());
    return 2;
  }
  // Help is acted on only after the whole command line has parsed, so a bad option beside --help
  // still ends with exit code 2.
  if (options->help) {
    std::printf("%s", desktop::usageText());
    return 0;
  }
  desktop::App app(std::move(*options));
  return app.run();
}
