/*
 * Holds the street's picture table and turns its entries into file names. build() writes the five
 * rows in vignette order, and vignettes() hands out one shared copy, which the chooser screen
 * reads for sprites, character frames and burst points.
 */
#include "menus/activity_chooser_layout.h"

#include <cstdio>

namespace chooser {

// Format {f2, 3} gives "LS_Level2_3.png". The buffer holds 63 characters and the terminator; a
// longer name would be cut.
std::string VignettePicture::file() const {
  char name[64];
  std::snprintf(name, sizeof name, format, index);
  return name;
}

namespace {

using P = VignettePicture;

std::vector<Vignette> build() {
  const char* f1 = "LS_Level1_%d.png";
  const char* f2 = "LS_Level2_%d.png";
  const char* sce = "LS_Level2_sce%d.png";
  const char* str = "LS_Level2_str%d.png";
  const char* f3 = "LS_Level3_%d.png";
  const char* f4 = "LS_Level4_%d.png";
  const char* f5 = "LS_Level5_%d.png";
  // Numbering restarts in the "sce" and "str" families, so the default depth of index + 4 would
  // put "sce" 1 at 5, level with the hit area. Their explicit 8 to 10 keep them in front.
  return {
      {{P{f1, 1, {144, 535}, 0}, P{f1, 2, {144, 535}, 0}, P{f1, 3, {143, 528}, 0, P::Transparent},
        P{f1, 4, {174, 510}, 0}, P{f1, 5, {144, 535}, 0}},
       "Level1_ch.png",
       1.0f,
       {140, 524}},
      {{P{f2, 1, {387, 510}, 0}, P{f2, 2, {387, 510}, 0}, P{f2, 3, {385, 583}, 0},
        P{f2, 4, {391, 508}, 0}, P{sce, 1, {461, 446}, 8}, P{sce, 2, {461, 446}, 8},
        P{sce, 3, {461, 446}, 8}, P{str, 1, {327, 492}, 8}, P{str, 2, {374, 504}, 9},
        P{str, 3, {330, 489}, 10}},
       "Level2_ch.png",
       0.95f,
       {390, 512}},
      {{P{f3, 1, {632, 536}, 0}, P{f3, 2, {632, 536}, 0}, P{f3, 3, {637, 498}, 0, P::Transparent},
        P{f3, 4, {614, 482}, 0}, P{f3, 5, {671, 483}, 0}, P{f3, 6, {642, 528}, 12}},
       "Level3_ch.png",
       0.98f,
       {634, 520}},
      {{P{f4, 1, {389, 255}, 0}, P{f4, 2, {389, 255}, 0},
        P{f4, 3, {308, 251}, 0, P::AnchorTopCentre}, P{f4, 4, {389, 264}, 0}},
       "Level4_ch.png",
       0.98f,
       {401, 254}},
      {{P{f5, 1, {621, 260}, 0}, P{f5, 2, {635, 260}, 0}, P{f5, 3, {582, 273}, 0},
        P{f5, 4, {597, 351}, 0, P::Hidden}, P{f5, 5, {617, 257}, 0}},
       "Level5_ch.png",
       0.98f,
       {641, 274}},
  };
}

}  // namespace

// Built on the first call and kept until the program ends, so references into it stay valid. The
// screen has room for five rows.
const std::vector<Vignette>& vignettes() {
  static const std::vector<Vignette> table = build();
  return table;
}

}  // namespace chooser
