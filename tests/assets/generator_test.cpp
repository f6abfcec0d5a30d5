// The generator itself: the same sources give the same bytes, broken sources fail the
// run without leaving a stamp, the text formats keep names exactly, and looping sounds
// join without a click.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/file.h"
#include "engine/base/png.h"
#include "tests/support/temp_dir.h"
#include "tools/core/manifest.h"
#include "tools/core/particles.h"
#include "tools/core/process.h"
#include "tools/core/registry.h"
#include "tools/sound/voices.h"
#include "tools/sound/wave.h"

namespace zrtest {
namespace {
namespace fs = std::filesystem;

using zr::test::TempDir;

std::string sourceAssets() {
  return std::string(ZARIMO_SOURCE_DIR) + "/assets";
}

bool runGenerator(const std::string& source, const std::string& out, const std::string& stamp,
                  std::string* why) {
  return zrgen::runProgram(
      {ZARIMO_ASSETGEN, "--source", source, "--out", out, "--stamp", stamp, "--jobs", "2"}, why);
}

std::map<std::string, std::vector<uint8_t>> readAll(const std::string& dir) {
  std::map<std::string, std::vector<uint8_t>> out;
  for (auto& e : fs::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    zr::readFile(e.path().string(), out[e.path().filename().string()], nullptr);
  }
  return out;
}

// Two runs into two folders: every picture, sound, voice and particle file is byte for
// byte the same (no clock, no unseeded randomness, no encoder time stamps).
TEST(Generator, TwoRunsGiveTheSameBytes) {
  TempDir a, b;
  std::string why;
  ASSERT_TRUE(runGenerator(sourceAssets(), a.path(), a.path() + "/stamp", &why)) << why;
  ASSERT_TRUE(runGenerator(sourceAssets(), b.path(), b.path() + "/stamp", &why)) << why;
  const auto first = readAll(a.path()), second = readAll(b.path());
  ASSERT_GT(first.size(), 200u);
  ASSERT_EQ(first.size(), second.size());
  for (auto& [name, bytes] : first) {
    auto it = second.find(name);
    ASSERT_NE(it, second.end()) << name;
    EXPECT_TRUE(bytes == it->second) << "\"" << name << "\" differs between two runs";
  }
}

// A broken source fails the run, and no stamp is written, so the build tries again.
struct BrokenSource {
  std::string what;
  std::string voices;
  std::string particle;  // written as particles/Broken.plist when not empty
};

class GeneratorFails : public testing::TestWithParam<BrokenSource> {};

TEST_P(GeneratorFails, WithoutAStamp) {
  TempDir src, out;
  fs::create_directories(src.path() + "/particles");
  std::ofstream(src.path() + "/voices.tsv") << GetParam().voices;
  if (!GetParam().particle.empty())
    std::ofstream(src.path() + "/particles/Broken.plist") << GetParam().particle;
  std::string why;
  EXPECT_FALSE(runGenerator(src.path(), out.path(), out.path() + "/stamp", &why));
  EXPECT_FALSE(fs::exists(out.path() + "/stamp"));
}

const char* kPlistWithoutPicture =
    "<plist><dict><key>textureFileName</key><string>NoSuchPicture.png</string>"
    "<key>duration</key><real>-1</real></dict></plist>";

// A complete particle file whose picture no recipe makes.
std::string plistWithUnknownPicture() {
  std::vector<uint8_t> bytes;
  zr::readFile(sourceAssets() + "/particles/Bg_Snow.plist", bytes, nullptr);
  std::string text(bytes.begin(), bytes.end());
  const std::string from = "Particle_Snow.png";
  const size_t at = text.find(from);
  return at == std::string::npos ? "" : text.replace(at, from.size(), "NoSuchPicture.png");
}

std::vector<BrokenSource> brokenSources() {
  const std::string ok = "NICE .mp3\tNice!\n";
  return {{"VoiceLineWithoutText", "NICE .mp3\n", ""},
          {"VoiceNameNotMp3", "NICE .wav\tNice!\n", ""},
          {"ParticleFileNotXml", ok, "<plist><dict>"},
          {"ParticleMissingKeys", ok, kPlistWithoutPicture},
          {"ParticlePictureWithoutRecipe", ok, plistWithUnknownPicture()}};
}

INSTANTIATE_TEST_SUITE_P(Sources, GeneratorFails, testing::ValuesIn(brokenSources()),
                         [](const auto& p) { return p.param.what; });

// A file an earlier run made (it is in the old manifest) and no recipe makes any more is
// removed; a file the generator never made stays.
TEST(Generator, RemovesWhatItNoLongerMakesAndNothingElse) {
  TempDir src, out;
  fs::create_directories(src.path() + "/particles");
  std::ofstream(src.path() + "/voices.tsv") << "NICE .mp3\tNice!\n";
  std::string why;
  ASSERT_TRUE(runGenerator(src.path(), out.path(), out.path() + "/stamp", &why)) << why;
  std::ofstream(out.path() + "/manifest.txt", std::ios::app)
      << "Dropped.png\tpicture\ttools/art/old.cpp\n";
  std::ofstream(out.path() + "/Dropped.png") << "old";
  std::ofstream(out.path() + "/NotOurs.txt") << "someone else's";
  ASSERT_TRUE(runGenerator(src.path(), out.path(), out.path() + "/stamp", &why)) << why;
  EXPECT_FALSE(fs::exists(out.path() + "/Dropped.png"));
  EXPECT_TRUE(fs::exists(out.path() + "/NotOurs.txt"));
  EXPECT_TRUE(fs::exists(out.path() + "/NICE .mp3"));
}

TEST(Manifest, KeepsNamesWithBlanksExactly) {
  const std::vector<zrgen::ManifestEntry> entries = {
      {"MAIN  SCRREN.mp3", "music", "tools/sound/music.cpp"},
      {"WOW .mp3", "voice", "assets/voices.tsv: Wow!"},
      {"Other button.mp3", "effect", "tools/sound/effects.cpp"}};
  std::vector<zrgen::ManifestEntry> back;
  std::string error;
  ASSERT_TRUE(zrgen::parseManifest(zrgen::formatManifest(entries), back, &error)) << error;
  EXPECT_EQ(back, entries);
  EXPECT_FALSE(zrgen::parseManifest("WOW .mp3\tvoice\n", back, &error));
  EXPECT_FALSE(zrgen::parseManifest("\tvoice\tsomewhere\n", back, &error));
}

TEST(VoiceTable, KeepsTheBlankBeforeMp3AndRejectsBrokenLines) {
  std::vector<zrgen::snd::VoiceLine> lines;
  std::string error;
  ASSERT_TRUE(zrgen::snd::parseVoiceTable(
      "# comment\nWOW .mp3\tWow!\n\nGREAT JOB.mp3\tGreat job!\n", lines, &error))
      << error;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].file, "WOW .mp3");
  EXPECT_EQ(lines[1].text, "Great job!");
  for (const char* bad : {"WOW .mp3 Wow!\n", "WOW .mp3\tWow!\nWOW .mp3\tWow again!\n",
                          "WOW\tWow!\n", "WOW .mp3\t\n", "WOW .mp3\tWow\tagain\n"})
    EXPECT_FALSE(zrgen::snd::parseVoiceTable(bad, lines, &error)) << bad;
}

