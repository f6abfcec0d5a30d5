#include "shell/analytics_settings.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {

std::optional<AnalyticsSettings>& current() {
  static std::optional<AnalyticsSettings> settings;
  return settings;
}

std::string envOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

bool allDigits(const std::string& s, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}

}  // namespace

const AnalyticsSettings& analyticsSettings() {
  auto& s = current();
  if (!s)
    s = AnalyticsSettings{envOrEmpty("ZARIMO_ANALYTICS_HOST"), envOrEmpty("ZARIMO_ANALYTICS_TID")};
  return *s;
}

void setAnalyticsSettings(const AnalyticsSettings& settings) {
  current() = settings;
}

// For "UA-12-3" the second dash is at index 5, so the digit ranges are [3, 5) and [6, 7). "UA--3"
// fails because its first range is empty.
bool isValidTrackingId(const std::string& id) {
  if (id.rfind("UA-", 0) != 0) return false;
  const size_t dash = id.find('-', 3);
  if (dash == std::string::npos) return false;
  return allDigits(id, 3, dash) && allDigits(id, dash + 1, id.size());
}

bool isValidAnalyticsHost(const std::string& host) {
  if (host.empty()) return false;
  for (unsigned char c : host)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != ':') return false;
  return true;
}

bool isLoopbackAnalyticsHost(const std::string& host) {
  const size_t colon = host.find(':');
  const std::string name = host.substr(0, colon);
  if (colon != std::string::npos && !allDigits(host, colon + 1, host.size())) return false;
  if (name == "localhost") return true;
  // Four decimal parts of at most three digits, each at most 255, the first 127.
  int parts = 0;
  size_t from = 0;
  while (from <= name.size()) {
    size_t dot = name.find('.', from);
    if (dot == std::string::npos) dot = name.size();
    if (dot - from > 3 || !allDigits(name, from, dot)) return false;
    const int value = std::stoi(name.substr(from, dot - from));
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    from = dot + 1;
  }
  return parts == 4;
}
