#pragma once
// The title screen's random attention effects: every 2 s two random values are drawn;
// the second, modulo 10, picks the row and the first one's parity picks the column.
#include <cstdint>

namespace title {

enum class Target { None, SoundButton, VoiceButton, PlayButton, Title };
enum class Motion { None, Pulse, Wobble, bouncingJelly, shakingJelly, simpleJelly, smartJelly };

struct RandomEffect {
  Target target = Target::None;
  Motion motion = Motion::None;
  bool operator==(const RandomEffect&) const = default;
};

struct RandomEffectRow {
  RandomEffect whenOdd;
  RandomEffect whenEven;
};

inline constexpr RandomEffectRow kRandomEffects[10] = {
    {{}, {}},
    {{}, {}},
    {{Target::SoundButton, Motion::Pulse}, {Target::SoundButton, Motion::Wobble}},
    {{Target::VoiceButton, Motion::Pulse}, {Target::VoiceButton, Motion::Wobble}},
    {{Target::PlayButton, Motion::bouncingJelly}, {Target::PlayButton, Motion::shakingJelly}},
    {{Target::PlayButton, Motion::simpleJelly}, {Target::PlayButton, Motion::simpleJelly}},
    {{Target::PlayButton, Motion::smartJelly}, {Target::PlayButton, Motion::smartJelly}},
    {{Target::Title, Motion::bouncingJelly}, {Target::Title, Motion::bouncingJelly}},
    {{Target::Title, Motion::simpleJelly}, {Target::Title, Motion::simpleJelly}},
    {{Target::Title, Motion::smartJelly}, {Target::Title, Motion::smartJelly}},
};

// The effect for the two draws r1 (parity) and r2 (row = r2 mod 10).
inline RandomEffect pickRandomEffect(uint32_t r1, uint32_t r2) {
  const auto& row = kRandomEffects[r2 % 10];
  return (r1 & 1u) ? row.whenOdd : row.whenEven;
}

}  // namespace title
