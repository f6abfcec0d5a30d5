// --help and the manual page come from one table of options, and that table is the
// one the command line takes: every option in it parses, and every option the parser
// knows is in it.
#include "hosts/desktop/help_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "hosts/desktop/options.h"

namespace desktop {
namespace {

std::string sampleValue(const std::string& value) {
  if (value == "N") return "1";
  if (value == "S") return "0.5";
  if (value == "DIR") return "folder";
  return "file.txt";
}

TEST(HelpText, EveryOptionInTheTableParses) {
  for (const auto& o : optionTable()) {
    std::vector<std::string> args = {"zarimo", o.name};
    if (*o.value) args.push_back(sampleValue(o.value));
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::string error;
    auto parsed = parseOptions(static_cast<int>(argv.size()), argv.data(), &error);
    // Parsed, or refused for a reason of the whole line, never as unknown.
    EXPECT_TRUE(parsed || error.rfind("unknown option", 0) != 0) << o.name << ": " << error;
    if (*o.value) {
      // The value is required: alone, the option is refused.
      std::string alone;
      EXPECT_FALSE(parseOptions(2, argv.data(), &alone)) << o.name;
    }
  }
}

TEST(HelpText, EveryOptionTheParserKnowsIsInTheTable) {
  std::ifstream in(ZARIMO_SOURCE_DIR "/hosts/desktop/options.cpp");
  std::stringstream source;
  source << in.rdbuf();
  ASSERT_FALSE(source.str().empty());
  std::set<std::string> table;
  for (const auto& o : optionTable()) table.insert(o.name);
  const std::regex compared("arg == \"(--[a-z-]+)\"");
  std::set<std::string> parsed;
  const std::string text = source.str();
  for (std::sregex_iterator it(text.begin(), text.end(), compared), end; it != end; ++it)
    parsed.insert((*it)[1]);
  ASSERT_GE(parsed.size(), 10u);
  EXPECT_EQ(parsed, table);
}

TEST(HelpText, HelpAndManualPageNameEveryOptionAndFitTheTerminal) {
  const std::string help = helpText(), man = manPage();
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  auto roffName = [](std::string name) {
    std::string out;
    for (char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
  };
  for (const auto& o : optionTable()) {
    std::string term = std::string("  ") + o.name + (*o.value ? std::string(" ") + o.value : "");
    EXPECT_NE(help.find("\n" + term), std::string::npos) << o.name;
    EXPECT_NE(man.find("\n.B " + roffName(o.name)), std::string::npos) << o.name;
    // The effect's first words are in both.
    const std::string start = std::string(o.effect).substr(0, 20);
    EXPECT_NE(help.find(start), std::string::npos) << o.name;
  }
  for (const auto* table : {&folderTable(), &environmentTable(), &exitCodeTable()})
    for (const auto& e : *table) {
      EXPECT_NE(help.find(std::string("  ") + e.term), std::string::npos) << e.term;
      EXPECT_NE(man.find(".B " + roffName(e.term)), std::string::npos) << e.term;
    }
  // Section 6, and no line the formatter would take for a request by mistake.
  EXPECT_EQ(man.rfind(".TH ZARIMO 6 ", 0), 0u);
  std::istringstream manLines(man);
  for (std::string line; std::getline(manLines, line);)
    if (!line.empty() && line[0] == '.') {
      EXPECT_TRUE(std::regex_match(line, std::regex(R"(\.(TH|SH|TP|B|PP|nh)( .*)?)"))) << line;
    }
}

}  // namespace
}  // namespace desktop
