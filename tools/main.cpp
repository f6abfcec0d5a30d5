// zarimo_assetgen: makes the game's pictures, sounds and particle files.
//
//   zarimo_assetgen --source <repo>/assets --out <build>/assets [--stamp FILE] [--jobs N]
//                   [--only picture,voice,effect,music,particle]
//   zarimo_assetgen --source <repo>/assets --list          (print the manifest, make nothing)
//   zarimo_assetgen --out DIR --sheet FILE [--zoom F] [NAME...] (contact sheet of pictures)
//   zarimo_assetgen --out DIR --preview title|chooser FILE  (a screen laid out from DIR)
//   zarimo_assetgen --icons DIR      (the desktop icon: DIR/hicolor/NxN/apps/zarimo.png)
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tools/core/app_icons.h"
#include "tools/core/generate.h"
#include "tools/core/preview.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: zarimo_assetgen --source DIR --out DIR [--stamp FILE] [--jobs N] "
               "[--only KINDS] | --list | --sheet FILE [NAME...] | --preview SCREEN FILE | "
               "--icons DIR\n");
  return 2;
}

std::set<std::string> splitKinds(const std::string& list) {
  std::set<std::string> out;
  std::stringstream in(list);
  std::string k;
  while (std::getline(in, k, ',')) out.insert(k);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  zrgen::Options o;
  bool list = false;
  std::string sheet, previewScreen, previewFile, iconDir;
  double zoom = 0;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--source")
      o.sourceDir = value();
    else if (a == "--out")
      o.outDir = value();
    else if (a == "--stamp")
      o.stamp = value();
    else if (a == "--jobs")
      o.jobs = std::atoi(value().c_str());
    else if (a == "--only")
      o.kinds = splitKinds(value());
    else if (a == "--icons")
      iconDir = value();
    else if (a == "--list")
      list = true;
    else if (a == "--sheet")
      sheet = value();
    else if (a == "--zoom")
      zoom = std::atof(value().c_str());
    else if (a == "--preview") {
      previewScreen = value();
      previewFile = value();
    } else if (!a.empty() && a[0] != '-')
      names.push_back(a);
    else
      return usage();
  }
  if (!iconDir.empty()) {
    std::string error;
    if (zrgen::writeAppIcons(iconDir, &error)) return 0;
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  if (!sheet.empty())
    return o.outDir.empty() ? usage() : zrgen::contactSheet(o.outDir, names, sheet, zoom);
  if (!previewScreen.empty())
    return o.outDir.empty() ? usage() : zrgen::previewScreen(o.outDir, previewScreen, previewFile);
  if (list) {
    std::vector<zrgen::ManifestEntry> entries;
    std::string error;
    if (o.sourceDir.empty()) return usage();
    if (!zrgen::planManifest(o, entries, &error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    std::fputs(zrgen::formatManifest(entries).c_str(), stdout);
    return 0;
  }
  if (o.sourceDir.empty() || o.outDir.empty()) return usage();
  return zrgen::generate(o);
}
