#include "dressup/wardrobe.h"

namespace wardrobe {

namespace {

const std::array<CategoryInfo, kCategoryCount> kCategories = {{
    {"hair",
     10,
     3,
     "Dressop_Panel_Hair%d.png",
     {{{77, 561}, {77, 348}, {77, 137}}},
     true,
     197,
     nullptr,
     "Dressop_Use_Hair%d.png"},
    {"necklace",
     15,
     5,
     "Dressop_Panel_Necles%d.png",
     {{{77, 608}, {77, 485}, {77, 351}, {77, 216}, {77, 91}}},
     true,
     99,
     "LOVE THE ACCESORIES .mp3",
     "Dressop_Use_Necles%d.png"},
    {"dress",
     9,
     2,
     "Dressop_Panel_Dress%d.png",
     {{{79, 520}, {77, 193}}},
     true,
     303,
     nullptr,
     "Dressop_Use_Dress%d.png"},
    {"bracelet",
     12,
     4,
     "Dressop_Panel_Braclet%d.png",
     {{{79, 606}, {79, 436}, {79, 266}, {79, 104}}},
     true,
     127,
     "LOVE THE BRESCLETE .mp3",
     "Dressop_Use_Breclet%d.png"},
    {"shoes",
     9,
     5,
     "Dressop_Panel_Shoes%d.png",
     {{{81, 621}, {81, 494}, {81, 357}, {81, 227}, {81, 98}}},
     false,
     118,
     "NICE FOOT WARE .mp3",
     "Dressop_Use_Shoes%d.png"},
    {"bag",
     10,
     5,
     "Dressop_Panel_Bag%d.png",
     {{{81, 621}, {81, 477}, {81, 350}, {81, 223}, {81, 98}}},
     false,
     129,
     "NICE HAND BAG .mp3",
     "Dressop_Panel_Bag%d.png"},
}};

}  // namespace

const CategoryInfo& category(int id) {
  // An id outside 1 to 6 falls back to hair, so the returned reference is valid for any input.
  if (id < 1 || id > kCategoryCount) id = 1;
  return kCategories[static_cast<size_t>(id - 1)];
}

}  // namespace wardrobe
