/*
 * Applies one finger move of a tool to the hair model. A method usually records where its tool now
 * is in the model's places, then walks the strands and changes those that pass its test; sprites
 * are not touched here. The hit dot has to be placed before any test that uses its box. Cutting
 * tools share one pattern: measure the cut, shorten the strand if the model allows it, and
 * otherwise each falls back on its own rule.
 */
#include "hair/hair_tools.h"

#include "engine/base/random.h"

namespace hair {
namespace {

constexpr Side kSides[] = {Side::Front, Side::Back};

// A pulse time: 0.3 s plus up to 0.3 s more.
float pulseTime() {
  return 0.3f + static_cast<float>(zr::rng().nextUnit()) * 0.3f;
}

// A random fraction in [0, 1).
float fraction() {
  return static_cast<float>(zr::rng().next() * 0x1p-32);
}

// Calls fn(side, i, strand) for every strand, front first, in index order.
template <class Fn>
void eachStrand(HairModel& m, Fn fn) {
  for (Side side : kSides)
    for (int i = 0; i < m.count(side); ++i) fn(side, i, m.strand(side, i));
}

// Strands the finger is on that are visible and present: the stylists' test.
template <class Fn>
void eachStyled(HairModel& m, zr::Vec2 p, Fn fn) {
  // Hidden strands fail this test, so the towel, comb, colour and restyling tools pass them by;
  // hairOilMethod is the one tool here that sets visible back to true.
  eachStrand(m, [&](Side side, int i, Strand& st) {
    if (m.fingerOnStrand(side, i, p) && st.visible && m.present(st)) fn(side, i, st);
  });
}

void restyle(HairModel& m, zr::Vec2 p, Kind kind) {
  m.places().hitDot = p;
  eachStyled(m, p, [&](Side, int, Strand& st) { m.setKind(st, kind); });
}

// The first strand of a set the shower's dot meets that does not hang straight down yet.
void wetOne(HairModel& m, Side side) {
  const zr::Rect dot = m.hitDotBox();
  for (int i = 0; i < m.count(side); ++i) {
    Strand& st = m.strand(side, i);
    // Strands already at 180 are skipped, so repeated moves over the same spot work through the
    // pile one strand at a time.
    if (!m.strandMeets(side, i, dot) || !st.visible || !m.present(st) || st.rotation == 180)
      continue;
    st.rotation = 180;
    if (zr::rng().next() % 3 == 1) {
      const float along = fraction();
      const zr::Vec2 at{st.root.x, st.root.y - along * kStrandSize.height * m.scales().y};
      // Two declarations fix the order of the random draws; as arguments of one call their order
      // would be unspecified.
      const float d1 = pulseTime(), d2 = pulseTime();
      m.drops().add(at, d1, d2, fraction());
    }
    return;
  }
}

}  // namespace

void shampooMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  m.places().shampooHand = p;
  // The first front strand under the finger ends the loop even when the point lies outside the
  // limits below, so a move adds one bubble at most.
  for (int i = 0; i < m.count(Side::Front); ++i) {
    if (!m.fingerOnStrand(Side::Front, i, p)) continue;
    if (p.x < 700 * m.scales().x && p.y < 1050 * m.scales().y) {
      const float d1 = pulseTime(), d2 = pulseTime();
      m.bubbles().add(p, d1, d2, 0.7f);
    }
    return;
  }
}

void showerMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  const Scales& k = m.scales();
  if (p.y > 1100 * k.x) return;
  ToolPlaces& at = m.places();
  // With all scales at 1 and the finger at (400, 600), the head goes to (510, 601), the dot to
  // (280, 611) and the water to (300, 720). The dot must be set before the bubbles and strands are
  // tested against it.
  at.showerHead = {p.x + 110 * k.x, p.y + k.y};
  at.hitDot = {p.x - 120 * k.y, p.y + 11 * k.y};
  at.hitDotScale = 4 * k.mean();
  at.showerWater = {p.x - 100 * k.y, p.y + 120 * k.y};
  at.showerZ = kShowerInUseZ;
  m.bubbles().removeMeeting(m.hitDotBox(), k.mean());
  wetOne(m, Side::Front);
  wetOne(m, Side::Back);
  m.setPreviousRotation();
}

void towelMethod(HairModel& m, const Stroke& s) {
  m.places().towel = s.p;
  m.places().towelZ = kTowelInUseZ;
  eachStyled(m, s.p, [&](Side side, int i, Strand&) { m.drag(side, i, s.start, s.p); });
  // Taken after the towel's place is updated, so bubbles and drops are wiped where the towel is
  // now.
  const zr::Rect towel = m.towelBox();
  m.bubbles().removeMeeting(towel, m.scales().mean());
  m.drops().removeMeeting(towel, m.scales().mean());
}

void hairOilMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  m.places().grower = p;
  m.places().hitDot = p;
  const float mean = m.scales().mean();
  eachStrand(m, [&](Side side, int i, Strand& st) {
    if (!m.fingerOnStrand(side, i, p) && !m.rootUnderDot(side, i)) return;
    // Growth stops once the length reaches the mean scale, and the last step may overshoot it: a
    // trimmer stub of 0.04 mean reaches 0.94 after nine moves and 1.04 after the tenth. The width
    // returns in a single step.
    if (st.scaleY >= mean) return;
    st.scaleX = m.scales().x;
    st.scaleY += 0.1f * mean;
    st.visible = true;
  });
}

void combMethod(HairModel& m, const Stroke& s) {
  m.places().hitDot = s.p;
  eachStyled(m, s.p, [&](Side side, int i, Strand&) { m.drag(side, i, s.start, s.p); });
}

void blowerMethod(HairModel& m, zr::Vec2 p) {
  for (int i = 0; i < m.count(Side::Front); ++i) {
    Strand& st = m.strand(Side::Front, i);
    if (st.visible && m.present(st)) m.blow(st, p);
    // Front strands are reordered even when hidden, while back strands are only blown. No finger
    // test applies, so p affects the whole head.
    m.orderFrom(st, p);
  }
  for (int i = 0; i < m.count(Side::Back); ++i) {
    Strand& st = m.strand(Side::Back, i);
    if (st.visible && m.present(st)) m.blow(st, p);
  }
}

void dryerMethod(HairModel& m, const Stroke& s) {
  m.places().dryer = s.p;
  // Read before blowerMethod runs, so the particle takes the strand's angle from before this move.
  // Index 1 needs at least two front strands.
  if (m.count(Side::Front) > 1) m.places().dryerRotation = m.strand(Side::Front, 1).rotation;
  blowerMethod(m, s.p);
}

void scissorMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  m.places().hitDot = p;
  eachStrand(m, [&](Side side, int i, Strand& st) {
    if (!m.fingerOnStrand(side, i, p) || !st.visible) return;
    const float f = m.cutFactor(st, p);
    if (m.cuttable(st, f)) m.cut(st, p, f);
  });
}

void trimmerMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  m.places().hitDot = p;
  const float stub = 0.04f * m.scales().mean();
  eachStrand(m, [&](Side side, int i, Strand& st) {
    if (!st.visible || !(m.fingerOnStrand(side, i, p) || m.rootInsidePicture(side, i))) return;
    const float f = m.cutFactor(st, p);
    if (m.cuttable(st, f)) {
      m.cut(st, p, f);
      return;
    }
    // When no further cut is possible the strand becomes a stub in both directions. Its width is
    // then below the mean, which sends it down razorMethod's narrow branch.
    st.scaleX = st.scaleY = stub;
    m.dropPiece(st, p, f);
  });
}

void razorMethod(HairModel& m, const Stroke& s) {
  const zr::Vec2 p = s.p;
  ToolPlaces& at = m.places();
  const float mean = m.scales().mean();
  at.hitDot = p;
  eachStrand(m, [&](Side side, int i, Strand& st) {
    bool touched;
    if (st.scaleX >= mean) {
      touched = st.visible && (m.fingerOnStrand(side, i, p) ||
                               (side == Side::Back && m.rootInsidePicture(side, i)));
    } else {
      // A narrow strand (a stub) is found with a dot three times as wide.
      at.hitDotScale = 3 * mean;
      at.hitDot = p;
      touched = m.strandMeets(side, i, m.hitDotBox()) && st.visible;
      // The wide dot is for this one test; restoring the scale keeps it from staying enlarged on
      // screen.
      at.hitDotScale = mean;
    }
    if (!touched) return;
    const float f = m.cutFactor(st, p);
    if (m.cuttable(st, f)) {
      m.cut(st, p, f);
      return;
    }
    st.visible = false;
    m.dropPiece(st, p, f);
  });
}

void straightMethod(HairModel& m, const Stroke& s) {
  restyle(m, s.p, Kind::Straight);
}

void curlMethod(HairModel& m, const Stroke& s) {
  restyle(m, s.p, Kind::Curl);
}

void softCurlMethod(HairModel& m, const Stroke& s) {
  restyle(m, s.p, Kind::SoftCurl);
}

void colorMethod(HairModel& m, const Stroke& s) {
  eachStyled(m, s.p, [&](Side, int, Strand& st) {
    st.tint = m.hairColour;
    // Runs for every strand coloured, on every move, even if the strand already had this tint.
    m.addSparkle(st, s.p);
  });
}

}  // namespace hair
