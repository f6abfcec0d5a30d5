// Painting by reveal. Each region has a cover (a render texture holding the region as it
// looked before the tool was picked) over a reveal sprite that already shows the new
// colour; the brush stamp erases the cover along the finger's path. Markers laid on a
// point table measure how much of the region the stamp has passed over; at the region's
// threshold the cover is cleared and the region shows its new colour whole.
#include <cstdint>

#include "effects/celebration_layer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/animation.h"
#include "engine/core/director.h"
#include "engine/core/layer.h"
#include "engine/core/render_texture.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/platform.h"
#include "makeup/makeup_layout.h"
#include "makeup/makeup_save_plan.h"
#include "makeup/phase2_makeup_view.h"
#include "menus/setting_panel.h"
#include "menus/tool_table.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"

namespace {

using namespace makeup;

void moveAway(zr::Sprite* marker, zr::Vec2 away) {
  marker->setPosition(away);
}

void burst(zr::ParticleSystem* particles, zr::Vec2 at) {
  gameAudio().playEffect("particleSound.mp3", false);
  particles->setPosition(designPoint(at.x, at.y));
  particles->resetSystem();
}

}  // namespace

// --- Markers ---------------------------------------------------------------------------

void Phase2_MakeUpView::placeMarkers(Region region) {
  auto place = [this](int k, zr::Vec2 p) { paint_.markers[k]->setPosition(designPoint(p.x, p.y)); };
  switch (region) {
    case Region::EyeShadow:
      for (int k = 0; k < kLeftEyeMarkers; ++k) place(k, kLeftEyePoints[k]);
      for (int k = 0; k < kRightEyeMarkers; ++k) place(kLeftEyeMarkers + k, kRightEyePoints[k]);
      break;
    case Region::Cheeks:
      for (int k = 0; k < kCheekMarkers; ++k) place(k, kLeftBlushPoints[k]);
      for (int k = 0; k < kCheekMarkers; ++k) place(kCheekMarkers + k, kRightBlushPoints[k]);
      break;
    case Region::Lips:
      for (int k = 0; k < kLipsMarkers; ++k) place(k, kLipsPoints[k]);
      break;
  }
}

bool Phase2_MakeUpView::stampMeets(const zr::Node* node) const {
  return paint_.stamp->boundingBox().intersectsRect(node->boundingBox());
}

// The first stroke that reaches the region's indication counts the tool as used.
bool Phase2_MakeUpView::indicationReached() {
  if (!paint_.indication->isVisible() || !stampMeets(paint_.indication)) return false;
  hideIndication();
  return true;
}

// --- Stamping --------------------------------------------------------------------------

// One stamp per design unit of travel from the current point back towards the previous
// one, all inside one begin and end. Each stamp gets its random turn; the stamp is drawn
// unturned because its brush (the lens) is round on screen, which lets the renderer take
// its fast path, and the last turn stays on the stamp for the marker tests, whose boxes
// depend on it.
void Phase2_MakeUpView::stampAlong(zr::RenderTexture* cover, zr::Vec2 current, zr::Vec2 previous,
                                   zr::Vec2 offset) {
  zr::Layer* ch = paint_.character;
  const zr::Vec2 c = ch->getParentToNodeTransform().apply(current);
  const zr::Vec2 p = ch->getParentToNodeTransform().apply(previous);
  const float d = c.distance(p);
  if (d <= 1) return;
  const int n = static_cast<int>(d);
  const zr::Vec2 shift = designPoint(offset.x, offset.y);
  zr::Sprite* stamp = paint_.stamp;
  float turn = stamp->getRotation();
  stamp->setRotation(0);
  stamp->setVisible(true);
  cover->begin();
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / d;
    stamp->setPosition(c + (p - c) * t + shift);
    turn = static_cast<float>(zr::rng().next() % 360);
    cover->visit(stamp);
  }
  cover->end();
  stamp->setVisible(false);
  stamp->setRotation(turn);
  stamps_ += n;
}

// --- The three painting tools ------------------------------------------------------------

