#pragma once
// The game playing itself, for `zarimo --demo`: from the title screen through the
// chooser and all five activities, each finished as a child would finish it, to a saved
// photo. It is a replay script of touches at the places a finger would go (the design
// points of the activities' playthroughs), so the game sees only its own touch
// handling. The seed varies the choices (which lens, eye shadow, lipstick and blush, which
// item of each dress-up category, where the girl stands for her photo).
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/replay/replay.h"

namespace demo {

class ScriptWriter;

// The parts, in the order the settings panel's next button walks the activities. Each
// starts once its activity's scene is on screen and its touches are on, and ends by
// tapping the next button (the photo shoot: after the photo is framed and closed).
void playSpa(ScriptWriter& w, uint32_t seed);
void playSalon(ScriptWriter& w, uint32_t seed);
void playMakeUp(ScriptWriter& w, uint32_t seed);
void playDressUp(ScriptWriter& w, uint32_t seed);
void playPhoto(ScriptWriter& w, uint32_t seed);

// The whole game: title, chooser, the five parts. `quitAtEnd`: a quit event after the
// last part (headless runs end there anyway).
std::vector<replay::InputEvent> wholeGame(uint32_t seed, bool quitAtEnd);

// A pick from `count` choices for the `what`-th choice of the run.
int choose(uint32_t seed, int what, int count);

}  // namespace demo
