#include "photo/photo_scenery.h"

#include <string>
#include <vector>

#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/animation.h"
#include "engine/core/sprite.h"
#include "girl/dressed_figure.h"
#include "shell/design_scale.h"

namespace {

// Shows the numbered frames first..last of `stem` forever, 0.1 s each.
void loopFrames(zr::Sprite* sprite, const char* stem, int last) {
  auto* animation = zr::Animation::create();
  for (int n = 1; n <= last; ++n)
    animation->addSpriteFrameWithFile(stem + std::to_string(n) + ".png");
  animation->setDelayPerUnit(0.1f);
  sprite->runAction(zr::RepeatForever::create(zr::Animate::create(animation)));
}

// Forever: wait, fly to `to`, hide, jump back to `from`, show.
void flyForever(zr::Node* node, float wait, float seconds, zr::Vec2 from, zr::Vec2 to) {
  // The end points become layout coordinates here, once, so a later change of myScreenSize would
  // not move a running flight. The jump back happens while the node is hidden.
  node->runAction(zr::RepeatForever::create(zr::Sequence::create(
      zr::DelayTime::create(wait), zr::MoveTo::create(seconds, designPoint(to.x, to.y)),
      zr::Hide::create(), zr::Place::create(designPoint(from.x, from.y)), zr::Show::create())));
}

struct BirdFlight {
  float wait, seconds;
  zr::Vec2 from, to;
};

}  // namespace

PhotoScenery addPhotoScenery(zr::Node* layer) {
  PhotoScenery s;
  s.sky = addScaledPicture(layer, "CV_ipadsky.png", {384, 512}, 0);
  s.background = addScaledPicture(layer, "CV_ipadbg.png", {384, 512}, 5);
  s.monument = addScaledPicture(layer, "CV_tajmahal.png", {378, 810}, 4);
  s.reflection = addScaledPicture(layer, "CV_tajmahal_shadow.png", {385, 452}, 5);
  s.water = addScaledPicture(layer, "CV_water1.png", {383, 452}, 4);
  loopFrames(s.water, "CV_water", 10);

  // Birds 1 to 3 fly to the right, 4 and 5 (mirrored) to the left.
  const int birdZ[5] = {3, 5, 3, 5, 3};
  // One list for each bird, in the order of the loop below. Bird 2 is placed at y 914, so its
  // first pass sinks to 900; later passes stay level at 900.
  const std::vector<std::vector<BirdFlight>> flights = {
      {{1, 4, {-100, 914}, {1050, 914}}},
      {{3, 5, {-100, 900}, {1050, 900}}},
      {{2, 6, {-100, 920}, {1050, 920}}, {3, 6, {-100, 920}, {1050, 920}}},
      {{1, 4, {1050, 920}, {-100, 920}}},
      {{2, 5, {1050, 917}, {-100, 917}}},
  };
  for (int i = 0; i < 5; ++i) {
    const bool left = i >= 3;
    zr::Sprite* bird = addScaledPicture(layer, "CV_mapBird1.png",
                                        left ? zr::Vec2{1050, 914} : zr::Vec2{-100, 914}, birdZ[i]);
    // The negative x scale mirrors the picture and keeps the layout factor's size.
    if (left) bird->setScaleX(-posX());
    loopFrames(bird, "CV_mapBird", 9);
    for (const BirdFlight& f : flights[static_cast<size_t>(i)])
      flyForever(bird, f.wait, f.seconds, f.from, f.to);
    s.birds[static_cast<size_t>(i)] = bird;
  }
  s.clouds[0] = addScaledPicture(layer, "CV_cloud_1.png", {40, 989}, 3);
  // The first pass covers 1010 units from x 40, later ones 1250 from x -200 in the same 20 s, so
  // the cloud then moves faster.
  flyForever(s.clouds[0], 1.0f, 20, {-200, 989}, {1050, 989});
  s.clouds[1] = addScaledPicture(layer, "CV_cloud_2.png", {680, 926}, 3);
  flyForever(s.clouds[1], 1.5f, 20, {1050, 926}, {-200, 926});
  return s;
}