// The girl's one voice: every line is spoken by one festival run with the same voice and
// the same pronunciations, the words read from each line's text file, never from Scheme.
TEST(VoiceTable, EveryLineUsesTheOneGirlVoice) {
  using zrgen::snd::Pronunciation;
  using zrgen::snd::speakScript;
  using zrgen::snd::VoiceSettings;
  const Pronunciation words[] = {{"bindi", "n", "((b ih n) 1) ((d iy) 0)"}};
  struct Case {
    const char* what;
    VoiceSettings voice;
    std::vector<std::string> settings;  // the Scheme festival evaluates first, in order
  };
  const Case cases[] = {
      {"the voice alone",
       {"cmu_us_slt_arctic_hts", 1.0, nullptr, 0},
       {"(voice_cmu_us_slt_arctic_hts)"}},
      {"a word said right",
       {"cmu_us_slt_arctic_hts", 1.0, words, 1},
       {"(voice_cmu_us_slt_arctic_hts)",
        "(lex.add.entry '(\"bindi\" n (((b ih n) 1) ((d iy) 0))))"}},
      {"slower",
       {"v", 0.9, nullptr, 0},
       {"(voice_v)", "(set! hts_engine_params (append hts_engine_params '((\"-r\" 0.90))))"}},
  };
  const std::vector<zrgen::snd::SpeechFile> files = {{"/tmp/a.txt", "/tmp/a.wav"},
                                                     {"/tmp/b.txt", "/tmp/b.wav"}};
  auto linesOf = [](const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  };
  for (const Case& c : cases) {
    const auto lines = linesOf(speakScript(files, c.voice));
    // The voice is chosen before anything changes it: choosing a voice resets its settings.
    ASSERT_GE(lines.size(), c.settings.size() + files.size()) << c.what;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.settings.size()),
              c.settings)
        << c.what;
    // Then every line, in order, and nothing after them.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"(zr-speak \"/tmp/a.txt\" \"/tmp/a.wav\")",
                                        "(zr-speak \"/tmp/b.txt\" \"/tmp/b.wav\")"}))
        << c.what;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("(voice_", 0) == 0; }),
              1)
        << c.what;
  }
  // The game's voice: every fixed word is handed to festival once, for all the lines.
  const auto girl = linesOf(speakScript(files));
  EXPECT_EQ(girl[0], std::string("(voice_") + zrgen::snd::kGirlVoice.voice + ")");
  EXPECT_EQ(std::count_if(girl.begin(), girl.end(),
                          [](const std::string& l) { return l.rfind("(lex.add.entry", 0) == 0; }),
            zrgen::snd::kGirlVoice.wordCount);
}

