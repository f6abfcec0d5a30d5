#pragma once
// The engine's log: printf-style, one line per call, to standard error and to every
// listener (tests capture lines through a listener). Safe from any thread.
#include <functional>
#include <string>

namespace zr {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

using LogListener = std::function<void(const std::string& line)>;
// Returns a handle for removeLogListener. Listeners run on the logging thread.
int addLogListener(LogListener listener);
void removeLogListener(int handle);
// Standard error echo is on by default; quiet test runs may turn it off.
void setLogToStderr(bool on);

}  // namespace zr
