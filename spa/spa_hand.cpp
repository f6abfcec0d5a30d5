// The tools that follow the finger, their hit sprites and targets, the mask canvas with
// its eraser, and the pulsing markers.
#include <cmath>

#include "engine/core/action_composite.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

zr::Sprite* spa::addHandPicture(SpaModel& m, const char* file, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(spa::kOffScreen);
  m.view->addChild(sprite, z);
  return sprite;
}

// "Indication.png", hidden, pulsing between 0.5 and 0.6 forever.
zr::Sprite* spa::addMarker(zr::Node* parent, int z, zr::Vec2 at) {
  auto* marker = zr::Sprite::create("Indication.png");
  marker->setScale(meanScale());
  marker->setPosition(designPoint(at.x, at.y));
  marker->setVisible(false);
  parent->addChild(marker, z);
  const float s = meanScale();
  marker->runAction(zr::RepeatForever::create(zr::Sequence::create(
      {zr::ScaleTo::create(0.3f, 0.5f * s), zr::ScaleTo::create(0.3f, 0.6f * s)})));
  return marker;
}

void spa::addBurst(zr::Node* parent, const char* file, zr::Vec2 at) {
  auto* burst = zr::ParticleSystem::create(file);
  burst->setScale(meanScale());
  burst->setPosition({std::trunc(at.x), std::trunc(at.y)});
  parent->addChild(burst, 10);
}

zr::ParticleSystem* spa::addParticles(zr::Node* parent, const char* file, int z, bool running) {
  auto* particles = zr::ParticleSystem::create(file);
  if (!running) particles->stopSystem();
  park(particles);
  parent->addChild(particles, z);
  return particles;
}

void spa::setMovableTools(SpaModel& m) {
  // The mask canvas: a full-size picture at the face layer's centre, so its own
  // coordinates are face coordinates; above the face (31), below lashes and brows (35).
  m.face.canvas = zr::RenderTexture::create(768, 1024);
  m.face.canvas->setPosition(designPoint(384, 512));
  m.face.layer->addChild(m.face.canvas, 32);
  m.face.placedStrip = addFacePicture(m, "SpaV_Move5_Object.png", 60, spa::kPlacedStrip);
  m.face.placedStrip->setVisible(false);
  m.st.needSnapshot = true;
  m.st.checkHit = {};

  m.hand.towelHit = addHandPicture(m, "DummyMove.png", 65);
  m.hand.towelHit->setOpacity(0);
  m.hand.towel = addHandPicture(m, "SpaV_Tool_Towel_on_Use.png", 0);
  m.hand.towel->setOpacity(0);
  m.hand.maskBrush = addHandPicture(m, "SpaV_Move_Brush_in_Use.png", 0);
  m.hand.maskBrush->setOpacity(0);
  m.hand.bud = addHandPicture(m, "SpaV_Move3_Bud.png", 60);
  m.hand.bud->setVisible(false);
  m.hand.patch = addHandPicture(m, "SpaV_Tool4_EyeObj3.png", 60);
  m.hand.patch->setVisible(false);
  for (int side = 0; side < 2; ++side)
    m.hand.browTarget[side] = addMarker(m.view, 0, spa::kBrowTargets[side]);
  for (int side = 0; side < 2; ++side)
    m.hand.cucumberTarget[side] = addMarker(m.view, 0, spa::kCucumberTargets[side]);
  m.hand.cucumber = addHandPicture(m, "SpaV_Cucumber_L.png", 60);
  m.hand.cucumber->setVisible(false);

  // The eraser is drawn only into the canvas; it clears where its picture is opaque.
  // It stays visible (an invisible node draws nothing) behind the background.
  m.hand.eraser = addHandPicture(m, "DummyMove.png", -1);
  m.hand.eraser->setBlendFunc(zr::BlendFunc::Erase);

  m.hand.pimpleRemover = addHandPicture(m, "SpaV_Move3_Pimple_Remover.png", 0);
  m.hand.pimpleRemover->setOpacity(0);
  m.hand.tweezers = addHandPicture(m, "SpaV_Move4_Twizzers_open.png", 60);
  m.hand.tweezers->setVisible(false);
  m.hand.steamer = addHandPicture(m, "SpaV_Move5_Stemer_in_Use.png", 60);
  m.hand.steamer->setVisible(false);
  // The steam and the powder keep emitting, off-screen until a tool brings them over.
  m.hand.steam = spa::addParticles(m.view, "steamSp.plist", 59, true);
  m.hand.strip = addHandPicture(m, "SpaV_Move5_Object.png", 60);
  m.hand.strip->setVisible(false);
  m.hand.stripTarget = addMarker(m.view, 50, spa::kStripTarget);
  m.hand.powderBrush = addHandPicture(m, "SpaV_Move6_Brush.png", 60);
  m.hand.powderBrush->setVisible(false);
  m.hand.powder = spa::addParticles(m.view, "hairoilparticle1.plist", 59, true);
}