void Phase2_MakeUpView::moveLipstick() {
  const zr::Vec2 previous = previous_;
  const int item = st_.itemIndex;
  zr::Sprite* lipstick = panel_.items[3][item];
  const zr::Vec2 at = toCategory(4, touch_) + designPoint(kLipstickGrip.x, kLipstickGrip.y);
  lipstick->setPosition(at);

  const zr::Rect probe{touch_.x, touch_.y, kLipsEntryProbe, kLipsEntryProbe};
  if (!st_.lipsStarted && kLipsEntry.intersectsRect(probe)) {
    st_.lipsStarted = true;
    isSaveLipstick = true;
    visitLipstick();
  }
  if (indicationReached()) st_.toolUsed[kUsedLipstick] = true;
  stampAlong(paint_.lipsCover, touch_, previous, kLipstickStamp);

  for (int k = 0; k < kLipsMarkers; ++k) {
    if (!stampMeets(paint_.markers[k])) continue;
    moveAway(paint_.markers[k], kLipsMarkerAway);
    if (++st_.lipstickCount == kLipsDone) break;
  }
  zr::log("_lipsticCNT : %d", st_.lipstickCount);
  if (st_.lipstickCount != kLipsDone) return;

  st_.lipstickCount = -1;
  paint_.lipsCover->clear(0, 0, 0, 0);
  gameAudio().playEffect("particleSound.mp3", false);
  paint_.leftParticles->setPosition(designPoint(kLipsDoneAt.x, kLipsDoneAt.y));
  paint_.leftParticles->resetSystem();
  finishRegion(MakeUpTool::Lipstick);
}

void Phase2_MakeUpView::moveBlush(bool second) {
  const zr::Vec2 previous = previous_;
  const zr::Vec2 grip = second ? kBlush2Grip : kBlush1Grip;
  panel_.blushBrushInUse->setPosition(touch_ + designPoint(grip.x, grip.y));

  for (int k = 0; k < 2 * kCheekMarkers; ++k) {
    const bool left = k < kCheekMarkers;
    int& count = left ? st_.leftBlushCount : st_.rightBlushCount;
    if (left && count == -1) continue;
    if (!left && count == -1) break;
    if (!stampMeets(paint_.markers[k])) continue;
    isSaveBlush = true;
    moveAway(paint_.markers[k], kMarkerAway);
    ++count;
  }
  // A side is done above 70 of its 72 markers (read unsigned, -1 counts as done).
  auto over = [](int count) { return static_cast<uint32_t>(count) > kCheekDone; };
  if (over(st_.leftBlushCount) && !st_.leftCheekDone) {
    st_.leftCheekDone = true;
    st_.leftBlushCount = -1;
    burst(paint_.leftParticles, kCheekDoneAt[0]);
  }
  if (over(st_.rightBlushCount) && !st_.rightCheekDone) {
    st_.rightCheekDone = true;
    st_.rightBlushCount = -1;
    burst(paint_.rightParticles, kCheekDoneAt[1]);
  }
  if (over(st_.leftBlushCount)) st_.leftBlushCount = -1;
  if (over(st_.rightBlushCount)) st_.rightBlushCount = -1;

  if (st_.leftBlushCount == -1 && st_.rightBlushCount == -1) {
    st_.leftCheekDone = st_.rightCheekDone = false;
    st_.leftBlushCount = st_.rightBlushCount = 0;
    paint_.blushCover->clear(0, 0, 0, 0);
    st_.stage = 7;
    setAudio();
    finishRegion(second ? MakeUpTool::Blush2 : MakeUpTool::Blush1);
  }
  zr::log("_leftBlushCNT : %d", st_.leftBlushCount);
  zr::log("_rightBlushCNT : %d", st_.rightBlushCount);
  if (indicationReached()) st_.toolUsed[kUsedBlush] = true;
  stampAlong(paint_.blushCover, touch_, previous, second ? kBlush2Stamp : kBlush1Stamp);
}

