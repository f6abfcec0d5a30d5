#include "hosts/desktop/help_text.h"

#include <sstream>

namespace desktop {
namespace {

constexpr const char* kSummary = "a makeover game for young children";
constexpr const char* kDescription =
    "A makeover game for young children: a spa, a hair salon, make-up, dress-up and a photo "
    "shoot. The left mouse button is the finger; Escape and Backspace are the back key (on "
    "the title screen the back key quits); closing the window quits.";
constexpr const char* kOptionNotes =
    "Times are seconds: digits with an optional decimal point, at most ten hours. The "
    "screenshot must come before --quit-after; the record, trace, frame-time, screenshot and "
    "replay files "
    "must be different files, and none may be a link, FIFO, device or folder.";

constexpr int kWidth = 80;
constexpr int kTermColumn = 24;

// Words of `text` filled into lines of at most `width` columns.
std::vector<std::string> fill(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// "  TERM    text..." with the text in a column of its own; a term too wide for its
// column stands on a line of its own.
void appendEntry(std::string& out, const std::string& term, const std::string& text) {
  std::string head = "  " + term;
  const auto lines = fill(text, kWidth - kTermColumn);
  if (static_cast<int>(head.size()) + 2 > kTermColumn) {
    out += head + "\n";
    head.clear();
  }
  for (const auto& line : lines) {
    head.resize(kTermColumn, ' ');
    out += head + line + "\n";
    head.clear();
  }
}

std::string optionTerm(const OptionHelp& o) {
  std::string term = o.name;
  if (term == "--help") term += ", -h";
  if (*o.value) term += std::string(" ") + o.value;
  return term;
}

std::string optionText(const OptionHelp& o) {
  std::string text = o.effect;
  if (o.fallback) text += std::string(" (default: ") + o.fallback + ")";
  return text;
}

// Text for roff: backslashes and hyphens escaped, so "--seed" stays two hyphens.
std::string roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // A line starting with a dot or a quote would be read as a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

void appendManEntries(std::string& out, const std::vector<HelpEntry>& entries) {
  for (const auto& e : entries) out += ".TP\n.B " + roff(e.term) + "\n" + roff(e.text) + "\n";
}

}  // namespace

const std::vector<OptionHelp>& optionTable() {
  static const std::vector<OptionHelp> table = {
      {"--headless", "",
       "no window and silent sound; runs without a display; frames are drawn only for "
       "screenshots; needs --replay, --demo, --quit-after or --screenshot-after (alone, the "
       "run ends with the screenshot)",
       "a window on the display, with sound"},
      {"--verbose", "", "every log line on standard error", "only warnings and errors"},
      {"--demo", "",
       "the game plays itself, from the title through all five activities to a saved photo, "
       "at real speed in the window (any touch or key hands it to the player) or as fast as "
       "it can headless; --seed varies its choices; --record records its touches",
       "off"},
      {"--seed", "N", "fixes the random source; N a decimal integer from 0 to 4294967295",
       "a random seed"},
      {"--data", "DIR",
       "the writable folder: settings, photos, the make-up's pictures, shared pictures; one "
       "game at a time runs on it",
       "$XDG_DATA_HOME/zarimo, else ~/.local/share/zarimo, else ./zarimo without HOME"},
      {"--assets", "DIR",
       "where pictures, sounds and particle files are read; it holds manifest.txt",
       "$ZARIMO_ASSET_DIR, else ../share/zarimo next to the program (run from the build: "
       "also the build's assets/)"},
      {"--screenshot-after", "S", "writes the frame drawn at S seconds of game time as a PNG",
       "no screenshot"},
      {"--screenshot", "FILE", "the screenshot's file; needs --screenshot-after",
       "zarimo.png in the current folder"},
      {"--quit-after", "S", "stops after S seconds of game time",
       "runs until the window is closed, or headless until the replay or the demo ends"},
      {"--record", "FILE", "writes the player's input (or the demo's) as a replay script", "none"},
      {"--replay", "FILE",
       "plays a replay script: one event a line, \"F down ID X Y\", \"F move ID X Y\", \"F up "
       "ID X Y\", \"F cancel ID X Y\", \"F back\", \"F quit\", \"F shot NAME.png\"; F is the "
       "frame (1/60 s) from 0 to 2160000 (ten hours); X and Y are design points of the 768 x "
       "1024 screen, origin bottom left",
       "none"},
      {"--trace", "FILE", "writes what the game does, one event a line", "none"},
      {"--shots", "DIR", "the folder for the replay's \"shot\" lines",
       "the trace's folder, else the replay script's folder"},
      {"--frame-times", "FILE",
       "writes one line per frame, \"frame scene milliseconds\": the engine thread's CPU time "
       "for the frame's logic and drawing; with --headless every frame is then drawn",
       "none"},
      {"--help", "", "shows this text", nullptr},
  };
  return table;
}

const std::vector<HelpEntry>& folderTable() {
  static const std::vector<HelpEntry> table = {
      {"data folder",
       "settings.store (the game's settings, among them the music and voice switches, "
       "replaced atomically), Image_Save.png (the last photo), the make-up's pictures "
       "imageMackUpLipstic.png, imageBlushSet1.png and imageMackUpEyeShadow.png (what the "
       "dress-up and the photo show), shared/ (the share button's pictures), zarimo.lock "
       "(held while a game runs: a second game on the folder is refused)"},
      {"asset folder",
       "pictures, sounds, particle files and manifest.txt; one that is missing, empty or "
       "without the manifest is named in one warning and the game runs with placeholders and "
       "no sound"},
      {"pictures folder",
       "gallery photos go to Zarimo in it, as \"Zarimo photo N.png\"; it is "
       "$XDG_PICTURES_DIR, else XDG_PICTURES_DIR in user-dirs.dirs ($XDG_CONFIG_HOME, else "
       "~/.config), else ~/Pictures"},
  };
  return table;
}

const std::vector<HelpEntry>& environmentTable() {
  static const std::vector<HelpEntry> table = {
      {"ZARIMO_ASSET_DIR", "the asset folder when --assets is not given"},
      {"XDG_DATA_HOME, HOME", "locate the data folder"},
      {"XDG_PICTURES_DIR, XDG_CONFIG_HOME", "locate the pictures folder"},
      {"ZARIMO_ANALYTICS_HOST, ZARIMO_ANALYTICS_TID",
       "screen-view reports go there over https (plain http only to localhost or 127.x.y.z) "
       "with a UA- id; unset, nothing leaves the machine"},
      {"ZARIMO_SIMD", "the renderer's path: scalar, sse2, avx2 or pixman"},
      {"SDL_VIDEODRIVER, SDL_AUDIODRIVER",
       "SDL's drivers; without a display zarimo refuses to open an invisible window: use "
       "--headless"},
  };
  return table;
}

const std::vector<HelpEntry>& exitCodeTable() {
  static const std::vector<HelpEntry> table = {
      {"0", "the game ended normally"},
      {"1", "something asked for could not be written during the run (a screenshot)"},
      {"2",
       "a bad command line or replay file, a file that cannot be opened, no display, or the "
       "game already running on the data folder"},
  };
  return table;
}

std::string helpText() {
  std::string out = "usage: zarimo [OPTION]...\n";
  for (const auto& line : fill(kDescription, kWidth)) out += line + "\n";
  out += "\nOptions:\n";
  for (const auto& o : optionTable()) appendEntry(out, optionTerm(o), optionText(o));
  for (const auto& line : fill(kOptionNotes, kWidth)) out += line + "\n";
  const std::pair<const char*, const std::vector<HelpEntry>*> sections[] = {
      {"Folders", &folderTable()},
      {"Environment", &environmentTable()},
      {"Exit codes", &exitCodeTable()},
  };
  for (const auto& [title, entries] : sections) {
    out += std::string("\n") + title + ":\n";
    for (const auto& e : *entries) appendEntry(out, e.term, e.text);
  }
  return out;
}

std::string manPage() {
  std::string out =
      ".TH ZARIMO 6 \"\" \"Zarimo\" \"Games\"\n"
      // File names are not to be hyphenated.
      ".nh\n"
      ".SH NAME\n"
      "zarimo \\- " +
      roff(kSummary) +
      "\n"
      ".SH SYNOPSIS\n"
      ".B zarimo\n"
      "[\\fIOPTION\\fR]...\n"
      ".SH DESCRIPTION\n" +
      roff(kDescription) + "\n.SH OPTIONS\n";
  for (const auto& o : optionTable()) {
    out += ".TP\n.B " + roff(o.name == std::string("--help") ? "--help, -h" : o.name);
    if (*o.value) out += std::string(" \\fI") + o.value + "\\fR";
    out += "\n" + roff(optionText(o)) + "\n";
  }
  out += ".PP\n" + roff(kOptionNotes) + "\n.SH FILES\n";
  appendManEntries(out, folderTable());
  out += ".SH ENVIRONMENT\n";
  appendManEntries(out, environmentTable());
  out += ".SH EXIT STATUS\n";
  appendManEntries(out, exitCodeTable());
  return out;
}

}  // namespace desktop
