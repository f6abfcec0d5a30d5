// The make-up, dress-up and photo-shoot parts, at the design points of their
// playthroughs: the make-up's items and painting over its point tables
// (makeup/makeup_layout.h), an item of every dress-up category (dressup/wardrobe.h), and
// a photo taken, framed and closed.
#include <string_view>
#include <vector>

#include "dressup/wardrobe.h"
#include "hosts/demo/demo.h"
#include "hosts/demo/script_writer.h"
#include "makeup/makeup_layout.h"

namespace demo {
namespace {

// The make-up layer shows its point (x, y) at (x, 0.8 y + 102.4); the dress-up layer at
// (x, 512 + 0.85 (y - 512)).
zr::Vec2 makeUpScreen(zr::Vec2 p) {
  return {p.x, 0.8f * p.y + 102.4f};
}
zr::Vec2 dressUpScreen(zr::Vec2 p) {
  return {p.x, 512 + 0.85f * (p.y - 512)};
}

class MakeUp {
 public:
  MakeUp(ScriptWriter& w, uint32_t seed) : w_(w), seed_(seed) {}

  void play() {
    tapItem(item(116, 130, 85, choose(seed_, 10, 5)), 0.7);  // a lens
    goTo(2);
    tapItem(item(85, 75, 108, 1), 0.3);   // lash bottle 2
    tapItem(item(430, 70, 108, 2), 0.7);  // lash brush 3
    goTo(3);
    std::vector<zr::Vec2> eyes(makeup::kLeftEyePoints.begin(), makeup::kLeftEyePoints.end());
    eyes.insert(eyes.end(), makeup::kRightEyePoints.begin(), makeup::kRightEyePoints.end());
    paint(item(130, 130, 95, choose(seed_, 13, 5)), makeup::kShadowStamp, eyes);
    goTo(5);
    paint(item(125, 130, 150, choose(seed_, 14, 5)), makeup::kLipstickStamp,
          {makeup::kLipsPoints.begin(), makeup::kLipsPoints.end()});
    goTo(7);
    const zr::Vec2 blush = item(120, 128, 95, choose(seed_, 15, 5));
    paint(blush, makeup::kBlush1Stamp,
          {makeup::kLeftBlushPoints.begin(), makeup::kLeftBlushPoints.end()});
    paint(blush, makeup::kBlush1Stamp,
          {makeup::kRightBlushPoints.begin(), makeup::kRightBlushPoints.end()});
    goTo(9);
    tapItem(item(115, 130, 85, 3), 0.7);  // nose ring 4
    goTo(11);
    tapItem(item(115, 130, 130, 1), 0.7);  // hair piece 2
    goTo(13);
    tapItem(item(120, 130, 105, 4), 0.7);  // necklace 5
    goTo(16);
    tapItem(item(115, 130, 80, 2), 2.6);  // bindi 3, then the completion
    w_.tap(makeUpScreen({718, 969}));     // next: saved, to the dress-up
    w_.wait(4);
  }

 private:
  static zr::Vec2 item(float first, float step, float y, int i) {
    return makeUpScreen({first + step * static_cast<float>(i), y});
  }
  void tapItem(zr::Vec2 p, double pause) {
    w_.tap(p);
    w_.wait(pause);
  }
  void goTo(int page) {
    for (; page_ < page; ++page_) {
      w_.tap(makeUpScreen({735, 100}));
      w_.wait(0.85);
    }
  }
  // The tool from the panel over every point of a region (the stamp sits `stamp` from
  // the finger), a little past the last point.
  void paint(zr::Vec2 toolAt, zr::Vec2 stamp, const std::vector<zr::Vec2>& points) {
    std::vector<zr::Vec2> path{toolAt};
    for (zr::Vec2 p : points) path.push_back(makeUpScreen(p - stamp));
    const zr::Vec2 last = path.back();
    path.push_back(last + zr::Vec2(3, 0));
    path.push_back(last + zr::Vec2(9, 0));
    w_.stroke(path, 0.4);
  }

  ScriptWriter& w_;
  uint32_t seed_;
  int page_ = 0;
};

}  // namespace

void playMakeUp(ScriptWriter& w, uint32_t seed) {
  MakeUp(w, seed).play();
}

void playDressUp(ScriptWriter& w, uint32_t seed) {
  // An item of every category from the first page of its panel: the dress of the seed's
  // choosing, a hair other than the make-up's second hair piece (the girl wears it: a tap
  // on it would take it off), the second slot of the others (some thumbnails do not
  // count). The
  // hair panel is at (691, 512) after the entry, every other at (691, 524) after its tab
  // is opened.
  for (int c = 0; c < wardrobe::kCategoryCount; ++c) {
    const wardrobe::CategoryInfo& info = wardrobe::category(c + 1);
    const float panelY = c == 0 ? 512.0f : 524.0f;
    if (c > 0) {
      w.tap(dressUpScreen({39, wardrobe::kButtonHomes[static_cast<size_t>(c)].y}));
      w.wait(1);
    }
    const std::string_view name = info.name;
    const size_t k = name == "dress"  ? static_cast<size_t>(choose(seed, 20, info.perPage))
                     : name == "hair" ? static_cast<size_t>(2 * choose(seed, 21, 2))
                                      : 1;
    const zr::Vec2 slot = info.slots[k];
    w.tap(dressUpScreen({691 - 76 + slot.x, panelY - 370 + slot.y}));
    w.wait(1);
  }
  w.wait(2);
  w.tap(dressUpScreen({718, 969}));  // next: the photo shoot
  w.wait(4);
}

void playPhoto(ScriptWriter& w, uint32_t seed) {
  // The girl led aside, then the camera: the photo is framed, saved, and closed.
  const float dx = static_cast<float>(choose(seed, 30, 9) - 4) * 10;
  const float dy = static_cast<float>(choose(seed, 31, 5) - 2) * 10;
  std::vector<zr::Vec2> path;
  for (int i = 0; i <= 20; ++i)
    path.push_back({384 + dx * static_cast<float>(i) / 20, 500 + dy * static_cast<float>(i) / 20});
  w.stroke(path, 0.5);
  w.tap({712, 969});
  w.wait(2);
  w.tap({714, 970});
  w.wait(1.5);
}

}  // namespace demo
