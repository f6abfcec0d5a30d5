// The tools that follow the finger, their hit sprites and targets, the mask canvas with
// its eraser, and the pulsing markers.
#include "engine/core/action_composite.h"
#include "engine/core/action_interval.h"
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "shell/design_scale.h"
#include "spa/spa_helpers.h"
#include "spa/spa_view.h"

zr::Sprite* SpaView::addHandPicture(const char* file, int z) {
  auto* sprite = zr::Sprite::create(file);
  sprite->setScale(meanScale());
  sprite->setPosition(spa::kOffScreen);
  addChild(sprite, z);
  return sprite;
}

// "Indication.png", hidden, pulsing between 0.5 and 0.6 forever.
zr::Sprite* SpaView::addMarker(zr::Node* parent, int z, zr::Vec2 at) {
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

zr::ParticleSystem* spa::addParticles(zr::Node* parent, const char* file, int z, bool running) {
  auto* particles = zr::ParticleSystem::create(file);
  if (!running) particles->stopSystem();
  park(particles);
  parent->addChild(particles, z);
  return particles;
}

void SpaView::setMovableTools() {
  // The mask canvas: a full-size picture at the face layer's centre, so its own
  // coordinates are face coordinates; above the face (31), below lashes and brows (35).
  face_.canvas = zr::RenderTexture::create(768, 1024);
  face_.canvas->setPosition(designPoint(384, 512));
  face_.layer->addChild(face_.canvas, 32);
  face_.placedStrip = addFacePicture("SpaV_Move5_Object.png", 60, spa::kPlacedStrip);
  face_.placedStrip->setVisible(false);
  st_.needSnapshot = true;
  st_.checkHit = {};

  hand_.towelHit = addHandPicture("DummyMove.png", 65);
  hand_.towelHit->setOpacity(0);
  hand_.towel = addHandPicture("SpaV_Tool_Towel_on_Use.png", 0);
  hand_.towel->setOpacity(0);
  hand_.maskBrush = addHandPicture("SpaV_Move_Brush_in_Use.png", 0);
  hand_.maskBrush->setOpacity(0);
  hand_.bud = addHandPicture("SpaV_Move3_Bud.png", 60);
  hand_.bud->setVisible(false);
  hand_.patch = addHandPicture("SpaV_Tool4_EyeObj3.png", 60);
  hand_.patch->setVisible(false);
  for (int side = 0; side < 2; ++side)
    hand_.browTarget[side] = addMarker(this, 0, spa::kBrowTargets[side]);
  for (int side = 0; side < 2; ++side)
    hand_.cucumberTarget[side] = addMarker(this, 0, spa::kCucumberTargets[side]);
  hand_.cucumber = addHandPicture("SpaV_Cucumber_L.png", 60);
  hand_.cucumber->setVisible(false);

  // The eraser is drawn only into the canvas; it clears where its picture is opaque.
  // It stays visible (an invisible node draws nothing) behind the background.
  hand_.eraser = addHandPicture("DummyMove.png", -1);
  hand_.eraser->setBlendFunc(zr::BlendFunc::Erase);

  hand_.pimpleRemover = addHandPicture("SpaV_Move3_Pimple_Remover.png", 0);
  hand_.pimpleRemover->setOpacity(0);
  hand_.tweezers = addHandPicture("SpaV_Move4_Twizzers_open.png", 60);
  hand_.tweezers->setVisible(false);
  hand_.steamer = addHandPicture("SpaV_Move5_Stemer_in_Use.png", 60);
  hand_.steamer->setVisible(false);
  // The steam and the powder keep emitting, off-screen until a tool brings them over.
  hand_.steam = spa::addParticles(this, "steamSp.plist", 59, true);
  hand_.strip = addHandPicture("SpaV_Move5_Object.png", 60);
  hand_.strip->setVisible(false);
  hand_.stripTarget = addMarker(this, 50, spa::kStripTarget);
  hand_.powderBrush = addHandPicture("SpaV_Move6_Brush.png", 60);
  hand_.powderBrush->setVisible(false);
  hand_.powder = spa::addParticles(this, "hairoilparticle1.plist", 59, true);
}