void Phase2_MakeUpView::moveEyeShadow() {
  const zr::Vec2 previous = previous_;
  panel_.shadowBrushInUse->setPosition(touch_ + designPoint(kShadowGrip.x, kShadowGrip.y));
  if (indicationReached()) {
    st_.toolUsed[kUsedShadow] = true;
    isSaveEyeShadow = true;
  }
  if (st_.leftEyeCount != -1 || st_.rightEyeCount != -1) {
    for (int k = 0; k < kLeftEyeMarkers + kRightEyeMarkers; ++k) {
      if (!stampMeets(paint_.markers[k])) continue;
      moveAway(paint_.markers[k], kMarkerAway);
      ++(k < kLeftEyeMarkers ? st_.leftEyeCount : st_.rightEyeCount);
    }
  }
  if (st_.leftEyeCount == kLeftEyeMarkers) {
    st_.leftEyeCount = -1;
    burst(paint_.leftParticles, kLidDoneAt[0]);
  }
  if (st_.rightEyeCount == kRightEyeMarkers) {
    st_.rightEyeCount = -1;
    burst(paint_.rightParticles, kLidDoneAt[1]);
  }
  if (st_.leftEyeCount == -1 && st_.rightEyeCount == -1) {
    st_.leftEyeCount = st_.rightEyeCount = 0;
    paint_.shadowCover->clear(0, 0, 0, 0);
    finishRegion(MakeUpTool::EyeShadow);
  }
  zr::log("_leftEyeCNT : %d", st_.leftEyeCount);
  zr::log("_rightEyeCNT : %d", st_.rightEyeCount);
  stampAlong(paint_.shadowCover, touch_, previous, kShadowStamp);
}

// Puts the tool in the hand back on the panel: when the finger lifts, and when its region
// is complete. Counters, markers moved away and holes punched stay, so the next drag
// with the same shade goes on where this one stopped.
void Phase2_MakeUpView::releaseTool(MakeUpTool tool) {
  if (tool == MakeUpTool::Blush2) paint_.stamp->setScale(0.5f * posX(), 0.5f * posY());
  paint_.stamp->setPosition(designPoint(kStampParked.x, kStampParked.y));
  hideIndication();
  if (settingPanel()) settingPanel()->showSettingPanel();
  restartZoom(1.0f);
  const int item = st_.itemIndex;
  auto showAfter = [](zr::Sprite* s) {
    s->runAction(zr::Sequence::create({zr::DelayTime::create(0.3f), zr::Show::create()}));
  };
  auto putBack = [this](zr::Sprite* s) {
    s->stopAllActions();
    s->runAction(zr::Sequence::create(
        {zr::MoveTo::create(0.3f, st_.savedToolPosition), zr::Hide::create()}));
  };
  switch (tool) {
    case MakeUpTool::Lipstick: {
      st_.lipsStarted = false;
      panel_.category[3]->setLocalZOrder(0);
      showAfter(panel_.lipstickShadow[item]);
      zr::Sprite* lipstick = panel_.items[3][item];
      lipstick->stopAllActions();
      lipstick->runAction(zr::MoveTo::create(0.3f, st_.savedToolPosition));
      break;
    }
    case MakeUpTool::Blush1:
    case MakeUpTool::Blush2:
      putBack(panel_.blushBrushInUse);
      showAfter(panel_.boxBrush[tool == MakeUpTool::Blush2 ? 1 : 0][item]);
      break;
    case MakeUpTool::EyeShadow:
      putBack(panel_.shadowBrushInUse);
      showAfter(panel_.shadowBrush[item]);
      showAfter(panel_.shadowBrushShadow[item]);
      break;
    default:
      break;
  }
  setTouchEnabled(false);
  scheduleOnce(&Phase2_MakeUpView::touchOnOff, 0.3f);
}

// A region completed during a move: the tool puts itself away (no lift step follows).
void Phase2_MakeUpView::finishRegion(MakeUpTool tool) {
  hand_->putAway();
  releaseTool(tool);
}

// --- Covers ----------------------------------------------------------------------------

// Makes a cover equal to its region as seen: the scratch texture takes the cover (with
// its holes); the cover is redrawn from its sources (the previous colour) with the
// scratch on top.
void Phase2_MakeUpView::recompose(Region region) {
  zr::RenderTexture* scratch = paint_.scratch;
  auto redraw = [scratch](zr::RenderTexture* cover, std::initializer_list<zr::Sprite*> sources) {
    scratch->clear(0, 0, 0, 0);
    scratch->visit(cover);
    for (zr::Sprite* s : sources) s->setVisible(true);
    scratch->setVisible(true);
    cover->clear(0, 0, 0, 0);
    cover->begin();
    for (zr::Sprite* s : sources) cover->visit(s);
    cover->visit(scratch);
    cover->end();
    for (zr::Sprite* s : sources) s->setVisible(false);
    scratch->setVisible(false);
  };
  switch (region) {
    case Region::Lips:
      redraw(paint_.lipsCover, {face_.lipsBase});
      face_.lipsBase->setVisible(true);
      break;
    case Region::Cheeks:
      redraw(paint_.blushCover, {face_.face, face_.blushTwin});
      break;
    case Region::EyeShadow:
      redraw(paint_.shadowCover, {face_.faceEye, face_.shadowTwin});
      break;
  }
}