// Text placed in festival's Scheme is a string literal festival reads back unchanged:
// quotes, backslashes and parentheses cannot end it and run as code.
TEST(VoiceTable, SchemeStringsReadBackExactly) {
  struct Case {
    std::string text, literal;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"plain words", "\"plain words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"ends in a backslash\\", "\"ends in a backslash\\\\\""},
      {"\\\"", "\"\\\\\\\"\""},
      {"\") (fopen \"owned\" \"w\") (\"", "\"\\\") (fopen \\\"owned\\\" \\\"w\\\") (\\\"\""},
      {"'quote `back ,comma ;semicolon #hash %s", "\"'quote `back ,comma ;semicolon #hash %s\""},
      {"two\nlines\ttab", "\"two\nlines\ttab\""},
      {"caf\xc3\xa9 \\n", "\"caf\xc3\xa9 \\\\n\""},
  };
  for (const Case& c : cases) EXPECT_EQ(zrgen::snd::schemeString(c.text), c.literal) << c.text;

  // festival itself reads each literal back as the text, and runs nothing inside it.
  TempDir dir;
  std::string script;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string out = dir.path() + "/" + std::to_string(i) + ".txt";
    script += "(set! zr-out (fopen " + zrgen::snd::schemeString(out) + " \"w\"))\n";
    script += "(format zr-out \"%s\" " + zrgen::snd::schemeString(cases[i].text) + ")\n";
    script += "(fclose zr-out)\n";
  }
  const std::string path = dir.path() + "/strings.scm";
  std::ofstream(path) << script;
  std::string why;
  const std::string here = fs::current_path().string();
  fs::current_path(dir.path());
  const bool ran = zrgen::runProgram({"festival", "-b", path}, &why);
  fs::current_path(here);
  ASSERT_TRUE(ran) << why;
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(zr::readFile(dir.path() + "/" + std::to_string(i) + ".txt", bytes, &why)) << why;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), cases[i].text);
  }
  EXPECT_FALSE(fs::exists(dir.path() + "/owned"));
}

