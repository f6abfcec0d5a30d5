#include "tools/sound/voices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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

namespace {

// Words festival's dictionary says wrong in the girl's lines.
constexpr Pronunciation kWords[] = {
    {"bindi", "n", "((b ih n) 1) ((d iy) 0)"},              // not "byndee"
    {"eyeliner", "n", "((ay) 1) ((l ay) 0) ((n er) 0)"},    // not "eye-linner"
    {"makeover", "n", "((m ey k) 1) ((ow) 2) ((v er) 0)"},  // not "mackee-over"
    {"zareemo", "n", "((z aa) 0) ((r iy) 1) ((m ow) 0)"},   // the title: za-REE-mo
};

}  // namespace

const VoiceSettings kGirlVoice{"cmu_us_slt_arctic_hts", 1.0, kWords,
                               static_cast<int>(sizeof kWords / sizeof kWords[0])};

std::string schemeString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

namespace {

// text2wave's way of saving what it speaks: the header once, then every sentence's
// samples, then the header again with the true length. zr-speak does this per line.
constexpr const char* kSpeakOneLine = R"scm(
(defvar zr-fp nil)
(defvar zr-samples 0)
(defvar zr-last nil)
(define (zr-save-sentence utt)
  (if (eq? zr-samples 0)
      (wave.save.header zr-fp (utt.wave utt) 'riff nil (list (list "numsamples" 0))))
  (set! zr-samples (+ zr-samples (get_param 'num_samples (wave.info (utt.wave utt)) 0)))
  (wave.save.data.fp (utt.wave utt) zr-fp 'riff nil)
  (set! zr-last utt))
(set! tts_hooks (list utt.synth zr-save-sentence))
(define (zr-speak text wav)
  (set! zr-fp (fopen wav "wb"))
  (set! zr-samples 0)
  (set! zr-last nil)
  (tts_file text (tts_find_text_mode text auto-text-mode-alist))
  (if zr-last
      (begin
        (fseek zr-fp 0 0)
        (wave.save.header zr-fp (utt.wave zr-last) 'riff nil
                          (list (list "numsamples" zr-samples)))))
  (fclose zr-fp))
)scm";

}  // namespace

std::string speakScript(const std::vector<SpeechFile>& files, const VoiceSettings& voice) {
  // The voice first: choosing a voice resets its settings and pronunciations.
  std::string s = std::string("(voice_") + voice.voice + ")\n";
  for (int i = 0; i < voice.wordCount; ++i) {
    const Pronunciation& w = voice.words[i];
    s += std::string("(lex.add.entry '(") + schemeString(w.word) + " " + w.partOfSpeech + " (" +
         w.syllables + ")))\n";
  }
  if (voice.rate != 1.0) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f", voice.rate);
    s += std::string("(set! hts_engine_params (append hts_engine_params '((\"-r\" ") + rate +
         "))))\n";
  }
  s += kSpeakOneLine;
  for (const SpeechFile& f : files)
    s += "(zr-speak " + schemeString(f.textPath) + " " + schemeString(f.wavPath) + ")\n";
  return s;
}

void tidyVoice(Wave& wave) {
  auto& s = wave.samples;
  if (s.empty()) return;
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  const float threshold = peak * 0.02f;
  auto loud = [&](float v) { return std::fabs(v) > threshold; };
  const long first = std::find_if(s.begin(), s.end(), loud) - s.begin();
  const long last = static_cast<long>(s.rend() - std::find_if(s.rbegin(), s.rend(), loud));
  const long begin = std::max(0L, first - static_cast<long>(wave.frames(kVoiceLeadIn)));
  const long end =
      std::min(static_cast<long>(s.size()), last + static_cast<long>(wave.frames(kVoiceTail)));
  if (end <= begin) return;
  // The loudness of the speech itself, not of the silence around it.
  double sum = 0;
  for (long i = first; i < last; ++i) sum += static_cast<double>(s[i]) * s[i];
  const double rms = std::sqrt(sum / std::max(1L, last - first));
  std::vector<float> kept(s.begin() + begin, s.begin() + end);
  s.swap(kept);
  double g = std::pow(10.0, kVoiceLoudnessDb / 20) / rms;
  g = std::min(g, static_cast<double>(kVoicePeakLimit) / peak);
  gain(wave, static_cast<float>(g));
  fadeEdges(wave, 0.008);
}

}  // namespace zrgen::snd
