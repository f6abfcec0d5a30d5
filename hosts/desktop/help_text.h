#pragma once
// The app's documentation as data: one table of options (name, value, effect,
// default) and the tables of folders, environment variables and exit codes. Both
// `zarimo --help` and the manual page zarimo.6 are made from these tables, so the two
// never disagree.
#include <string>
#include <vector>

namespace desktop {

struct OptionHelp {
  const char* name;      // "--seed"
  const char* value;     // "N"; empty for a switch
  const char* effect;    // what it does
  const char* fallback;  // what happens without it; null for --help
};

struct HelpEntry {
  const char* term;  // "data folder", "ZARIMO_ASSET_DIR", "2"
  const char* text;
};

// Every option the command line takes, in the order --help lists them.
const std::vector<OptionHelp>& optionTable();
// The folders the app reads and writes, the environment it reads, its exit codes.
const std::vector<HelpEntry>& folderTable();
const std::vector<HelpEntry>& environmentTable();
const std::vector<HelpEntry>& exitCodeTable();

// The text of `zarimo --help`: lines of at most 80 columns.
std::string helpText();
// The manual page zarimo.6 (roff, man macros) for section 6, games.
std::string manPage();

}  // namespace desktop
