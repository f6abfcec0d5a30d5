#include "dressup/dressup_tools.h"

#include <vector>

#include "dressup/dressup_view.h"
#include "effects/celebration_layer.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/action_composite.h"
#include "engine/core/action_ease.h"
#include "engine/core/action_instant.h"
#include "engine/core/action_interval.h"
#include "engine/core/menu_item.h"
#include "engine/core/sprite.h"
#include "menus/setting_panel.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "shell/game_state.h"

using namespace wardrobe;

namespace {

constexpr const char* kTapSound = "Tap Button.mp3";
constexpr const char* kClickSound = "Other button.mp3";

// The size must match the 14 in playCompliment's draw. "GREAT .mp3" stands twice, so it comes up
// in 2 draws of 14.
constexpr const char* kCompliments[14] = {"GREAT CHOICE .mp3",
                                          "LOVELY .mp3",
                                          "PERFECT .mp3",
                                          "SO STYLISH .mp3",
                                          "SPLENDED.mp3",
                                          "SUPER COOL .mp3",
                                          "BEAUTIFUL .mp3",
                                          "FABULOUS .mp3",
                                          "FAVORITE .mp3",
                                          "GREAT .mp3",
                                          "THAT'S MY FAVORITE .mp3",
                                          "THAT'S SPARKLING .mp3",
                                          "IT'S MATCHING .mp3",
                                          "GREAT .mp3"};
// Index of "THAT'S SPARKLING .mp3" above, counted from 0; it has to move with that entry if the
// list is reordered.
constexpr unsigned kSparklingDraw = 11;

void playEffect(const char* file) {
  gameAudio().playEffect(file, false);
}

// --- Arrows ----------------------------------------------------------------------------

bool upTap(const DressupModel& m, const DressupRow&, zr::Vec2 p) {
  return m.controls.upAccepts(p);
}
bool downTap(const DressupModel& m, const DressupRow&, zr::Vec2 p) {
  return m.controls.downAccepts(p);
}
void pageUp(DressupModel& m, const DressupRow&, zr::Vec2) {
  m.controls.pressUpDown(m.controls.up());
  m.controls.pageUp();
}
void pageDown(DressupModel& m, const DressupRow&, zr::Vec2) {
  m.controls.pressUpDown(m.controls.down());
  m.controls.pageDown();
}

// --- Category buttons --------------------------------------------------------------------

bool categoryTap(const DressupModel& m, const DressupRow& row, zr::Vec2 p) {
  // Each category row asks the same question and accepts only its own number, so at most one of
  // them takes a tap.
  return m.controls.switchableButtonAt(p) == row.number;
}

void openCategory(DressupModel& m, const DressupRow& row, zr::Vec2) {
  const int c = row.number;
  m.scene->setTouchEnabled(false);
  // Thumbnails refuse taps from here on. The timer below is for touches; this flag is not set
  // again here.
  m.itemsEnabled = false;
  m.controls.switchTo(c);
  // The thumbnail rows carry their category as the stage, so the hand has to follow the tab that
  // was opened.
  m.hand->setStage(c);
  if (c == kDress && !m.dressVoicePlayed) {
    m.dressVoicePlayed = true;
    playEffect(Dressup_View::kDressVoice);
  }
  m.scene->scheduleOnce(&ActivityScene::touchesDue, 0.73f);
}

// --- Thumbnails: picks and removals ------------------------------------------------------

bool thumbnailTap(const DressupModel& m, const DressupRow& row, zr::Vec2 p) {
  const int c = row.stage, k = row.number;
  if (m.controls.shownThumbAt(c, p) != k) return false;
  if (c == kNecklace)
    zr::log("cant_Necless : %d", static_cast<int>(m.controls.thumb(c, k)->getContentSize().height));
  // A copy still in flight blocks its whole category, because a second flight would move and
  // retexture the same sprite halfway.
  return m.slot(c).copy->numberOfRunningActions() == 0 && m.itemsEnabled &&
         m.controls.meetsHeightBound(c, k);
}

// The copy flies from the finger to where the item goes, and hides there.
void fly(const DressupModel& m, zr::Sprite* copy, const std::string& picture, zr::Sprite* to,
         bool small) {
  copy->setLocalZOrder(100);
  copy->setPosition(m.scene->lastTouchPoint());
  copy->setTexture(picture);
  // The steps with zero duration take effect in order once the 0.5 s move ends: full size, then
  // hidden. Hair and dress copies fly at a quarter of the size, so they need one more step that
  // restores it for the next flight.
  std::vector<zr::FiniteTimeAction*> steps{
      zr::Show::create(), zr::MoveTo::create(0.5f, to->getPosition()),
      zr::ScaleTo::create(0.0f, posX(), posY()), zr::Hide::create()};
  if (small) steps.push_back(zr::ScaleTo::create(0.0f, meanScale() * 0.25f));
  copy->runAction(zr::Sequence::create(steps));
}

void wear(DressupModel& m, int c, int n) {
  DressupModel::Slot& s = m.slot(c);
  *chosenValue(c) = n;
  // Only some categories have a make-up value; the pointer is null for the others. Where there is
  // one, it is kept equal to the choice here.
  if (int* makeup = makeupValue(c)) *makeup = n;
  s.removes = true;
  m.wearing = c;
  fly(m, s.copy, numbered(category(c).copyFormat, n), s.worn, c == kHair || c == kDress);
  if (c == kNecklace) fly(m, s.copy2, numbered("Dressop_Use_Earing%d.png", n), s.worn2, false);
  // Same 0.5 s as the flight, so the item appears on the girl as the copy arrives.
  m.scene->scheduleOnce(&Dressup_View::changeAllObjects, 0.5f);
}

void takeOff(DressupModel& m, int c) {
  DressupModel::Slot& s = m.slot(c);
  // wornNumber is left as it is. Tapping the same item again then finds equal numbers and removes
  // false, and puts it back on.
  s.removes = false;
  *chosenValue(c) = 0;
  if (int* makeup = makeupValue(c)) *makeup = 0;
  switch (c) {
    case kHair:
      // The small face's own hair and the dress-up hair replace each other: taking one off brings
      // the other back, and putPickedItemOn does the reverse.
      if (m.face.hair) {
        m.face.hair->setTexture("Phase2_CHAR_Hair_OnChar_HairDefault.png");
        m.face.hair->setVisible(true);
      }
      s.worn->setVisible(false);
      s.worn->setTexture("Dressop_Use_Hair1.png");
      break;
    case kNecklace:
      for (zr::Sprite* sprite : {s.worn, s.worn2, m.face.necklace, m.face.earrings})
        if (sprite) sprite->setVisible(false);
      break;
    default:
      wearOnFigure(s.worn, c, 0);
      break;
  }
}

// A tap on the worn item takes it off; any other item is put on. The first pick of a
// category counts towards the completion and speaks the category's line where it has one;
// otherwise a compliment, at most one every 2 s.
void pickOrRemove(DressupModel& m, int c) {
  DressupModel::Slot& s = m.slot(c);
  const CategoryInfo& info = category(c);
  if (s.lastTapped != s.wornNumber) {
    s.removes = false;
    s.wornNumber = s.lastTapped;
  }
  if (s.removes) {
    takeOff(m, c);
    playEffect(kTapSound);
    if (c == kHair) playEffect(kTapSound);
    return;
  }
  const bool firstPick = !s.picked;
  if (firstPick) {
    s.picked = true;
    ++m.picked;
    m.scene->scheduleOnce(&Dressup_View::levelDone, 1.0f);
    if (info.firstVoice) {
      m.compliments.close();
      playEffect(info.firstVoice);
    }
  }
  if ((!firstPick || !info.firstVoice) && !m.compliments.busy()) {
    m.compliments.close();
    playCompliment(m);
    m.compliments.openIn(m.scene, 2.0f);
  }
  wear(m, c, s.lastTapped);
  playEffect(kTapSound);
}

void pickThumbnail(DressupModel& m, const DressupRow& row, zr::Vec2) {
  const int c = row.stage, k = row.number;
  if (c == kHair) zr::log("WhichHair : %d", k);
  m.scene->setTouchEnabled(false);
  m.scene->scheduleOnce(&ActivityScene::touchesDue, 0.5f);
  // Must come before pickOrRemove, which compares it with wornNumber, and it is read again when
  // the item lands.
  m.slot(c).lastTapped = k;
  m.controls.thumb(c, k)->runAction(zr::EaseBackInOut::create(
      zr::Sequence::create(zr::ScaleTo::create(0.25f, 1.1f), zr::ScaleTo::create(0.25f, 1.0f))));
  pickOrRemove(m, c);
}

// --- Eyes --------------------------------------------------------------------------------

bool followFinger(DressupModel& m, zr::Vec2 p) {
  lookTowards(m.face.eyes, p, eyeFollowOf(Activity::DressUp));
  return true;
}
void eyesHome(DressupModel& m, zr::Vec2) {
  lookHome(m.face.eyes);
}

// Arrows and categories stand before the thumbnails, in the order of WardrobeTap. Thumbnail rows
// have no sound because pickOrRemove plays it.
std::vector<DressupRow> makeRows() {
  std::vector<DressupRow> rows = {
      {.kind = WardrobeTap::Up,
       .picks = upTap,
       .pick = pageUp,
       .sound = kClickSound,
       .hold = ToolHold::Tap},
      {.kind = WardrobeTap::Down,
       .picks = downTap,
       .pick = pageDown,
       .sound = kClickSound,
       .hold = ToolHold::Tap},
  };
  for (int c = 1; c <= kCategoryCount; ++c)
    rows.push_back({.kind = WardrobeTap::Category,
                    .number = c,
                    .picks = categoryTap,
                    .pick = openCategory,
                    .sound = kTapSound,
                    .hold = ToolHold::Tap});
  for (int c = 1; c <= kCategoryCount; ++c)
    for (int k = 1; k <= category(c).count; ++k)
      rows.push_back({.kind = WardrobeTap::Thumbnail,
                      .number = k,
                      .stage = c,
                      .picks = thumbnailTap,
                      .pick = pickThumbnail,
                      .hold = ToolHold::Tap});
  return rows;
}

}  // namespace

