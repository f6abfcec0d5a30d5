// zarimo-manpage FILE: writes the manual page zarimo.6, made from the same tables as
// `zarimo --help`. Run by the build; not installed.
#include <cstdio>

#include "hosts/desktop/help_text.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zarimo-manpage FILE\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  const std::string page = desktop::manPage();
  if (!out || std::fwrite(page.data(), 1, page.size(), out) != page.size() ||
      std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
