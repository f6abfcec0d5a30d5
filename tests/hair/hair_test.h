#pragma once
// The salon's test fixture: the real game on the headless engine, every picture required,
// and a player that works the salon with touches at design points. The salon layer is
// squeezed to 0.8 of its height, so a point of the layer (where the game places things)
// is touched where it shows on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "hair/hair_layout.h"
#include "hair/hair_salon.h"
#include "tests/shell/game_test.h"

class HairTest : public GameTest {
 protected:
  // Opens the salon and waits until touches are on (2.1 s after set-up).
  HairSalon* open() {
    engine().runScene(HairSalon::scene());
    engine().advanceFrames(1);
    salon_ = dynamic_cast<HairSalon*>(engine().runningScene()->getChildren().front());
    engine().advance(2.2);
    return salon_;
  }
  HairSalon* salon() const { return salon_; }
  hair::HairModel& model() const { return salon_->model(); }
  const hair::HairPanel& panel() const { return salon_->panel(); }

  // --- Where things are ---------------------------------------------------------------
  // The screen point where layer point p shows.
  static zr::Vec2 onScreen(zr::Vec2 p) { return {p.x, hair::screenYOf(p.y)}; }
  static zr::Vec2 toolPlace(int k) { return hair::kToolPlaces[k - 1]; }
  // A point on front (or back) strand i, `along` of the way from its root to its tip.
  zr::Vec2 onStrand(hair::Side side, int i, float along = 0.5f) const {
    const hair::Strand& s = model().strand(side, i);
    const float length = 0.9f * hair::kStrandSize.height * s.scaleY * along;
    const float a = s.rotation * 3.14159265f / 180.0f;
    return {s.root.x + length * std::sin(a), s.root.y + length * std::cos(a)};
  }

  // --- Working the salon ------------------------------------------------------------------
  void tapLayer(zr::Vec2 p) {
    engine().tap(onScreen(p));
    engine().advance(0.5);
  }
  void pressRight() { tapLayer(hair::kRightArrowAt); }
  void pressLeft() { tapLayer(hair::kLeftArrowAt); }
  // Bounded, so that an arrow that stops answering fails the test instead of hanging it.
  void goToStage(int stage) {
    for (int taps = 0; salon_->toolStage() != stage; ++taps) {
      if (taps == 12) {
        ADD_FAILURE() << "the panel did not reach stage " << stage;
        return;
      }
      if (salon_->toolStage() < stage)
        pressRight();
      else
        pressLeft();
    }
  }
  // A drag through layer points (the first is where the finger goes down), then a lift.
  void stroke(const std::vector<zr::Vec2>& path, bool lift = true) {
    engine().touchDown(onScreen(path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) engine().touchMove(onScreen(path[i]));
    if (lift) {
      engine().touchUp(onScreen(path.back()));
      engine().advance(0.1);
    }
  }
  // A zig-zag of accepted moves (each 12 units from the last) around p.
  static std::vector<zr::Vec2> rubAround(zr::Vec2 p, int moves) {
    std::vector<zr::Vec2> out{p};
    for (int i = 1; i <= moves; ++i) out.push_back({p.x + (i % 2 ? 12.0f : 0.0f), p.y});
    return out;
  }

  // --- Sounds and log ---------------------------------------------------------------------
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  int effectsHeard() { return static_cast<int>(engine().audio().effectsPlayed().size()); }

  // Saves the frame as <ZARIMO_HAIR_SHOTS>/<name>.png when that folder is given.
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("ZARIMO_HAIR_SHOTS");
    if (dir && *dir) engine().saveFrame(std::string(dir) + "/" + name + ".png");
  }

 private:
  HairSalon* salon_ = nullptr;
};
