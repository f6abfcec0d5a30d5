#pragma once
// The engine's log: printf-style, one line per call, to standard error and to every
// listener (tests and the desktop trace capture lines through a listener). Each line has
// a level: plain lines are the game's and the engine's notes (debug counters, touch
// points, the analytics request's lines); warnings report a fallback (a missing
// picture, no sound device); errors report something asked for that did not happen (a
// file not saved). Listeners get every line's text as it was logged, whatever its
// level; standard error shows lines from a chosen level up, warnings and errors marked.
// Safe from any thread.
#include <functional>
#include <string>

namespace zr {

enum class LogLevel { Note, Warning, Error };

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line, LogLevel level = LogLevel::Note);

using LogListener = std::function<void(const std::string& line)>;
// Returns a handle for removeLogListener. Listeners run on the logging thread.
int addLogListener(LogListener listener);
void removeLogListener(int handle);
// Standard error echo is on by default; quiet test runs may turn it off.
void setLogToStderr(bool on);
// The lowest level standard error shows (default: every line). Warnings and errors
// are shown as "warning: TEXT" and "error: TEXT".
void setStderrLevel(LogLevel lowest);

}  // namespace zr
