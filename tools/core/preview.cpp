#include "tools/core/preview.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/base/file.h"
#include "engine/base/png.h"

namespace zrgen {
namespace fs = std::filesystem;
namespace {

// The design size, which is also the output size in pixels. kH additionally turns y-up design
// positions into cairo's y-down ones.
constexpr double kW = 768, kH = 1024;

// A loaded picture as a cairo surface over the engine Image (same pixel format).
struct Loaded {
  // Owns the pixels. The surface only points at them, so the image has to stay alive as long as
  // the surface does.
  zr::ImagePtr image;
  cairo_surface_t* surface = nullptr;
};

class Pictures {
 public:
  explicit Pictures(std::string dir) : dir_(std::move(dir)) {}
  ~Pictures() {
    // This body runs before cache_ itself is destroyed, so each surface goes while its pixels
    // still exist. Slots of failed loads hold null and are passed over.
    for (auto& [n, l] : cache_)
      if (l.surface) cairo_surface_destroy(l.surface);
  }
  // A copy would hold the same raw surface pointers and destroy them a second time.
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Returns null when the picture could not be loaded. Failures are cached too, so a bad file is
  // read and reported once. The pointer stays valid for the life of this object, because map nodes
  // do not move when others are added.
  const Loaded* get(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second.surface ? &it->second : nullptr;
    Loaded l;
    std::string error;
    l.image = zr::loadPngFile(dir_ + "/" + name, &error);
    if (l.image) {
      // Cairo uses this memory in place. The stride of width * 4 relies on rows being packed
      // without padding.
      l.surface = cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(l.image->pixels.data()), CAIRO_FORMAT_ARGB32,
          l.image->width, l.image->height, l.image->width * 4);
    } else {
      std::fprintf(stderr, "preview: %s: %s\n", name.c_str(), error.c_str());
    }
    // Loaded has no destructor that frees the surface, so the slot takes over the pointer and l
    // can go out of scope harmlessly.
    auto& slot = cache_[name] = l;
    return slot.surface ? &slot : nullptr;
  }