// When festival is missing, has no voice, or writes nothing for a line, the run fails and
// says why: the package to install, or the line that was not spoken.
TEST(VoiceTable, FestivalFailuresNameThePackageOrTheLine) {
  struct Case {
    const char* what;
    const char* festival;  // the fake festival's shell script; nullptr: none on PATH
    const char* message;
  };
  const Case cases[] = {
      {"no festival", nullptr, "apt-get install festival festvox-us-slt-hts"},
      {"no voice", "#!/bin/sh\nexit 255\n", "apt-get install festival festvox-us-slt-hts"},
      {"spoke nothing", "#!/bin/sh\nexit 0\n", "NICE .mp3: festival wrote no speech for this line"},
  };
  for (const Case& c : cases) {
    TempDir src, out, bin;
    fs::create_directories(src.path() + "/particles");
    std::ofstream(src.path() + "/voices.tsv") << "NICE .mp3\tNice!\n";
    if (c.festival) {
      std::ofstream(bin.path() + "/festival") << c.festival;
      fs::permissions(bin.path() + "/festival", fs::perms::owner_all);
    }
    const std::string err = out.path() + "/err.txt";
    std::string why;
    EXPECT_FALSE(zrgen::runProgram({"/bin/sh", "-c",
                                    "PATH=\"$1\" exec \"$2\" --source \"$3\" --out \"$4\" "
                                    "--only voice --jobs 2 2>\"$5\"",
                                    "sh", bin.path(), ZARIMO_ASSETGEN, src.path(), out.path(), err},
                                   &why))
        << c.what;
    std::vector<uint8_t> bytes;
    zr::readFile(err, bytes, nullptr);
    const std::string said(bytes.begin(), bytes.end());
    EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
    EXPECT_FALSE(fs::exists(out.path() + "/NICE .mp3")) << c.what;
  }
}

// A tone of `seconds` at `amplitude`, between stretches of silence.
zrgen::snd::Wave toneBetweenSilences(double before, double seconds, double after, float amplitude) {
  zrgen::snd::Wave w;
  w.rate = 32000;
  w.samples.assign(w.frames(before), 0.0f);
  for (size_t i = 0; i < w.frames(seconds); ++i)
    w.samples.push_back(amplitude * static_cast<float>(std::sin(i * 2 * M_PI * 440 / w.rate)));
  w.samples.resize(w.samples.size() + w.frames(after), 0.0f);
  return w;
}

