// The spa's tool table: every tool on the strip, in the order a touch start tests them;
// the first row whose picture contains the touch (in strip coordinates) and whose
// condition holds is picked, plays "Tap Button.mp3", and stays in the hand until the
// finger lifts or its step completes. Several tests ignore visibility: a box is tested
// whether its picture shows or not. Each tool's pick, move and lift live in its own file.
#include "engine/core/layer.h"
#include "engine/core/sprite.h"
#include "shell/game_audio.h"
#include "spa/spa_model.h"

namespace {

using Row = SpaToolRow;

// The touch point in strip coordinates.
zr::Vec2 onStrip(const SpaModel& m, zr::Vec2 p) {
  return p - m.strip.layer->getPosition();
}
bool contains(const zr::Sprite* picture, const SpaModel& m, zr::Vec2 p) {
  return picture->boundingBox().containsPoint(onStrip(m, p));
}

bool soap(const SpaModel& m, const Row&, zr::Vec2 p) {
  for (const zr::Sprite* s : {m.strip.soap[1], m.strip.soap[2]})
    if (contains(s, m, p) && s->getOpacity() != 0) return true;
  return false;
}
bool shower(const SpaModel& m, const Row& row, zr::Vec2 p) {
  return contains(m.strip.shower[row.number - 1], m, p);
}
// A greyed towel (150) is not usable.
bool towel(const SpaModel& m, const Row& row, zr::Vec2 p) {
  const zr::Sprite* t = m.strip.towel[row.number - 1];
  return contains(t, m, p) && t->getOpacity() == 255;
}
// Masks 1 and 2 are picked at their first pot, mask 3 at its third.
bool maskPot(const SpaModel& m, const Row& row, zr::Vec2 p) {
  const int pot = row.number == 3 ? 2 : 0;
  return contains(m.strip.maskPot[row.number - 1][pot], m, p);
}
bool pimpleRemover(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.pimpleRemover, m, p) && m.strip.pimpleRemover->getOpacity() != 0;
}
bool bud(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.budBottle[0], m, p) || contains(m.strip.budBottle[1], m, p);
}
// Picked only while a patch is left on the tray (picture 3 or 4 shows).
bool patch(const SpaModel& m, const Row&, zr::Vec2 p) {
  const auto& tray = m.strip.eyePatch;
  return (contains(tray[2], m, p) || contains(tray[3], m, p)) &&
         (tray[2]->isVisible() || tray[3]->isVisible());
}
bool tweezers(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.tweezers, m, p);
}
// Picked only while a slice is left on the plate (cucumber 3 or 4 shows).
bool cucumber(const SpaModel& m, const Row&, zr::Vec2 p) {
  const auto& c = m.strip.cucumber;
  return (contains(c[2], m, p) || contains(c[3], m, p)) && (c[2]->isVisible() || c[3]->isVisible());
}
bool steamer(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.steamer, m, p);
}
bool noseStrip(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.noseBox[2], m, p) && m.strip.noseBox[2]->getOpacity() >= 251;
}
bool powder(const SpaModel& m, const Row&, zr::Vec2 p) {
  return contains(m.strip.powderBottle[2], m, p);
}

constexpr const char* kTap = "Tap Button.mp3";

constexpr Row tool(SpaTool kind, int number, Row::Rule picks, Row::Step pick, Row::Step move,
                   Row::Step lift) {
  return Row{.kind = kind,
             .number = number,
             .picks = picks,
             .pick = pick,
             .move = move,
             .lift = lift,
             .sound = kTap};
}
constexpr Row showerRow(int n) {
  return tool(SpaTool::Shower, n, shower, spa::pickShower, spa::moveShower, spa::liftShower);
}
constexpr Row towelRow(int n) {
  return tool(SpaTool::Towel, n, towel, spa::pickTowel, spa::moveTowel, spa::liftTowel);
}
constexpr Row maskRow(int n) {
  return tool(SpaTool::MaskBrush, n, maskPot, spa::pickMaskBrush, spa::moveMaskBrush,
              spa::liftMaskBrush);
}

// The order of the checks. Showers, towels and mask brushes are numbered as on the strip.
constexpr Row kRows[] = {
    tool(SpaTool::Soap, 0, soap, spa::pickSoap, spa::moveSoap, spa::liftSoap),
    showerRow(1),
    towelRow(1),
    maskRow(1),
    showerRow(2),
    towelRow(2),
    maskRow(2),
    showerRow(3),
    towelRow(3),
    tool(SpaTool::PimpleRemover, 0, pimpleRemover, spa::pickPimpleRemover, spa::movePimpleRemover,
         spa::liftPimpleRemover),
    tool(SpaTool::Bud, 0, bud, spa::pickBud, spa::moveBud, spa::liftBud),
    tool(SpaTool::Patch, 0, patch, spa::pickPatch, spa::movePatch, spa::liftPatch),
    tool(SpaTool::Tweezers, 0, tweezers, spa::pickTweezers, spa::moveTweezers, spa::liftTweezers),
    tool(SpaTool::Cucumber, 0, cucumber, spa::pickCucumber, spa::moveCucumber, spa::liftCucumber),
    showerRow(4),
    towelRow(4),
    maskRow(3),
    showerRow(5),
    towelRow(5),
    tool(SpaTool::Steamer, 0, steamer, spa::pickSteamer, spa::moveSteamer, spa::liftSteamer),
    towelRow(6),
    tool(SpaTool::Strip, 0, noseStrip, spa::pickStrip, spa::moveStrip, spa::liftStrip),
    tool(SpaTool::Powder, 0, powder, spa::pickPowder, spa::movePowder, spa::liftPowder),
};

// Every touch start: the touch point T, from which the first move's path starts.
void began(SpaModel& m, zr::Vec2 p) {
  m.st.touchPoint = p;
  m.previousTouch = p;
}

// Every move: T moves on; while shower 1 or towel 1 was the last tool picked, each move
// restarts the blink.
bool moved(SpaModel& m, zr::Vec2 p) {
  m.previousTouch = m.st.touchPoint;
  m.st.touchPoint = p;
  if (m.st.toolId == SpaToolId::Shower1 || m.st.toolId == SpaToolId::Towel1) spa::setEyeBlink(m);
  return true;
}

// Every lift, before the held tool is put back: the panel shows and the rubbing, direct
// and shower sounds stop.
void lifted(SpaModel& m, zr::Vec2 p) {
  m.st.touchPoint = p;
  spa::showPanel(m);
  spa::setIsSFX(m);
  spa::stopLoopSound(m);
  gameAudio().stopEffect(m.st.showerSoundId);
}

}  // namespace

std::span<const SpaToolRow> spa::toolRows() {
  return kRows;
}

ToolSet<SpaModel, SpaTool> spa::toolSet() {
  return {.rows = kRows, .onBegan = began, .onMove = moved, .onLift = lifted};
}
