#include "hosts/demo/demo.h"

#include "hosts/demo/script_writer.h"

namespace demo {

int choose(uint32_t seed, int what, int count) {
  // A small integer hash: neighbouring seeds choose differently.
  uint32_t h = seed * 0x9e3779b1u + static_cast<uint32_t>(what) * 0x85ebca77u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return static_cast<int>(h % static_cast<uint32_t>(count));
}

std::vector<replay::InputEvent> wholeGame(uint32_t seed, bool quitAtEnd) {
  ScriptWriter w;
  // Title: play (it answers from 1.5 s); chooser: the spa's window.
  w.at(150);
  w.tap({381, 230});
  w.wait(6);
  w.tap({144, 531.5f});
  w.wait(5);
  playSpa(w, seed);
  playSalon(w, seed);
  playMakeUp(w, seed);
  playDressUp(w, seed);
  playPhoto(w, seed);
  if (quitAtEnd) w.quit();
  return w.take();
}

}  // namespace demo
