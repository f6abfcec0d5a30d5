#include "hosts/desktop/options.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal integer: digits only (no sign, no hexadecimal, no exponent, no spaces).
bool parseDecimal(const char* text, uint64_t max, uint64_t* out) {
  if (!*text) return false;
  uint64_t value = 0;
  for (const char* p = text; *p; ++p) {
    if (!isDigit(*p)) return false;
    value = value * 10 + static_cast<uint64_t>(*p - '0');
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
  if (digits == 0 || digits > 12) return false;
  double v = std::strtod(text, nullptr);
  if (!std::isfinite(v) || v * kFramesPerSecond > static_cast<double>(kMaxFrame)) return false;
  *out = v;
  return true;
}

}  // namespace

uint64_t Options::frameOf(double seconds) {
  return static_cast<uint64_t>(std::llround(seconds * kFramesPerSecond));
}

const char* usageText() {
  return R"(usage: zarimo [OPTION]...
A makeover game for young children: a spa, a hair salon, make-up, dress-up and a
photo shoot. The left mouse button is the finger; Escape and Backspace are the back
key; closing the window quits.

Options:
  --headless            no window and silent sound; runs without a display; frames
                        are drawn only for screenshots; needs --replay, --demo,
                        --quit-after or --screenshot-after (alone, the run ends
                        with the screenshot) (default: a window on the display,
                        with sound)
  --verbose             every log line on standard error (default: only warnings
                        and errors)
  --demo                the game plays itself, from the title through all five
                        activities to a saved photo, at real speed in the window
                        (any touch or key hands it to the player) or as fast as it
                        can headless; --seed varies its choices (default: off)
  --seed N              fixes the random source; N a decimal integer from 0 to
                        4294967295 (default: a random seed)
  --data DIR            the writable folder: settings, photos, shared pictures
                        (default: $XDG_DATA_HOME/zarimo, else ~/.local/share/zarimo)
  --assets DIR          where pictures, sounds and particle files are read; it holds
                        manifest.txt (default: $ZARIMO_ASSET_DIR, else the folder next
                        to the program: ../share/zarimo when installed, the build's
                        assets/ when run from the build)
  --screenshot-after S  writes the frame drawn at S seconds of game time as a PNG
                        (default: no screenshot)
  --screenshot FILE     the screenshot's file; needs --screenshot-after (default:
                        zarimo.png in the current folder)
  --quit-after S        stops after S seconds of game time (default: runs until the
                        window is closed, or headless until the replay ends)
  --record FILE         writes the player's input as a replay script (default: none)
  --replay FILE         plays a replay script: one event a line, "F down ID X Y",
                        "F move ID X Y", "F up ID X Y", "F cancel ID X Y", "F back",
                        "F quit", "F shot NAME.png"; F is the frame (1/60 s) from
                        0 to 2160000 (ten hours); X and Y are design points of the
                        768 x 1024 screen, origin bottom left (default: none)
  --trace FILE          writes what the game does, one event a line (default: none)
  --shots DIR           the folder for the replay's "shot" lines (default: the
                        trace's folder, else the replay script's folder)
  --help, -h            shows this text
Times are seconds: digits with an optional decimal point, at most ten hours. The
screenshot must come before --quit-after; the record, trace, screenshot and replay
files must be different files.

Folders:
  data folder           settings.store (the game's settings, among them the music
                        and voice switches, replaced atomically), Image_Save.png,
                        shared/ (the share button's pictures), zarimo.lock (held
                        while a game runs: a second game on the folder is refused)
  asset folder          pictures, sounds, particle files and manifest.txt; one that
                        is missing, empty or without the manifest is named in one
                        warning and the game runs with placeholders and no sound
  pictures folder       gallery photos go to Zarimo in it, as "Zarimo photo N.png";
                        it is $XDG_PICTURES_DIR, else XDG_PICTURES_DIR in
                        user-dirs.dirs ($XDG_CONFIG_HOME, else ~/.config), else
                        ~/Pictures

Environment:
  ZARIMO_ASSET_DIR      the asset folder when --assets is not given
  XDG_DATA_HOME, HOME   locate the data folder
  XDG_PICTURES_DIR, XDG_CONFIG_HOME
                        locate the pictures folder
  ZARIMO_ANALYTICS_HOST, ZARIMO_ANALYTICS_TID
                        screen-view reports go there over https (plain http only
                        to localhost or 127.x.y.z) with a UA- id; unset, nothing
                        leaves the machine
  ZARIMO_SIMD           the renderer's path: scalar, sse2, avx2 or pixman
  SDL_VIDEODRIVER, SDL_AUDIODRIVER
                        SDL's drivers; without a display zarimo refuses to open an
                        invisible window: use --headless

Exit codes:
  0  the game ended normally
  1  something asked for could not be written during the run (a screenshot)
  2  a bad command line or replay file, a file that cannot be opened, no display,
     or the game already running on the data folder
)";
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
               arg == "--trace" || arg == "--screenshot" || arg == "--shots") {
      if (!value(&v)) return std::nullopt;
      if (!*v) {
        *error = arg + " needs a name, not an empty one";
        return std::nullopt;
      }
      std::string* target = arg == "--data"     ? &o.dataDir
                            : arg == "--assets" ? &o.assetDir
                            : arg == "--record" ? &o.recordFile
                            : arg == "--replay" ? &o.replayFile
                            : arg == "--trace"  ? &o.traceFile
                            : arg == "--shots"  ? &o.shotDir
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
