#include "hosts/desktop/options.h"

#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

bool parseNumber(const char* text, double* out) {
  char* end = nullptr;
  *out = std::strtod(text, &end);
  return end && end != text && *end == '\0';
}

}  // namespace

const char* usageText() {
  return "usage: zarimo [--headless] [--seed N] [--data DIR] [--assets DIR]\n"
         "              [--record FILE] [--replay FILE] [--trace FILE]\n"
         "              [--screenshot-after SECONDS [--screenshot FILE]] [--quit-after SECONDS]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string* error) {
  Options o;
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
    double num = 0;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--seed") {
      if (!value(&v)) return std::nullopt;
      if (!parseNumber(v, &num) || num < 0 || num > 4294967295.0) {
        *error = "--seed needs a number from 0 to 4294967295";
        return std::nullopt;
      }
      o.seed = static_cast<uint32_t>(num);
    } else if (arg == "--data" || arg == "--assets" || arg == "--record" || arg == "--replay" ||
               arg == "--trace" || arg == "--screenshot") {
      if (!value(&v)) return std::nullopt;
      std::string* target = arg == "--data"     ? &o.dataDir
                            : arg == "--assets" ? &o.assetDir
                            : arg == "--record" ? &o.recordFile
                            : arg == "--replay" ? &o.replayFile
                            : arg == "--trace"  ? &o.traceFile
                                                : &o.screenshotFile;
      *target = v;
    } else if (arg == "--screenshot-after" || arg == "--quit-after") {
      if (!value(&v)) return std::nullopt;
      if (!parseNumber(v, &num) || num < 0) {
        *error = arg + " needs a number of seconds";
        return std::nullopt;
      }
      (arg == "--quit-after" ? o.quitAfter : o.screenshotAfter) = num;
    } else {
      *error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace desktop
