// What the desktop stand-in of the host platform plays back: read from the JSON file
// named by the setting "hostsdk.file" (default <content>/Resources/NxConfig/
// host_platform.json). Every member is optional:
//   {"init": {"seconds": 0.1, "error": ""},
//    "login": {"seconds": 0.2, "code": "desktop-login-code", "error": ""},
//    "systemInfo": {"brand": "desktop", ...},
//    "rewardedVideo": {"loadSeconds": 0.3, "loadError": "", "showError": "",
//                      "watchSeconds": 1.0, "watchedToEnd": true}}
// A non-empty error text makes that step fail with the text; seconds are unscaled time.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rb::hostsdk {

struct HostSimulation {
  float initSeconds = 0.1f;
  std::string initError;
  float loginSeconds = 0.2f;
  std::string loginCode = "desktop-login-code";
  std::string loginError;
  nlohmann::json systemInfo = nlohmann::json::object();
  float videoLoadSeconds = 0.3f;
  std::string videoLoadError;
  std::string videoShowError;
  float videoWatchSeconds = 1.0f;
  bool videoWatchedToEnd = true;
};

std::string SimulationFile();
// Throws HostSdkError naming the file and the member when it cannot be read or a member
// has the wrong type.
HostSimulation ReadSimulation();

}  // namespace rb::hostsdk