// Every line starts after the same short lead-in, ends soon after its last sound, and is
// as loud as every other line; a line with a sharp peak is held below clipping instead.
TEST(VoiceTable, TidyingTrimsSilenceAndLevelsEveryLine) {
  using namespace zrgen::snd;
  struct Case {
    const char* what;
    double before, after;
    float amplitude;
  };
  const Case cases[] = {
      {"quiet, long silences", 0.8, 1.2, 0.05f},
      {"loud, no silence before", 0.0, 0.3, 0.9f},
      {"medium", 0.25, 0.02, 0.3f},
  };
  const double target = std::pow(10.0, kVoiceLoudnessDb / 20);
  for (const Case& c : cases) {
    Wave w = toneBetweenSilences(c.before, 0.5, c.after, c.amplitude);
    tidyVoice(w);
    const double expected = std::min(c.before, kVoiceLeadIn) + 0.5 + std::min(c.after, kVoiceTail);
    EXPECT_NEAR(w.seconds(), expected, 0.002) << c.what;
    double sum = 0;
    float peak = 0;
    const size_t lead = w.frames(std::min(c.before, kVoiceLeadIn));
    for (size_t i = lead; i < lead + w.frames(0.5); ++i) sum += double(w.samples[i]) * w.samples[i];
    for (float s : w.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(std::sqrt(sum / w.frames(0.5)), target, target * 0.05) << c.what;
    EXPECT_LE(peak, kVoicePeakLimit) << c.what;
  }
  // A click in a quiet line: levelling to the loudness would clip it, so the peak limits.
  Wave spiky = toneBetweenSilences(0.3, 0.5, 0.3, 0.05f);
  spiky.samples[spiky.frames(0.5)] = 0.9f;
  tidyVoice(spiky);
  float peak = 0;
  for (float s : spiky.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, kVoicePeakLimit, 1e-4);
}

TEST(ParticleFiles, SourceFilesHaveEveryKeyTheLookNeeds) {
  std::vector<zrgen::ParticleFile> files;
  std::string error;
  ASSERT_TRUE(zrgen::loadParticleFiles(sourceAssets() + "/particles", files, &error)) << error;
  EXPECT_EQ(files.size(), 13u);
  zrgen::ParticleFile f;
  EXPECT_FALSE(zrgen::parseParticleFile("x.plist", kPlistWithoutPicture, f, &error));
  EXPECT_NE(error.find("maxParticles"), std::string::npos) << error;
}

// Percentile of the sample-to-sample steps inside a wave.
float stepPercentile(const std::vector<float>& s, double q) {
  std::vector<float> d;
  for (size_t i = 1; i < s.size(); ++i) d.push_back(std::fabs(s[i] - s[i - 1]));
  std::sort(d.begin(), d.end());
  return d[static_cast<size_t>(q * (d.size() - 1))];
}

// A loop that jumps at its seam clicks every time it repeats: the step from the last
// sample to the first must be an ordinary step of the sound.
TEST(Sounds, LoopsJoinWithoutAClick) {
  int loops = 0;
  for (const zrgen::SoundRecipe* r : zrgen::soundRecipes()) {
    if (!r->loop) continue;
    ++loops;
    const zrgen::snd::Wave w = r->make();
    ASSERT_GT(w.samples.size(), 1000u) << r->name;
    const float seam = std::fabs(w.samples.front() - w.samples.back());
    EXPECT_LE(seam, std::max(0.002f, 1.5f * stepPercentile(w.samples, 0.99)))
        << "\"" << r->name << "\" jumps by " << seam << " at its seam";
  }
  EXPECT_GE(loops, 12);  // ten salon and spa tools, two tracks
}

// A one-shot that starts or ends away from zero clicks when it starts or is cut off.
TEST(Sounds, OneShotsStartAndEndSilent) {
  for (const zrgen::SoundRecipe* r : zrgen::soundRecipes()) {
    if (r->loop) continue;
    const zrgen::snd::Wave w = r->make();
    ASSERT_FALSE(w.samples.empty()) << r->name;
    EXPECT_LT(std::fabs(w.samples.front()), 0.01f) << r->name;
    EXPECT_LT(std::fabs(w.samples.back()), 0.01f) << r->name;
    float peak = 0;
    for (float s : w.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.15f) << r->name << " is too quiet";
    EXPECT_LE(peak, 1.0f) << r->name << " clips";
  }
}

TEST(Sounds, WavRoundTripKeepsTheSamples) {
  zrgen::snd::Wave w;
  w.rate = 22050;
  w.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
  const auto bytes = zrgen::snd::encodeWav(w);
  zrgen::snd::Wave back;
  std::string error;
  ASSERT_TRUE(zrgen::snd::decodeWav(bytes.data(), bytes.size(), back, &error)) << error;
  EXPECT_EQ(back.rate, 22050);
  ASSERT_EQ(back.samples.size(), w.samples.size());
  for (size_t i = 0; i < w.samples.size(); ++i) EXPECT_NEAR(back.samples[i], w.samples[i], 1e-4);
  EXPECT_FALSE(zrgen::snd::decodeWav(bytes.data(), 20, back, &error));
}

}  // namespace
}  // namespace zrtest
