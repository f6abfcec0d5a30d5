#pragma once
// Which log lines mark a fault of the build or of the game's data: the scene smoke test
// and the soak fail on them.
#include <string>

bool isErrorLine(const std::string& line);