 private:
  std::string dir_;
  std::map<std::string, Loaded> cache_;
};

// One sprite of a screen at its design position (y up), in its layer.
struct Placed {
  std::string file;
  double x, y;
  double sx = 1, sy = 1;
  int z = 0;
  // (0, 0) is the lower left corner and (1, 1) the upper right, so 0.5, 1.0 hangs a sprite from
  // the middle of its top edge.
  double ax = 0.5, ay = 0.5;  // anchor
  double rotation = 0;        // degrees clockwise
};

struct Screen {
  double layerSy = 1;  // the layer's own y scale about the design centre
  std::vector<Placed> sprites;
};

// The first frames of the title screen, with the clouds caught on their way across.
Screen titleScreen(bool alternate) {
  Screen s;
  // The alternate set swaps the water, both girls and the two switch buttons for other pictures at
  // unchanged positions and scales.
  s.sprites = {
      {"MainScreen_Bg1ipad.png", 384, 512, 1, 1, 1},
      {"MainScreen_Cloud.png", 170, 800, 1, 1, 3},
      {"MainScreen_Cloud1.png", 560, 700, 1, 1, 3},
      {"MainScreen_Bg2ipad.png", 384, 512, 1, 1, 4},
      {alternate ? "MainScreen_WaterAnimation_3.png" : "MainScreen_WaterAnimation_1.png", 380, 434,
       1, 1, 5},
      {alternate ? "MainScreen_Char_Girl1_1.png" : "MainScreen_Char_Girl1.png", 600, 291, 1, 0.8,
       6},
      {alternate ? "MainScreen_Char_Girl2_1.png" : "MainScreen_Char_Girl22.png", 212, 175, 0.97,
       0.77, 7},
      {"MainScreen_Title_13.png", 384, 886, 1, 1, 10},
      {alternate ? "MainScreen_BTN_SOundoff.png" : "MainScreen_BTN_SOundon.png", 210, 173, 1, 1,
       10},
      {alternate ? "MainScreen_BTN_Micoff.png" : "MainScreen_BTN_Micon.png", 555, 173, 1, 1, 10},
      {"MainScreen_BTN_Play.png", 381, 230, 1, 1, 10},
  };
  return s;
}

Screen chooserScreen(bool alternate) {
  Screen s;
  s.layerSy = 0.85;
  // For n = 3 this gives LS_Level3_2.png, or Level3_ch.png in the alternate set.
  auto ch = [&](int n) {
    return alternate ? "Level" + std::to_string(n) + "_ch.png"
                     : "LS_Level" + std::to_string(n) + "_2.png";
  };
  // Values follow the member order of Placed: file, x, y, scales, z, anchor, rotation. An entry
  // that turns must therefore spell out its anchor as well. The background's 1.4 is multiplied by
  // the layer's 0.85, giving 1.19 of its own height.
  s.sprites = {
      {"LS_Bgipad.png", 384, 512, 1, 1.4, 0},
      {"LS_Cloud1.png", 682, 954, 1, 1, 1},
      {"LS_Cloud3.png", 197, 830, 1, 1, 1},
      {"LS_Leave1.png", -30, 1000, 1, 1, 2},
      {"LS_Leave2.png", 761, 999, 1, 1, 2},
      {"LS_Leave3.png", 18, 162, 1, 1, 2},
      {"LS_Leave4.png", 738, 144, 1, 1, 2},
      {"LS_Leave5.png", 738, 173, 1, 1, 2},
      {"LS_Building.png", 390, 498, 1, 1, 3},
      {"LS_Level1_1.png", 144, 535, 1, 1, 5},
      {ch(1), 144, 535, 1, 1, 6},
      {"LS_Level1_3.png", 143, 528, 1, 1, 7},
      {"LS_Level1_4.png", alternate ? 116.0 : 174.0, alternate ? 513.0 : 510.0, 1, 1, 8},
      {"LS_Level1_5.png", 144, 535, 1, 1, 9},
      {"LS_Level2_1.png", 387, 510, 1, 1, 5},
      {ch(2), 387, 510, 1, 1, 6},
      {"LS_Level2_3.png", alternate ? 355.0 : 385.0, alternate ? 562.0 : 583.0, 1, 1, 7},
      {"LS_Level2_4.png", 391, 508, 1, 1, 8},
      {"LS_Level2_sce1.png", 461, 446, 1, 1, 8, 0.5, 0.5, alternate ? 10.0 : -10.0},
      {"LS_Level2_sce2.png", 461, 446, 1, 1, 8},
      {"LS_Level2_sce3.png", 461, 446, 1, 1, 8, 0.5, 0.5, alternate ? -10.0 : 10.0},
      {"LS_Level2_str1.png", alternate ? 307.0 : 327.0, alternate ? 468.0 : 492.0, 1, 1, 8},
      {"LS_Level2_str2.png", 374, 504, 1, 1, 9},
      {"LS_Level2_str3.png", alternate ? 310.0 : 330.0, alternate ? 466.0 : 489.0, 1, 1, 10},
      {"LS_Level3_1.png", 632, 536, 1, 1, 5},
      {ch(3), 632, 536, 1, 1, 6},
      {"LS_Level3_3.png", 637, 498, 1, 1, 7},
      {"LS_Level3_4.png", alternate ? 637.0 : 614.0, alternate ? 483.0 : 482.0, 1, 1, 8},
      {"LS_Level3_5.png", 671, 483, 1, 1, 9},
      {"LS_Level3_6.png", 642, 528, 1, 1, 12},
      {"LS_Level4_1.png", 389, 255, 1, 1, 5},
      {ch(4), 389, 255, 1, 1, 6},
      {"LS_Level4_3.png", 308, 251, 1, 1, 7, 0.5, 1.0, alternate ? 5.0 : -5.0},
      {"LS_Level4_4.png", 389, 264, 1, 1, 8},
      {"LS_Level5_1.png", 621, 260, 1, 1, 5},
      {ch(5), 635, 260, 1, 1, 6},
      {"LS_Level5_3.png", 582, 273, 1, 1, 7},
      {"LS_Level5_5.png", 617, 257, 1, 1, 9},
      {"LS_Gamlo.png", 44, 130, 1, 1, 20},
      {"LS_Gamlo.png", 246, 127, 1, 1, 20},
      {"LS_Flowers.png", 503, 122, 1, 1, 20},
      {"Setting_home-button.png", 55, 970, 1, 1, 20},
  };
  // Being last in the list does not put it on top: the later sort by z places it below
  // LS_Level5_5, which has z 9.
  if (alternate) s.sprites.push_back({"LS_Level5_4.png", 597, 351, 1, 1, 8});
  return s;
}

// Cairo applies the transforms to the picture in reverse order of the calls: the anchor is moved
// to the origin, then the picture is scaled, rotated and moved into place. Another order would
// make it turn or scale about the wrong point.
void drawSprite(cairo_t* cr, const Loaded& pic, const Placed& p) {
  const double w = pic.image->width, h = pic.image->height;
  cairo_save(cr);
  // A design y of 886 becomes 1024 - 886 = 138 pixels from the top.
  cairo_translate(cr, p.x, kH - p.y);
  cairo_rotate(cr, p.rotation * 3.14159265358979 / 180);
  cairo_scale(cr, p.sx, p.sy);
  // Picture rows count downwards from the top, hence 1 - ay: an anchor of 1 leaves the top edge on
  // the position.
  cairo_translate(cr, -p.ax * w, -(1 - p.ay) * h);
  cairo_set_source_surface(cr, pic.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  // Brings back the caller's matrix, so the next sprite starts from the layer's transform again.
  cairo_restore(cr);
}

// Returns 0, or 1 after printing why encoding or writing failed. The surface still belongs to the
// caller.
int writeSurface(cairo_surface_t* surface, const std::string& outFile) {
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface);
  zr::Image img(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo chooses the stride and may pad rows, so they are copied one at a time.
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < img.height; ++y)
    std::copy_n(reinterpret_cast<const uint32_t*>(data + y * stride), img.width, &img.at(0, y));
  std::vector<uint8_t> png;
  std::string error;
  if (!zr::encodePng(img, true, png, &error) ||
      !zr::writeFileAtomic(outFile, png.data(), png.size(), &error)) {
    std::fprintf(stderr, "preview: %s: %s\n", outFile.c_str(), error.c_str());
    return 1;
  }
  return 0;
}

// Grey 16-pixel squares that show through wherever a picture is transparent. Squares crossing the
// right or lower edge are clipped by the surface.
void checkerboard(cairo_t* cr, double w, double h) {
  for (int y = 0; y * 16 < h; ++y)
    for (int x = 0; x * 16 < w; ++x) {
      const double v = ((x + y) % 2) ? 0.78 : 0.9;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x * 16, y * 16, 16, 16);
      cairo_fill(cr);
    }
}

