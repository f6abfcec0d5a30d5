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

// A word the synthesiser's dictionary says wrong, and how she says it: festival's
// phones, one group per syllable with its stress (1 stressed, 0 not).
struct Pronunciation {
  const char* word;
  const char* partOfSpeech;  // festival's tag: n noun, v verb, j adjective
  const char* syllables;     // e.g. "((b ih n) 1) ((d iy) 0)"
};

// The girl's voice: festival with Debian's HTS voice of a young American woman (warm and
// clear; it is heard far better than espeak-ng's). festival's HTS engine takes no pitch
// offset, and raising the pitch afterwards by resampling makes the lines much harder to
// understand, so she speaks at the voice's own pitch.
struct VoiceSettings {
  const char* voice = "cmu_us_slt_arctic_hts";
  double rate = 1.0;  // the HTS engine's speed, 1 = the voice's own
  const Pronunciation* words = nullptr;
  int wordCount = 0;
};
extern const VoiceSettings kGirlVoice;

// A Scheme string literal that festival reads back as exactly `text`: every quote and
// backslash escaped, so nothing in it can end the string and become code.
std::string schemeString(const std::string& text);

// One line to speak: festival reads its words from textPath (written by the caller, so
// the words never pass through Scheme or a shell) and writes a RIFF wave to wavPath.
struct SpeechFile {
  std::string textPath, wavPath;
};

// The Scheme script one festival run (`festival -b script`) follows to speak many lines:
// it chooses the voice and adds the pronunciations once, then speaks each line exactly as
// festival's text2wave would (the same text mode, one wave per line, split into
// sentences and joined the same way), so a line sounds the same as when spoken alone.
// Only the paths appear in it, as escaped strings.
std::string speakScript(const std::vector<SpeechFile>& files,
                        const VoiceSettings& voice = kGirlVoice);

// The level every line is brought to: the loudness (RMS, dB below full scale) of the
// speech between its first and last sound, with the peak never above kVoicePeakLimit, so
// no sample clips.
inline constexpr double kVoiceLoudnessDb = -24;
inline constexpr float kVoicePeakLimit = 0.89f;
// Silence kept before and after the speech: enough for the first consonant's onset.
inline constexpr double kVoiceLeadIn = 0.2, kVoiceTail = 0.05;

// Trims the synthesiser's leading and trailing silence to the short margins above and
// brings every line to one loudness, so every line starts at once and all are equally loud.
void tidyVoice(Wave& wave);

}  // namespace zrgen::snd