std::span<const DressupRow> dressupTools() {
  // Static because the returned span only points into the vector; a local one would be gone on
  // return.
  static const std::vector<DressupRow> rows = makeRows();
  return rows;
}

ToolSet<DressupModel, WardrobeTap> dressupToolSet() {
  return {.rows = dressupTools(),
          .pickAt = PickAt::TouchBegan,
          .onMove = followFinger,
          .onLift = eyesHome};
}

void playCompliment(const DressupModel& m) {
  const unsigned r = zr::rng().next() % 14u;
  // The draw is not repeated: with the shoes tab open, this one number in 14 gives silence.
  if (r == kSparklingDraw && m.controls.current() == kShoes) return;
  playEffect(kCompliments[r]);
}

void putPickedItemOn(DressupModel& m) {
  // The category comes from the last wear, not from the open tab, which may have changed during
  // the flight. Zero means nothing has been worn yet.
  const int c = m.wearing;
  if (c == 0) return;
  DressupModel::Slot& s = m.slot(c);
  const int n = s.lastTapped;
  switch (c) {
    case kHair:
      s.worn->setTexture(numbered("Dressop_Use_Hair%d.png", n));
      s.worn->setVisible(true);
      s.worn->setPosition(designPoint(359, n == 6 || n == 7 || n == 8 ? 787.5f : 789.0f));
      if (m.face.hair) {
        m.face.hair->setTexture(numbered("Phase2_CHAR_Hair_OnChar_Hair_%d.png", hairNoSet));
        // The picture is kept up to date but hidden, as the dress-up hair now covers that place.
        m.face.hair->setVisible(false);
      }
      break;
    case kNecklace:
      if (m.face.earrings) {
        m.face.earrings->setTexture(
            numbered("Phase2_CHAR_Necklace_OnChar_Earings_%d.png", necklaceNoSet));
        m.face.earrings->setVisible(true);
      }
      if (m.face.necklace) {
        m.face.necklace->setTexture(
            numbered("Phase2_CHAR_Necklace_OnChar_Necklace_%d.png", necklaceNoSet));
        m.face.necklace->setVisible(true);
      }
      // Both sprites get the new picture but are not shown; the small face's pair above is what
      // the player sees.
      s.worn->setTexture(numbered("Dressop_Use_Necles%d.png", n));
      s.worn2->setTexture(numbered("Dressop_Use_Earing%d.png", n));
      s.copy2->stopAllActions();
      break;
    default:
      wearOnFigure(s.worn, c, n);
      break;
  }
  s.copy->stopAllActions();
  // Works for a necklace too, since its hidden sprite still has the right position.
  if (ParticleSetup* burst = m.scene->celebration())
    burst->resetParticle(false, s.worn->getPosition(), 0, true);
}

void checkCompletion(DressupModel& m) {
  // Needs six different categories. picked grows only on a category's first pick, so trying on
  // five dresses counts once.
  if (m.picked <= 5 || m.completed) return;
  // Once: a second check (two first picks close together) finds it done.
  m.completed = true;
  playEffect(Dressup_View::kDoneVoice);
  if (SettingPanel* panel = m.scene->settingPanel()) {
    if (zr::Node* next = panel->button(SettingPanel::kNext)) {
      // Grows for half a second and shrinks for half a second, without end. Both sizes are
      // multiplied by posX and posY, so the button comes back to its design scale.
      next->runAction(zr::RepeatForever::create(
          zr::Sequence::create(zr::ScaleTo::create(0.5f, 1.1f * posX(), 1.1f * posY()),
                               zr::ScaleTo::create(0.5f, posX(), posY()))));
    }
  }
  if (ParticleSetup* burst = m.scene->celebration()) burst->resetParticle(true, {0, 0}, 3.0f, true);
}
