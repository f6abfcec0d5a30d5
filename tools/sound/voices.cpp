/*
 * Prepares the spoken lines in three steps: it checks the table text and splits it into entries,
 * builds the espeak-ng arguments that write one entry to a WAV file, and trims and levels a spoken
 * wave. The steps share no state.
 */
#include "tools/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "tools/sound/synth.h"

namespace zrgen::snd {

// On failure out keeps the entries read before the bad line. A null error is allowed.
bool parseVoiceTable(const std::string& text, std::vector<VoiceLine>& out, std::string* error) {
  out.clear();
  std::set<std::string> seen;
  std::istringstream in(text);
  std::string line;
  auto fail = [&](int n, const std::string& why) {
    if (error) *error = std::string(kVoiceTable) + " line " + std::to_string(n) + ": " + why;
    return false;
  };
  // Blank and comment lines count too, so the number matches the line in the file.
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos)
      return fail(n, "expected a file name, one tab, the spoken text");
    VoiceLine v{line.substr(0, tab), line.substr(tab + 1)};
    // The length test comes first so that size() - 4 cannot wrap below zero; it also refuses a
    // bare ".mp3".
    if (v.file.size() < 5 || v.file.compare(v.file.size() - 4, 4, ".mp3") != 0)
      return fail(n, "the file name must end in .mp3");
    if (v.text.empty()) return fail(n, "no spoken text");
    if (!seen.insert(v.file).second) return fail(n, "\"" + v.file + "\" is listed twice");
    out.push_back(std::move(v));
  }
  return true;
}

// The text is one element, blanks and quotes included, so it needs no quoting if the list is run
// without a shell.
std::vector<std::string> speakCommand(const VoiceLine& line, const std::string& wavPath,
                                      const VoiceSettings& voice) {
  return {"espeak-ng",
          "-v",
          voice.voice,
          "-p",
          std::to_string(voice.pitch),
          "-s",
          std::to_string(voice.speed),
          "-a",
          std::to_string(voice.amplitude),
          "-w",
          wavPath,
          line.text};
}

void tidyVoice(Wave& wave) {
  auto& s = wave.samples;
  if (s.empty()) return;
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  // Relative to the peak, so quiet and loud recordings trim alike: a peak of 0.5 gives 0.01.
  const float threshold = peak * 0.02f;
  auto first = std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > threshold; });
  auto last = std::find_if(s.rbegin(), s.rend(), [&](float v) { return std::fabs(v) > threshold; });
  const long margin = static_cast<long>(wave.frames(0.03));
  long begin = std::max(0L, static_cast<long>(first - s.begin()) - margin);
  // rend() - last is one past the last loud sample: with 10 samples and the last loud one at index
  // 6, it is 7.
  long end = std::min(static_cast<long>(s.size()), static_cast<long>(s.rend() - last) + margin);
  if (end <= begin) return;
  std::vector<float> kept(s.begin() + begin, s.begin() + end);
  s.swap(kept);
  normalize(wave, 0.89f);
  // The fade comes after the trim, since it must shape the new edges. Its 8 ms fit inside a full
  // 30 ms margin.
  fadeEdges(wave, 0.008);
}

}  // namespace zrgen::snd
