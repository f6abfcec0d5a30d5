// The nine stations (each done at its last state) and the 23 celebration events (each
// plays once per scene, unless paging re-arms it).
#include "effects/celebration_layer.h"
#include "shell/design_scale.h"
#include "shell/game_audio.h"
#include "spa/spa_view.h"

namespace {

// The state at which each station is done.
constexpr int kDoneAt[kStationCount] = {3, 3, 3, 2, 2, 3, 3, 2, 2};

enum class Voice { RandomPraise, Named, NamedKept, None };

struct Celebration {
  zr::Vec2 point;
  float delay;
  Voice voice;
  const char* file;  // the named voice
};

// By event, in the order of SpaEvent. A kept voice stores its id in praiseSoundId, so
// the next compliment cuts it off.
constexpr Celebration kCelebrations[kSpaEventCount] = {
    {spa::kCentre, 0.2f, Voice::RandomPraise, nullptr},                    // soap foam
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // soap wash
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 1
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 2
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 3
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 4
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 5
    {spa::kCentre, 0.1f, Voice::RandomPraise, nullptr},                    // towel 6
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // mask 1 applied
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // mask 2 applied
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NICE .mp3"},                // mask 3 applied
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 1 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 2 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // mask 3 wash
    {spa::kCentre, 0.8f, Voice::RandomPraise, nullptr},                    // cucumber wash
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NO MORE PIMPLE .mp3"},      // pimples
    {spa::kMaskPoint, 0.2f, Voice::NamedKept, "NOT ANY MORE MARKS .mp3"},  // marks
    {spa::kCentre, 2.0f, Voice::Named, "GREAT JOB.mp3"},                   // eye patches
    {spa::kMaskPoint, 0.2f, Voice::RandomPraise, nullptr},                 // eyebrows
    {spa::kMaskPoint, 0.8f, Voice::RandomPraise, nullptr},                 // cucumbers
    {spa::kMaskPoint, 0.2f, Voice::Named, "FEELING GOOD .mp3"},            // steam
    {spa::kMaskPoint, 1.0f, Voice::RandomPraise, nullptr},                 // nose strip
    {spa::kMaskPoint, 1.0f, Voice::None, nullptr},                         // powder
};

}  // namespace

void spa::setStation(SpaModel& m, Station station, int state) {
  const int s = static_cast<int>(station);
  m.st.stationState[s] = state;
  if (state == kDoneAt[s]) m.st.stationDone[s] = true;
}

int spa::stationState(const SpaModel& m, Station station) {
  return m.st.stationState[static_cast<int>(station)];
}

bool spa::advanceStation(SpaModel& m, Station station, int from, int to) {
  if (stationState(m, station) != from) return false;
  setStation(m, station, to);
  return true;
}

void spa::celebrate(SpaModel& m, SpaEvent event) {
  bool& played = m.st.celebrated[static_cast<int>(event)];
  if (played) return;
  played = true;
  const Celebration& c = kCelebrations[static_cast<int>(event)];
  if (ParticleSetup* layer = m.view->celebration())
    layer->resetParticle(false, designPoint(c.point.x, c.point.y), c.delay, true);
  switch (c.voice) {
    case Voice::RandomPraise:
      m.view->scheduleOnce(&SpaView::randomAppreciation, 0.2f);
      break;
    case Voice::NamedKept:
      m.st.praiseSoundId = gameAudio().playEffect(c.file, false);
      break;
    case Voice::Named:
      gameAudio().playEffect(c.file, false);
      break;
    case Voice::None:
      break;
  }
}
