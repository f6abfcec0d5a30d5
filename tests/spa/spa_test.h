#pragma once
// The spa's test fixture: the real game on the headless engine, every picture required,
// and a player that works the spa with touches at design points, as a child would: it
// knows where things are on the screen (the strip's tools, the face's features), not the
// scene's nodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "shell/game_state.h"
#include "spa/spa_layout.h"
#include "spa/spa_view.h"
#include "tests/shell/game_test.h"

class SpaTest : public GameTest {
 protected:
  // Opens the spa and waits for its start (the back key comes on after 2 s).
  SpaView* open() {
    engine().runScene(SpaView::scene());
    engine().advanceFrames(1);
    spa_ = dynamic_cast<SpaView*>(engine().runningScene()->getChildren().front());
    engine().advance(2.1);
    return spa_;
  }
  SpaView* spa() const { return spa_; }
  const SpaState& st() const { return spa_->state(); }
  const SpaFaceNodes& face() const { return spa_->faceNodes(); }
  const SpaHandNodes& hand() const { return spa_->handNodes(); }
  const SpaStripNodes& strip() const { return spa_->stripNodes(); }
  // The tool in the hand is of that kind (and that row number: shower n, mask brush n).
  bool holds(SpaTool kind, int number = 0) const {
    return spa_->heldTool() == kind && (number == 0 || spa_->heldNumber() == number);
  }

  // --- Where things are ---------------------------------------------------------------
  // The scene point where face point (x, y) shows.
  static zr::Vec2 onScreen(zr::Vec2 facePoint) { return spa::faceToScene(facePoint); }
  // The scene point of a strip position while `page` is shown.
  static zr::Vec2 onStrip(zr::Vec2 at, int page) { return spa::stripToScene(at, page); }
  static constexpr zr::Vec2 kLeftArrow{42, 200};
  static constexpr zr::Vec2 kRightArrow{726, 200};

  // --- Sounds and log -----------------------------------------------------------------
  int heard(const std::string& file) {
    auto played = engine().audio().effectsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), file));
  }
  // The numbers the mask wash writes to the log, one per wash call.
  std::vector<int> washLog() {
    std::vector<int> out;
    for (const std::string& line : engine().logLines()) {
      if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos) continue;
      out.push_back(std::atoi(line.c_str()));
    }
    return out;
  }

  // --- Working the spa ----------------------------------------------------------------
  void tapArrow(zr::Vec2 arrow) {
    engine().tap(arrow);
    engine().advance(0.6);
  }
  // Bounded, so that an arrow that stops answering fails the test instead of hanging it.
  void goToPage(int page) {
    for (int taps = 0; st().pageIndex != page; ++taps) {
      if (taps == 20) {
        ADD_FAILURE() << "the strip did not reach page " << page << " (at " << st().pageIndex
                      << ")";
        return;
      }
      tapArrow(st().pageIndex < page ? kRightArrow : kLeftArrow);
    }
  }
  // Small moves around t, so that every move counts and nothing drifts.
  void rubAround(zr::Vec2 t, int moves) {
    for (int i = 0; i < moves; ++i) engine().touchMove(t + zr::Vec2(static_cast<float>(i % 2), 0));
  }
  void lift(zr::Vec2 t) {
    engine().touchUp(t);
    engine().advance(0.3);
  }

  // Soap: holds the soap so that it sits on each foam patch in turn, `hits` moves each.
  void soapFace(int hits = 48) {
    engine().touchDown(onStrip(spa::kSoapRest, 0));
    for (const spa::Placement& foam : spa::kFoam) {
      const zr::Vec2 soapAt = onScreen(foam.position);
      rubAround(soapAt - zr::Vec2(0, 60), hits);
    }
  }
  // A shower on the face: moves, then held still until the wash ends (or `holdFor`).
  void shower(zr::Vec2 panelAt, int page, int moves = 150, double holdFor = 6.0) {
    engine().touchDown(onStrip(panelAt, page));
    rubAround({384, 450}, moves);
    engine().advance(holdFor);
    lift({384, 450});
  }
  // A towel: its hit sprite (160 above the finger) over every drop in turn.
  void towelDrops(zr::Vec2 panelAt, int page) {
    engine().touchDown(onStrip(panelAt, page));
    for (zr::Vec2 drop : spa::kDrops) rubAround(drop - zr::Vec2(0, 160), 2);
    lift({384, 300});
  }
  // The finger points that put the eraser's stamps on every check point.
  static std::vector<zr::Vec2> maskStroke() {
    std::vector<zr::Vec2> path;
    for (zr::Vec2 cp : spa::kCheckPoints) path.push_back(cp + zr::Vec2(2.5f + 90, 2.5f - 160));
    path.push_back(path.back() + zr::Vec2(6, 0));  // the check follows the stamps by one move
    return path;
  }
  void brushMask(zr::Vec2 potAt, int page) {
    engine().touchDown(onStrip(potAt, page));
    for (zr::Vec2 p : maskStroke()) engine().touchMove(p);
    lift(maskStroke().back());
  }
  // The pimple remover's (or the bud's) hit sprite over each point of the face.
  void pickOff(zr::Vec2 panelAt, int page, float reach) {
    engine().touchDown(onStrip(panelAt, page));
    for (zr::Vec2 p : spa::kPimples) rubAround(onScreen({p.x + 40, p.y - reach}), 2);
    lift({384, 300});
  }
  // An eye patch onto one eye's target (1 left, 2 right).
  void placePatch(int side) {
    engine().touchDown(onStrip(spa::kEyePatchTray, 4));
    const zr::Vec2 target = spa::kPatchTargets[side - 1];
    const zr::Vec2 t = onScreen({target.x, target.y - 40}) - zr::Vec2(0, 40);
    rubAround(t, 2);
    lift(t);
  }
  void pluckBrows() {
    engine().touchDown(onStrip(spa::kPanelTweezers, 4));
    for (int k = 0; k < spa::kHairCount; ++k)
      for (zr::Vec2 hair : {spa::kLeftHairs[k], spa::kRightHairs[k]})
        rubAround(onScreen(hair) + zr::Vec2(120, -130), 2);
    lift({384, 300});
  }
  // A cucumber slice onto one eye (0 left, 1 right), from the panel's slice.
  void placeCucumber(int side) {
    engine().touchDown(onStrip(spa::kPanelCucumbers[2], 5));
    const float x = side == 0 ? 295.0f : 475.0f;
    rubAround({x, 575}, 2);
    lift({x, 575});
  }
  void steam(int moves) {
    engine().touchDown(onStrip(spa::kPanelSteamer, 7));
    rubAround({384, 400}, moves);
  }
  void layNoseStrip() {
    engine().touchDown(onStrip(spa::kNoseBoxes, 8));
    rubAround({384, 441}, 2);
    lift({384, 441});
  }
  void powderFace() {
    engine().touchDown(onStrip(spa::kPowderBottles, 8));
    for (zr::Vec2 p : spa::kPowderPoints) rubAround(p + zr::Vec2(2.5f, 2.5f - 50), 2);
    lift({384, 300});
  }

  // --- Looking at it -----------------------------------------------------------------
  // Saves the frame as <ZARIMO_SPA_SHOTS>/<name>.png when that folder is given.
  void screenshot(const std::string& name) {
    const char* dir = std::getenv("ZARIMO_SPA_SHOTS");
    if (dir && *dir) engine().saveFrame(std::string(dir) + "/" + name + ".png");
  }

 private:
  SpaView* spa_ = nullptr;
};
