#pragma once
// Starting the speech synthesiser and the mp3 encoder: argv as given, no shell, so file
// names and spoken lines with blanks and apostrophes pass through untouched.
#include <string>
#include <vector>

namespace zrgen {

// Runs argv[0] (looked up on PATH) and waits for it. True when it exited with status 0;
// otherwise *error says why.
bool runProgram(const std::vector<std::string>& argv, std::string* error);

}  // namespace zrgen