void Phase2_MakeUpView::visitLipstick() {
  recompose(Region::Lips);
  const std::string picture = lipsPicture(lipstickNoSet);
  face_.lips->setTexture(picture);
  face_.lips->setScale(posX(), posY());
  face_.lips->setPosition(designPoint(kLips.x, kLips.y));
  face_.lipsBase->setTexture(picture);
  face_.lipsBase->setScale(posX(), posY());
  face_.lipsBase->setPosition(designPoint(kLips.x, kLips.y));
}

void Phase2_MakeUpView::visitBlushSet1() {
  recompose(Region::Cheeks);
}

void Phase2_MakeUpView::visitEyeShadow() {
  face_.lashTwin->setVisible(true);
  recompose(Region::EyeShadow);
  face_.lashTwin->setVisible(false);
}

// --- Indication and delayed pictures ---------------------------------------------------

void Phase2_MakeUpView::changeImageToDelayTime(zr::Sprite* sprite, float delay,
                                               const std::string& file) {
  sprite->stopAllActions();
  zr::Animation* frame = zr::Animation::create();
  frame->addSpriteFrameWithFile(file);
  frame->setDelayPerUnit(0.1f);
  sprite->runAction(
      zr::Sequence::create({zr::DelayTime::create(delay), zr::Animate::create(frame)}));
  sprite->runAction(zr::Sequence::create({zr::DelayTime::create(delay), zr::Show::create()}));
}

void Phase2_MakeUpView::showIndication(float delay) {
  const Indication* row = nullptr;
  if (st_.toolNo == 5 || st_.toolNo == 6) row = &kBlushIndication;
  if (st_.toolNo == 3) row = &kShadowIndication;
  if (st_.toolNo == 4) row = &kLipsIndication;
  zr::Sprite* indication = paint_.indication;
  if (row) {
    changeImageToDelayTime(indication, 0, row->file);
    indication->setPosition(designPoint(row->at.x, row->at.y));
    const float x = posX(), y = posY();
    indication->runAction(zr::RepeatForever::create(
        zr::Sequence::create({zr::ScaleTo::create(0.5f, row->pulse * x, row->pulse * y),
                              zr::ScaleTo::create(0.5f, x, y)})));
  }
  indication->runAction(zr::Sequence::create({zr::DelayTime::create(delay), zr::Show::create()}));
}

void Phase2_MakeUpView::hideIndication() {
  paint_.indication->stopAllActions();
  paint_.indication->setVisible(false);
}

// --- The saved pictures ------------------------------------------------------------------

void Phase2_MakeUpView::saveBeforeLeaving() {
  for (int kind : takeMakeupLayersToSave()) saveImages(kind);
}

void Phase2_MakeUpView::saveImages(int kind) {
  const SavedPicture* picture = nullptr;
  for (const SavedPicture& p : kSavedPictures)
    if (p.kind == kind) picture = &p;
  if (!picture) return;
  zr::log("saveImages(%d): %s", kind, picture->file);

  // The save drops the texture of the file it rewrites (and only that), so the next
  // load reads the new picture.
  zr::RenderTexture* cover = nullptr;
  switch (kind) {
    case 4:
      recompose(Region::Lips);
      cover = paint_.lipsCover;
      break;
    case 5:
      recompose(Region::Cheeks);
      cover = paint_.blushCover;
      break;
    default:
      recompose(Region::EyeShadow);
      cover = paint_.shadowCover;
      break;
  }
  // Cut the region's rectangle out of the cover: the cover's centre goes where the
  // small picture needs it.
  auto* cut = zr::RenderTexture::create(static_cast<int>(picture->size.width * posX()),
                                        static_cast<int>(picture->size.height * posY()));
  cover->setPosition(designPoint(picture->coverAt.x, picture->coverAt.y));
  cut->begin();
  cut->visit(cover);
  cut->end();
  cover->setPosition(screenCentre());
  if (cut->saveToFile(picture->file, true))
    zr::log("Image Captured Successfully %s", zr::platform().writablePath(picture->file).c_str());
}
