#pragma once
// The voice lines: one table from file name to the words the girl says, and one voice
// for all of them. File names are the game's, kept exactly (misspellings and the blank
// before ".mp3" included); the spoken text is correct English.
#include <string>
#include <vector>

#include "tools/sound/wave.h"

namespace zrgen::snd {

struct VoiceLine {
  std::string file;  // e.g. "WOW I LOVE THE LENCES .mp3"
  std::string text;  // e.g. "Wow, I love the lenses!"
};

inline constexpr const char* kVoiceTable = "voices.tsv";

// One line per voice: file name, a tab, the spoken text; '#' starts a comment line.
// False with *error (and the line number) on a malformed or repeated entry.
bool parseVoiceTable(const std::string& text, std::vector<VoiceLine>& out, std::string* error);

// The girl's voice: espeak-ng's female variant 4 of American English, pitched up and a
// little slower than the default so that young children follow every word.
struct VoiceSettings {
  const char* voice = "en-us+f4";
  int pitch = 72;       // 0..99, default 50
  int speed = 145;      // words per minute, default 175
  int amplitude = 120;  // default 100
};
inline constexpr VoiceSettings kGirlVoice{};

std::vector<std::string> speakCommand(const VoiceLine& line, const std::string& wavPath,
                                      const VoiceSettings& voice = kGirlVoice);
// Trims the synthesiser's leading and trailing silence to a short margin and levels the
// peak, so every line starts at once and all lines are equally loud.
void tidyVoice(Wave& wave);

}  // namespace zrgen::snd
