#pragma once
// The make-up's test fixture: the real game on the headless engine, every picture
// required, and a player that works the make-up with touches at design points. It knows
// where the regions are (the point tables and stamp offsets of makeup/makeup_layout.h)
// and taps panel items where they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "makeup/makeup_layout.h"
#include "makeup/makeup_panel_layout.h"
#include "makeup/phase2_makeup_view.h"
#include "shell/game_state.h"
#include "tests/shell/game_test.h"

class MakeUpTest : public GameTest {
 protected:
  // Opens the make-up as the chooser does (whichLevel 3) and waits until touches and the
  // back key are on (2 s).
  Phase2_MakeUpView* open() {
    whichLevel = Activity::MakeUp;
    engine().runScene(Phase2_MakeUpView::scene());
    engine().advanceFrames(1);
    view_ = screen<Phase2_MakeUpView>();
    engine().advance(2.1);
    return view_;
  }
  Phase2_MakeUpView* view() const { return view_; }
  const MakeUpState& st() const { return view_->state(); }
  const MadeUpFaceNodes& face() const { return view_->faceNodes(); }
  const MakeUpPanelNodes& panel() const { return view_->panelNodes(); }
  const MakeUpPaintNodes& paint() const { return view_->paintNodes(); }

  // --- Where things are ---------------------------------------------------------------
  // The screen point where a point of the make-up layer shows.
  static zr::Vec2 onScreen(zr::Vec2 p) { return makeup::onScreen(p); }
  static zr::Vec2 leftArrow() { return onScreen(makeup::kLeftArrowAt); }
  static zr::Vec2 rightArrow() { return onScreen(makeup::kRightArrowAt); }

  // --- Sounds and log -----------------------------------------------------------------
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }

  // --- Working the panel --------------------------------------------------------------
  // An arrow tap, then long enough for the arrow's bounce (0.8 s) to end.
  void tapArrow(zr::Vec2 arrow) {
    engine().tap(arrow);
    engine().advance(0.85);
  }
  // Bounded, so that an arrow that stops answering fails the test instead of hanging it.
  void goToPage(int page) {
    for (int taps = 0; st().page != page; ++taps) {
      if (taps == 20) {
        ADD_FAILURE() << "the panel did not reach page " << page << " (at " << st().page << ")";
        return;
      }
      tapArrow(st().page < page ? rightArrow() : leftArrow());
    }
  }
  // The first page of a category.
  void goToTool(int tool) { goToPage(makeup::kFirstPage[tool - 1]); }
  zr::Sprite* item(int tool, int i) const { return panel().items[tool - 1][i]; }
  // Taps item i (0-based) of the category in view, then lets its animations end.
  void tapItem(int tool, int i, double wait = 0.6) {
    engine().tap(item(tool, i));
    engine().advance(wait);
  }

  // --- Painting -------------------------------------------------------------------------
  // The finger points that put the stamp over each point, plus two more moves: the
  // markers are tested against the stamp where the previous move (or the one before)
  // left it.
  static std::vector<zr::Vec2> strokeOver(const zr::Vec2* points, int count, zr::Vec2 stamp) {
    std::vector<zr::Vec2> path;
    for (int i = 0; i < count; ++i) path.push_back(onScreen(points[i] - stamp));
    for (int tail = 1; tail <= 2; ++tail) path.push_back(path.back() + zr::Vec2(3.0f * tail, 0));
    return path;
  }
  // Holds the painting tool at `at` (its panel item), drags along `path`, lifts.
  void paintWith(zr::Node* tool, const std::vector<zr::Vec2>& path, bool lift = true) {
    engine().touchDown(engine().centreOf(tool));
    for (zr::Vec2 p : path) engine().touchMove(p);
    engine().advanceFrames(1);
    if (lift) {
      engine().touchUp(path.back());
      engine().advance(0.4);
    }
  }
  std::vector<zr::Vec2> lipsStroke(int count = makeup::kLipsMarkers) {
    return strokeOver(makeup::kLipsPoints.data(), count, makeup::kLipstickStamp);
  }
  std::vector<zr::Vec2> cheekStroke(bool left, zr::Vec2 stamp = makeup::kBlush1Stamp) {
    const auto& pts = left ? makeup::kLeftBlushPoints : makeup::kRightBlushPoints;
    return strokeOver(pts.data(), makeup::kCheekMarkers, stamp);
  }
  std::vector<zr::Vec2> lidsStroke() {
    std::vector<zr::Vec2> path =
        strokeOver(makeup::kLeftEyePoints.data(), makeup::kLeftEyeMarkers, makeup::kShadowStamp);
    const auto right =
        strokeOver(makeup::kRightEyePoints.data(), makeup::kRightEyeMarkers, makeup::kShadowStamp);
    path.insert(path.end(), right.begin(), right.end());
    return path;
  }

  // The cover's pixel at a point of the character layer.
  static uint32_t coverAt(const zr::RenderTexture* cover, zr::Vec2 p) {
    return cover->image().atBottomUp(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  // A saved picture of one colour, as an earlier visit would have left it.
  void writeSavedPicture(const char* file, int w, int h, uint32_t argb) {
    zr::Image image(w, h, argb);
    std::vector<uint8_t> png;
    ASSERT_TRUE(zr::encodePng(image, true, png, nullptr));
    ASSERT_TRUE(zr::writeFileAtomic(engine().writablePath(file), png.data(), png.size(), nullptr));
  }

  // --- Looking at it -----------------------------------------------------------------
  // Saves the frame as <ZARIMO_MAKEUP_SHOTS>/<name>.png when that folder is given.
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("ZARIMO_MAKEUP_SHOTS");
    if (dir && *dir) engine().saveFrame(std::string(dir) + "/" + name + ".png");
  }

 private:
  Phase2_MakeUpView* view_ = nullptr;
};