// The settings panel open in layout 1 (to the right), as the spa shows it, with the hint
// hand and its ring.
Screen panelScreen(Pictures& pics) {
  Screen s;
  s.sprites = {{"LS_Bgipad.png", 384, 512, 1, 1, 0}};
  // Loaded early only for its size, which sets the spacing of the row; 84 stands in when it is
  // missing.
  const Loaded* main = pics.get("Setting_1_1.png");
  const double w = main ? main->image->width : 84, h = main ? main->image->height : 84;
  s.sprites.push_back({"Setting_1_1.png", 50, 969, 1, 1, 1});
  const char* subs[] = {"Setting_2_1.png", "Setting_3_1.png", "Setting_4_2.png", "Setting_5_1.png"};
  // With a width of 84 the step is 94, so the four buttons sit at x = 144, 238, 332 and 426.
  for (int i = 1; i <= 4; ++i) s.sprites.push_back({subs[i - 1], 50 + i * (w + 10), 969, 1, 1, 1});
  s.sprites.push_back({"Setting_previous-button.png", 50, 969 - h - 10, 1, 1, 1});
  s.sprites.push_back({"Setting_next-button.png", 718, 969, 1, 1, 1});
  s.sprites.push_back({"Indication.png", 384, 560, 0.8, 0.8, 2});
  s.sprites.push_back({"Indication_Hand.png", 384 + 50, 560, 1, 1, 3});
  return s;
}

}  // namespace

