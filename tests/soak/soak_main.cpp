// soak: plays the real game headless with random touches for a span of virtual time.
// Usage: soak [--seed N] [--minutes M] [--draw-every K] [--log]
// Exits 0 when every scene was visited with no error line and no heap growth, 1
// otherwise; the last line names the command that replays the run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/soak.h"

int main(int argc, char** argv) {
  soak::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "soak: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed") {
      options.seed = static_cast<uint32_t>(std::strtoul(value(), nullptr, 10));
    } else if (a == "--minutes") {
      options.minutes = std::strtod(value(), nullptr);
    } else if (a == "--draw-every") {
      options.drawEvery = std::max(1, std::atoi(value()));
    } else if (a == "--log") {
      options.echoLog = true;
    } else {
      std::fprintf(stderr, "usage: soak [--seed N] [--minutes M] [--draw-every K] [--log]\n");
      return 2;
    }
  }
  std::printf("soak: seed %u, %g min (replay: soak --seed %u --minutes %g --draw-every %d)\n",
              options.seed, options.minutes, options.seed, options.minutes, options.drawEvery);
  std::fflush(stdout);
  soak::Report report = soak::run(options);
  std::printf("%s", soak::describe(options, report).c_str());
  return report.failures.empty() ? 0 : 1;
}
