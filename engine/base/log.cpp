/*
 * Formats log lines and hands them to standard error and the registered listeners. The
 * printf-style calls all go through logFormatted() to logLine(), which does the delivery.
 * Listeners, handles and the standard error settings sit in one shared state, read and changed
 * under its mutex.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace zr {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, LogListener> listeners;
  int nextHandle = 1;
  bool toStderr = true;
  LogLevel stderrLevel = LogLevel::Note;
};

const char* prefixOf(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Built on first use, so logging works even while other static objects are being constructed.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void logLine(const std::string& line, LogLevel level) {
  auto& s = state();
  std::vector<LogListener> copy;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.toStderr && level >= s.stderrLevel)
      std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
    // The copy follows handle order, so listeners run in the order they were added. One removed by
    // another thread after this point still gets this line.
    for (auto& [h, l] : s.listeners) copy.push_back(l);
  }
  // Listeners run outside the lock so that one may log or remove itself.
  for (auto& l : copy) l(line);
}

namespace {

void logFormatted(LogLevel level, const char* fmt, va_list args) {
  char stackBuf[512];
  va_list copy;
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(copy, args);
  int n = std::vsnprintf(stackBuf, sizeof stackBuf, fmt, args);
  std::string line;
  if (n < 0) {
    line = fmt;
  } else if (static_cast<size_t>(n) < sizeof stackBuf) {
    // n leaves out the terminating zero: 511 characters still fit the buffer, 512 take the branch
    // below.
    line.assign(stackBuf, static_cast<size_t>(n));
  } else {
    // The extra byte is for the terminating zero and is trimmed off afterwards.
    line.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(line.data(), line.size(), fmt, copy);
    line.resize(static_cast<size_t>(n));
  }
  va_end(copy);
  logLine(line, level);
}

}  // namespace

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  logFormatted(LogLevel::Note, fmt, args);
  va_end(args);
}

void logWarning(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  logFormatted(LogLevel::Warning, fmt, args);
  va_end(args);
}

void logError(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  logFormatted(LogLevel::Error, fmt, args);
  va_end(args);
}

int addLogListener(LogListener listener) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  int h = s.nextHandle++;
  s.listeners[h] = std::move(listener);
  return h;
}

// An unknown handle is ignored.
void removeLogListener(int handle) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.listeners.erase(handle);
}

void setLogToStderr(bool on) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.toStderr = on;
}

void setStderrLevel(LogLevel lowest) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.stderrLevel = lowest;
}

}  // namespace zr
