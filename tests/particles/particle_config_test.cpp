/*
 * Checks how a plist description becomes a ParticleConfig, first from text in memory and then from
 * files on disk. The text tests assemble a plist from keys and XML fragments, pass it through
 * parse and compare the resulting fields, covering key mapping, blend pairs, defaults and values
 * of an unexpected kind. The file tests share a fixture that owns a temporary directory and
 * listens to the log, so a load is judged by its return value, the config it leaves and the lines
 * it writes.
 */
#include "engine/particles/particle_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/base/log.h"
#include "plist_text.h"
#include "tests/support/temp_dir.h"

namespace zr {
namespace {

using test::real;

// The length goes along with the pointer, so the parser is told where the text ends. why may stay
// null when a test has no use for the reason of a failure.
bool parse(const std::string& text, ParticleConfig& c, std::string* why = nullptr) {
  return parseParticleConfig(text.data(), text.size(), c, why);
}

// Ties a plist key to the value written for it and to a reader for the field where it should
// arrive.
struct KeyCase {
  const char* key;
  double value;
  // A std::function lets each row carry its own lambda, which reaches nested members such as
  // startColor.variance.g.
  std::function<float(const ParticleConfig&)> read;
};

// Every numeric key lands in its own field: each gets a distinct value, so a key
// wired to the wrong field shows.
TEST(ParticleConfig, EveryKeyLandsInItsField) {
  // The colour values show their place: the first decimal is the group and the second the channel,
  // so 0.23 is the blue of the start variance. The rate of 41 also differs from 300 / 1.25 = 240,
  // the rate that maxParticles and the lifespan would give, so a stated rate is seen to win.
  const std::vector<KeyCase> cases = {
      {"duration", 2.5, [](auto& c) { return c.duration; }},
      {"emissionRate", 41, [](auto& c) { return c.emissionRate; }},
      {"particleLifespan", 1.25, [](auto& c) { return c.lifespan.base; }},
      {"particleLifespanVariance", 0.25, [](auto& c) { return c.lifespan.variance; }},
      {"angle", 90, [](auto& c) { return c.angle.base; }},
      {"angleVariance", 30, [](auto& c) { return c.angle.variance; }},
      {"speed", 120, [](auto& c) { return c.speed.base; }},
      {"speedVariance", 12, [](auto& c) { return c.speed.variance; }},
      {"gravityx", 3, [](auto& c) { return c.gravity.x; }},
      {"gravityy", -250, [](auto& c) { return c.gravity.y; }},
      {"radialAcceleration", 7, [](auto& c) { return c.radialAccel.base; }},
      {"radialAccelVariance", 8, [](auto& c) { return c.radialAccel.variance; }},
      {"tangentialAcceleration", 9, [](auto& c) { return c.tangentialAccel.base; }},
      {"tangentialAccelVariance", 10, [](auto& c) { return c.tangentialAccel.variance; }},
      {"startParticleSize", 32, [](auto& c) { return c.startSize.base; }},
      {"startParticleSizeVariance", 4, [](auto& c) { return c.startSize.variance; }},
      {"finishParticleSize", 6, [](auto& c) { return c.finishSize.base; }},
      {"finishParticleSizeVariance", 2, [](auto& c) { return c.finishSize.variance; }},
      {"startColorRed", 0.11, [](auto& c) { return c.startColor.base.r; }},
      {"startColorGreen", 0.12, [](auto& c) { return c.startColor.base.g; }},
      {"startColorBlue", 0.13, [](auto& c) { return c.startColor.base.b; }},
      {"startColorAlpha", 0.14, [](auto& c) { return c.startColor.base.a; }},
      {"startColorVarianceRed", 0.21, [](auto& c) { return c.startColor.variance.r; }},
      {"startColorVarianceGreen", 0.22, [](auto& c) { return c.startColor.variance.g; }},
      {"startColorVarianceBlue", 0.23, [](auto& c) { return c.startColor.variance.b; }},
      {"startColorVarianceAlpha", 0.24, [](auto& c) { return c.startColor.variance.a; }},
      {"finishColorRed", 0.31, [](auto& c) { return c.finishColor.base.r; }},
      {"finishColorGreen", 0.32, [](auto& c) { return c.finishColor.base.g; }},
      {"finishColorBlue", 0.33, [](auto& c) { return c.finishColor.base.b; }},
      {"finishColorAlpha", 0.34, [](auto& c) { return c.finishColor.base.a; }},
      {"finishColorVarianceRed", 0.41, [](auto& c) { return c.finishColor.variance.r; }},
      {"finishColorVarianceGreen", 0.42, [](auto& c) { return c.finishColor.variance.g; }},
      {"finishColorVarianceBlue", 0.43, [](auto& c) { return c.finishColor.variance.b; }},
      {"finishColorVarianceAlpha", 0.44, [](auto& c) { return c.finishColor.variance.a; }},
      {"rotationStart", 45, [](auto& c) { return c.rotationStart.base; }},
      {"rotationStartVariance", 15, [](auto& c) { return c.rotationStart.variance; }},
      {"rotationEnd", 180, [](auto& c) { return c.rotationEnd.base; }},
      {"rotationEndVariance", 20, [](auto& c) { return c.rotationEnd.variance; }},
      {"sourcePositionVariancex", 50, [](auto& c) { return c.sourcePositionVariance.x; }},
      {"sourcePositionVariancey", 60, [](auto& c) { return c.sourcePositionVariance.y; }},
  };
  // These four are checked apart from the table, whose readers return only floats and whose values
  // are all written as reals.
  test::PlistEntries entries = {{"maxParticles", "<integer>300</integer>"},
                                {"textureFileName", "<string>fire.png</string>"},
                                {"blendFuncSource", "<integer>770</integer>"},
                                {"blendFuncDestination", "<integer>1</integer>"}};
  // All keys go into one document, so a key that overwrites another's field is caught as well.
  for (const auto& c : cases) entries.push_back({c.key, real(c.value)});
  ParticleConfig config;
  std::string why;
  ASSERT_TRUE(parse(test::plistText(entries), config, &why)) << why;
  // The cast brings the expected value to the precision of the field: 0.11 as a double is not
  // equal to 0.11 as a float.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.read(config), static_cast<float>(c.value)) << c.key;
  EXPECT_EQ(config.maxParticles, 300);
  EXPECT_EQ(config.textureFileName, "fire.png");
  EXPECT_EQ(config.blend, BlendFunc::Additive);
  // The flag comes from the presence of rotationEnd; the defaults test, which leaves the key out,
  // expects false.
  EXPECT_TRUE(config.hasRotationEnd);
}

TEST(ParticleConfig, BlendFactorPairsMapToTheEngineBlends) {
  struct Case {
    int src, dst;
    BlendFunc blend;
  };
  // Two pairs lead to each blend, and the last row is a pair outside those four, which falls back
  // to Normal instead of failing the parse.
  const Case cases[] = {{1, 771, BlendFunc::Normal},
                        {770, 771, BlendFunc::Normal},
                        {770, 1, BlendFunc::Additive},
                        {1, 1, BlendFunc::Additive},
                        {774, 0, BlendFunc::Normal}};
  for (const auto& c : cases) {
    // A fresh config for each pair, so a blend cannot be carried over from the row before.
    ParticleConfig config;
    ASSERT_TRUE(
        parse(test::plistText(
                  {{"blendFuncSource", "<integer>" + std::to_string(c.src) + "</integer>"},
                   {"blendFuncDestination", "<integer>" + std::to_string(c.dst) + "</integer>"}}),
              config));
    EXPECT_EQ(config.blend, c.blend) << c.src << "/" << c.dst;
  }
}

TEST(ParticleConfig, DefaultsAndTheCustomaryEmissionRate) {
  ParticleConfig config;
  // No emissionRate is given, so it is derived: 120 particles / 2 s = 60 per second.
  ASSERT_TRUE(
      parse(test::plistText({{"maxParticles", real(120)}, {"particleLifespan", real(2)}}), config));
  EXPECT_FLOAT_EQ(config.emissionRate, 60);  // maxParticles / particleLifespan
  EXPECT_EQ(config.duration, -1);
  EXPECT_EQ(config.finishSize.base, -1);  // keep the start size
  EXPECT_FALSE(config.hasRotationEnd);
  EXPECT_EQ(config.blend, BlendFunc::Normal);

  // Reuses the config on purpose: the second parse must not keep anything from the first. With the
  // old lifespan of 2 still in place, a derived rate would be 10 / 2 = 5 instead of 0.
  ASSERT_TRUE(
      parse(test::plistText({{"maxParticles", real(10)}, {"emissionRate", real(0)}}), config));
  EXPECT_EQ(config.emissionRate, 0);  // no lifespan: nothing to derive a rate from
}

TEST(ParticleConfig, OddValuesAreReadOrIgnoredSafely) {
  ParticleConfig config;
  // The parse succeeds as a whole although single values are unusable; each of those leaves its
  // own field at the default.
  ASSERT_TRUE(parse(test::plistText({
                        {"configName", "<string>snow</string>"},
                        {"someDict", "<dict><key>angle</key><real>5</real></dict>"},
                        {"angle", "<string> 75 </string>"},  // numbers written as text
                        {"speed", "<real>fast</real>"},      // not a number: default
                        {"gravityx", "<real>nan</real>"},
                        {"gravityy", "<real>inf</real>"},
                        {"maxParticles", "<integer>99999999</integer>"},
                        {"duration", "<true/>"},
                        {"textureImageData", "<string>H4sIAAAAAAAAA</string>"},
                    }),
                    config));
  // The angle of 5 inside the nested dict does not count; the 75 comes from the top level, with
  // the spaces around it ignored.
  EXPECT_EQ(config.angle.base, 75);
  EXPECT_EQ(config.speed.base, 0);
  // Text such as nan and inf is accepted by the usual number parsers, yet would spoil each
  // position computed from it, so the fields stay at 0.
  EXPECT_EQ(config.gravity.x, 0);
  EXPECT_EQ(config.gravity.y, 0);
  // Too large a number is cut to the limit, not rejected.
  EXPECT_EQ(config.maxParticles, ParticleConfig::kMaxParticlesLimit);
  // A boolean true reads as 1, which differs from the default of -1 and so shows that the value
  // was used.
  EXPECT_EQ(config.duration, 1);
}

// Collects log lines for as long as a test runs and gives it a directory for its files.
class LoadParticleFile : public testing::Test {
 protected:
  // handle_ is declared after lines, so the vector already exists when the listener that fills it
  // is registered.
  LoadParticleFile()
      : handle_(addLogListener([this](const std::string& l) { lines.push_back(l); })) {}
  // The listener holds this, so it has to go before the members do; a destructor's body runs
  // before they are destroyed.
  ~LoadParticleFile() override { removeLogListener(handle_); }
  std::string write(const std::string& name, const std::string& text) {
    std::string path = dir.file(name);
    // Binary mode keeps the bytes as given, with no newline translation. The temporary stream
    // closes at the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  test::TempDir dir;
  std::vector<std::string> lines;

 private:
  int handle_;
};

TEST_F(LoadParticleFile, AGoodFileLoadsQuietly) {
  ParticleConfig config;
  EXPECT_TRUE(loadParticleConfig(write("good.plist", test::plistText({{"maxParticles", real(5)}})),
                                 config));
  EXPECT_EQ(config.maxParticles, 5);
  EXPECT_TRUE(lines.empty());
}

TEST_F(LoadParticleFile, AMissingOrBrokenFileGivesAnEmptySystemAndOneLogLine) {
  // A valid text, needed only to be cut in half below, so that the input starts correctly and ends
  // in the middle.
  const std::string good =
      test::plistText({{"maxParticles", real(50)}, {"particleLifespan", real(1)}});
  const std::pair<const char*, std::string> cases[] = {
      {"missing", dir.file("no-such-file.plist")},
      {"empty", write("empty.plist", "")},
      {"not XML", write("png.plist", "\x89PNG\r\n")},
      {"cut short", write("cut.plist", good.substr(0, good.size() / 2))},
      {"XML but no plist", write("other.plist", "<svg><dict/></svg>")},
  };
  for (const auto& [name, path] : cases) {
    SCOPED_TRACE(name);
    // Cleared for each case, so the check for one line counts this load alone.
    lines.clear();
    ParticleConfig config;
    // A value other than 0 shows that a failed load empties the config and does not just leave it
    // untouched.
    config.maxParticles = 7;
    EXPECT_FALSE(loadParticleConfig(path, config));
    EXPECT_EQ(config.maxParticles, 0);
    EXPECT_EQ(config.emissionRate, 0);
    // An ASSERT, because lines[0] is read next and must exist.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("particles: cannot load " + path), std::string::npos) << lines[0];
  }
}

}  // namespace
}  // namespace zr
