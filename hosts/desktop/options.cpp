#include "hosts/desktop/options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

// Plain range test: unlike std::isdigit it ignores the locale and accepts a negative char.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal integer: digits only (no sign, no hexadecimal, no exponent, no spaces).
bool parseDecimal(const char* text, uint64_t max, uint64_t* out) {
  // Without this an empty text would skip the loop and pass as 0.
  if (!*text) return false;
  uint64_t value = 0;
  for (const char* p = text; *p; ++p) {
    if (!isDigit(*p)) return false;
    value = value * 10 + static_cast<uint64_t>(*p - '0');
    // Checking after each digit keeps value at or below max before the next multiplication, so
    // nothing wraps as long as max * 10 + 9 fits in 64 bits. With max 4294967295, "4294967296" is
    // 429496729 after nine digits and is refused at the tenth.
    if (value > max) return false;
  }
  *out = value;
  return true;
}

// Seconds: digits with at most one decimal point ("2", "0.5", ".5", "3."), so no nan,
// infinity, sign, exponent or hexadecimal; at most the run limit.
bool parseSeconds(const char* text, double* out) {
  int digits = 0, points = 0;
  for (const char* p = text; *p; ++p) {
    if (isDigit(*p))
      ++digits;
    else if (*p == '.' && points == 0)
      ++points;
    else
      return false;
  }
  // No digits refuses both "" and ".". Leading zeros count towards the twelve, so a 13-digit
  // "0000000000001" is refused although its value is small.
  if (digits == 0 || digits > 12) return false;
  double v = std::strtod(text, nullptr);
  // The limit is compared in frames: at 60 a second, 36000 gives exactly 2160000 and passes, while
  // 36000.01 gives 2160000.6 and fails.
  if (!std::isfinite(v) || v * kFramesPerSecond > static_cast<double>(kMaxFrame)) return false;
  *out = v;
  return true;
}

}  // namespace

uint64_t Options::frameOf(double seconds) {
  // Rounds to the nearest frame: 0.5 becomes 30, and 0.01 (0.6 of a frame) becomes 1. Seconds must
  // not be negative, or the cast would wrap to a huge frame; parseSeconds lets no sign through.
  return static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
}

std::optional<Options> parseOptions(int argc, char** argv, std::string* error) {
  Options o;
  bool screenshotNamed = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char** out) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--seed") {
      if (!value(&v)) return std::nullopt;
      uint64_t seed = 0;
      if (!parseDecimal(v, UINT32_MAX, &seed)) {
        *error =
            "--seed needs a decimal integer from 0 to 4294967295, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      o.seed = static_cast<uint32_t>(seed);
    } else if (arg == "--data" || arg == "--assets" || arg == "--record" || arg == "--replay" ||
               arg == "--trace" || arg == "--frame-times" || arg == "--screenshot" ||
               arg == "--shots") {
      if (!value(&v)) return std::nullopt;
      if (!*v) {
        *error = arg + " needs a name, not an empty one";
        return std::nullopt;
      }
      std::string* target = arg == "--data"          ? &o.dataDir
                            : arg == "--assets"      ? &o.assetDir
                            : arg == "--record"      ? &o.recordFile
                            : arg == "--replay"      ? &o.replayFile
                            : arg == "--trace"       ? &o.traceFile
                            : arg == "--frame-times" ? &o.frameTimesFile
                            : arg == "--shots"       ? &o.shotDir
                                                     : &o.screenshotFile;
      *target = v;
      if (arg == "--screenshot") screenshotNamed = true;
    } else if (arg == "--screenshot-after" || arg == "--quit-after") {
      if (!value(&v)) return std::nullopt;
      double seconds = 0;
      if (!parseSeconds(v, &seconds)) {
        *error = arg + " needs a number of seconds from 0 to 36000, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
      (arg == "--quit-after" ? o.quitAfter : o.screenshotAfter) = seconds;
    } else {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  if (o.demo && !o.replayFile.empty()) {
    *error = "--demo and --replay both play a script: give one of them";
    return std::nullopt;
  }
  if (screenshotNamed && !o.screenshotAfter) {
    *error = "--screenshot needs --screenshot-after SECONDS (when to take it)";
    return std::nullopt;
  }
  if (o.screenshotAfter && o.quitAfter &&
      Options::frameOf(*o.screenshotAfter) >= Options::frameOf(*o.quitAfter)) {
    *error = "--screenshot-after must be earlier than --quit-after: the run stops first";
    return std::nullopt;
  }
  // Headless, nothing would ever close the game: something must end the run (a replay or
  // the demo ends at its last line, a lone screenshot once it is taken).
  if (o.headless && !o.help && !o.demo && o.replayFile.empty() && !o.quitAfter &&
      !o.screenshotAfter) {
    *error =
        "--headless needs something that ends the run: --replay, --demo, --quit-after or "
        "--screenshot-after";
    return std::nullopt;
  }
  if (o.screenshotAfter && o.screenshotFile.empty()) o.screenshotFile = kDefaultScreenshot;
  return o;
}

}  // namespace desktop
