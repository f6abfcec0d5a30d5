// The face spa's part: every station in the strip's order, at the design points of the
// spa's playthrough (the strip's tools, the face's features from spa/spa_layout.h).
#include <array>

#include "hosts/demo/demo.h"
#include "hosts/demo/script_writer.h"
#include "spa/spa_layout.h"

namespace demo {
namespace {

// The face layer shows its point (x, y) at (x, 0.8 y + 52.4); the strip's position at
// (x - 768 page, y + 100) while `page` shows.
zr::Vec2 onScreen(zr::Vec2 p) {
  return {p.x, 0.8f * p.y + 52.4f};
}
zr::Vec2 onStrip(zr::Vec2 p, int page) {
  return {p.x - 768.0f * static_cast<float>(page), p.y + 100};
}

constexpr std::array<zr::Vec2, 5> kShowers = {
    {{360, 74}, {1138, 74}, {1906, 74}, {4210, 74}, {4978, 74}}};
constexpr std::array<zr::Vec2, 6> kTowels = {
    {{580, 52}, {1348, 52}, {2116, 52}, {4420, 52}, {5188, 52}, {5896, 52}}};
constexpr std::array<zr::Vec2, 3> kPots = {{{918, 93}, {1686, 93}, {4758, 115}}};

class Spa {
 public:
  Spa(ScriptWriter& w, uint32_t seed) : w_(w), seed_(seed) {}

  void play() {
    w_.down({150, 190});  // the soap, over each foam patch
    for (const auto& foam : spa::kFoam) w_.rub(onScreen(foam.position) - zr::Vec2(0, 60), 48);
    lift({384, 300});
    shower(0, 0);
    towel(0, 0);
    goTo(1);
    mask(0, 1);
    shower(1, 1);
    towel(1, 1);
    goTo(2);
    mask(1, 2);
    shower(2, 2);
    towel(2, 2);
    goTo(3);
    pickOff({2534, 65}, 270);  // pimples, then their marks
    pickOff({2814, 110}, 250);
    goTo(4);
    // The eye patches, in an order of the seed's choosing.
    const int firstPatch = choose(seed_, 1, 2);
    for (int i = 0; i < 2; ++i) {
      const zr::Vec2 target = i == firstPatch ? zr::Vec2(288, 575) : zr::Vec2(488, 575);
      w_.down(onStrip({3322, 65}, 4));
      const zr::Vec2 t{target.x, 0.8f * (target.y - 40) + 52.4f - 40};
      w_.rub(t, 2);
      lift(t);
    }
    w_.wait(3.2);
    w_.down(onStrip({3592, 70}, 4));  // the tweezers over the stray hairs
    for (int k = 0; k < spa::kHairCount; ++k)
      for (zr::Vec2 hair : {spa::kLeftHairs[k], spa::kRightHairs[k]})
        w_.rub(onScreen(hair) + zr::Vec2(120, -130), 2);
    lift({384, 300});
    goTo(5);
    const int firstSlice = choose(seed_, 2, 2);
    for (int i = 0; i < 2; ++i) {
      const float x = i == firstSlice ? 295.0f : 475.0f;
      w_.down(onStrip({3980, 95}, 5));
      w_.rub({x, 575}, 2);
      lift({x, 575});
    }
    shower(3, 5);
    towel(3, 5);
    goTo(6);
    mask(2, 6);
    shower(4, 6);
    towel(4, 6);
    goTo(7);
    w_.down(onStrip({5626, 120}, 7));  // the steamer
    w_.rub({384, 400}, 110);
    lift({384, 400});
    towel(5, 7);
    goTo(8);
    w_.down(onStrip({6394, 85}, 8));  // the nose strip
    w_.rub({384, 441}, 2);
    lift({384, 441});
    w_.wait(3);
    w_.down(onStrip({6664, 125}, 8));  // the powder
    for (zr::Vec2 p : spa::kPowderPoints) w_.rub(p + zr::Vec2(2.5f, 2.5f - 50), 2);
    lift({384, 300});
    w_.wait(3);
    w_.tap({718, 969});  // next: the hair salon
    w_.wait(5);
  }

 private:
  void lift(zr::Vec2 p) {
    w_.up(p);
    w_.wait(0.3);
  }
  void goTo(int page) {
    for (; page_ < page; ++page_) {
      w_.tap({726, 200});
      w_.wait(0.6);
    }
  }
  void shower(int i, int page) {
    w_.down(onStrip(kShowers[static_cast<size_t>(i)], page));
    w_.rub({384, 450}, 150);
    w_.wait(6);
    lift({384, 450});
  }
  void towel(int i, int page) {
    w_.down(onStrip(kTowels[static_cast<size_t>(i)], page));
    for (zr::Vec2 drop : spa::kDrops) w_.rub(drop - zr::Vec2(0, 160), 2);
    lift({384, 300});
  }
  void mask(int i, int page) {
    w_.down(onStrip(kPots[static_cast<size_t>(i)], page));
    zr::Vec2 last{};
    for (zr::Vec2 cp : spa::kCheckPoints) {
      last = cp + zr::Vec2(92.5f, -157.5f);
      w_.move(last);
    }
    last = last + zr::Vec2(6, 0);  // the check follows the stamps by one move
    w_.move(last);
    lift(last);
  }
  void pickOff(zr::Vec2 tool, float reach) {
    w_.down(onStrip(tool, 3));
    for (zr::Vec2 p : spa::kPimples) w_.rub({p.x + 40, 0.8f * (p.y - reach) + 52.4f}, 2);
    lift({384, 300});
  }

  ScriptWriter& w_;
  uint32_t seed_;
  int page_ = 0;
};

}  // namespace

void playSpa(ScriptWriter& w, uint32_t seed) {
  Spa(w, seed).play();
}

}  // namespace demo