// Goes through the chosen files twice: once to find the largest side, which sets the cell size
// when zooming, and once to draw. The second pass gets its pictures from the cache.
int contactSheet(const std::string& assetDir, const std::vector<std::string>& names,
                 const std::string& outFile, double zoom) {
  std::vector<std::string> files;
  // With the error code passed in, a folder that cannot be opened yields no entries instead of an
  // exception, and an empty sheet is written.
  std::error_code ec;
  for (auto& e : fs::directory_iterator(assetDir, ec)) {
    const std::string n = e.path().filename().string();
    if (e.path().extension() != ".png") continue;
    bool take = names.empty();
    // "LS_*" takes names that begin with "LS_", and a lone "*" takes every PNG. Matching is
    // case-sensitive.
    for (auto& want : names)
      take |= want == n || (!want.empty() && want.back() == '*' &&
                            n.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0);
    if (take) files.push_back(n);
  }
  // Directory order is unspecified; sorting keeps the sheet's layout repeatable.
  std::sort(files.begin(), files.end());
  Pictures pics(assetDir);
  double biggest = 1;
  for (auto& f : files)
    if (const Loaded* pic = pics.get(f))
      biggest = std::max<double>(biggest, std::max(pic->image->width, pic->image->height));
  // The 30 extra pixels leave room for a margin and the label. A largest side of 200 at zoom 2
  // gives cells of 430 and 4 columns; without zoom there are 6 columns of 260.
  const double cell = zoom > 0 ? biggest * zoom + 30 : 260;
  const double cols = zoom > 0 ? std::max(1.0, std::floor(1800 / cell)) : 6;
  // Rounds up: 13 files in 6 columns give (13 + 5) / 6 = 3 rows.
  const int rows = static_cast<int>((files.size() + cols - 1) / cols);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(cell * cols),
                                 std::max(1, rows) * static_cast<int>(cell));
  cairo_t* cr = cairo_create(surface);
  checkerboard(cr, cell * cols, rows * cell);
  for (size_t i = 0; i < files.size(); ++i) {
    const Loaded* pic = pics.get(files[i]);
    // The index still advances, so an unreadable picture leaves its cell blank.
    if (!pic) continue;
    const double x = (i % static_cast<size_t>(cols)) * cell,
                 y = (i / static_cast<size_t>(cols)) * cell;
    // Without zoom the longer side is limited to 230 pixels: 460 is halved, while smaller pictures
    // keep their size and are not enlarged.
    const double fit =
        zoom > 0 ? zoom
                 : std::min(1.0, (cell - 30) / std::max(pic->image->width, pic->image->height));
    cairo_save(cr);
    // Centres the picture in the part of the cell above the 20-pixel label strip.
    cairo_translate(cr, x + cell / 2, y + (cell - 20) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, pic->surface, -pic->image->width / 2.0, -pic->image->height / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
    char label[300];
    std::snprintf(label, sizeof label, "%s %dx%d", files[i].c_str(), pic->image->width,
                  pic->image->height);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, x + 4, y + cell - 6);
    cairo_show_text(cr, label);
  }
  cairo_destroy(cr);
  int rc = writeSurface(surface, outFile);
  cairo_surface_destroy(surface);
  return rc;
}

// The "-alt" names select the alternate set. Returns 2 for an unknown screen, otherwise the status
// from writeSurface.
int previewScreen(const std::string& assetDir, const std::string& screen,
                  const std::string& outFile) {
  Pictures pics(assetDir);
  Screen s;
  if (screen == "title" || screen == "title-alt")
    s = titleScreen(screen == "title-alt");
  else if (screen == "chooser" || screen == "chooser-alt")
    s = chooserScreen(screen == "chooser-alt");
  else if (screen == "settings")
    s = panelScreen(pics);
  else {
    std::fprintf(stderr, "preview: unknown screen %s\n", screen.c_str());
    return 2;
  }
  // Must be stable: sprites with equal z, such as the three LS_Level2_sce parts, overlap in the
  // order they are listed.
  std::stable_sort(s.sprites.begin(), s.sprites.end(),
                   [](const Placed& a, const Placed& b) { return a.z < b.z; });
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  // The layer's y scale about the design centre (384, 512).
  cairo_translate(cr, 0, kH / 2);
  // With 0.85, a point 54 pixels from the top moves to 512 - 0.85 * 458 = 122.7, and the sprite
  // itself is squeezed by the same factor.
  cairo_scale(cr, 1, s.layerSy);
  cairo_translate(cr, 0, -kH / 2);
  for (auto& p : s.sprites)
    if (const Loaded* pic = pics.get(p.file)) drawSprite(cr, *pic, p);
  cairo_destroy(cr);
  int rc = writeSurface(surface, outFile);
  cairo_surface_destroy(surface);
  return rc;
}

}  // namespace zrgen
