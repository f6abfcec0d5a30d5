#pragma once
// Where screen-view reports go. Both values are settings of the build or the host:
// analytics stays off (no request leaves the machine) until a host name and a valid
// tracking ID are configured. By default they are read once from the environment
// variables ZARIMO_ANALYTICS_HOST ("host" or "host:port") and ZARIMO_ANALYTICS_TID.
#include <string>

struct AnalyticsSettings {
  std::string host;        // empty: analytics off
  std::string trackingId;  // "UA-<digits>-<digits>"
};

// The settings in force (first use reads the environment).
const AnalyticsSettings& analyticsSettings();
// Replaces the settings (hosts and tests).
void setAnalyticsSettings(const AnalyticsSettings& settings);

// "UA-" followed by digits, "-", digits.
bool isValidTrackingId(const std::string& id);
// A host name or address with an optional port: letters, digits, '.', '-', ':'.
bool isValidAnalyticsHost(const std::string& host);
// "localhost" or an address 127.x.y.z, with an optional port: a report to it never
// leaves the machine, so it may go over plain http (the tests' own server).
bool isLoopbackAnalyticsHost(const std::string& host);
