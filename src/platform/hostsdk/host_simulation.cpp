/*
 * Turns the JSON file that scripts the simulated platform into a HostSimulation. ReadSimulation
 * checks and parses the whole file, then copies each known member over the struct's default, so
 * whatever the file omits keeps its default. Bad files and wrong types end in a HostSdkError that
 * starts with the path from SimulationFile.
 */
#include "platform/hostsdk/host_simulation.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/paths.h"
#include "platform/core/settings.h"
#include "platform/hostsdk/host_sdk.h"

namespace rb::hostsdk {
namespace {

using nlohmann::json;

// Reads section.member into `out` when present; a wrong type names the member.
template <class T>
void Read(const json& doc, const char* section, const char* member, T& out) {
  auto s = doc.find(section);
  if (s == doc.end()) return;
  if (!s->is_object()) throw HostSdkError(SimulationFile() + ": \"" + section + "\" expects an object");
  auto m = s->find(member);
  // `out` is left as it was: {"login": {"seconds": 1}} sets loginSeconds to 1 and keeps the
  // default login code.
  if (m == s->end()) return;
  try {
    out = m->get<T>();
  } catch (const json::exception&) {
    throw HostSdkError(SimulationFile() + ": " + section + "." + member + " has the wrong type: " + m->dump());
  }
}

}  // namespace

const settings::Name kSimulationFileSetting{"hostsdk.file"};

std::string SimulationFile() {
  return settings::Get(kSimulationFileSetting, paths::ContentRoot() + "/Resources/NxConfig/host_platform.json");
}

HostSimulation ReadSimulation() {
  const std::string path = SimulationFile();
  std::error_code ec;
  // With `ec` passed, a path that cannot be examined counts as not found and does not throw a
  // filesystem error.
  if (!std::filesystem::is_regular_file(path, ec)) throw HostSdkError(path + ": file not found");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  json doc;
  try {
    doc = json::parse(text.str());
  } catch (const json::exception& e) {
    throw HostSdkError(path + ": " + e.what());
  }
  // An array such as [1] is valid JSON, and find() on it gives end(), so without this test it
  // would pass as a file with every member omitted.
  if (!doc.is_object()) throw HostSdkError(path + ": expects a JSON object");
  HostSimulation s;
  Read(doc, "init", "seconds", s.initSeconds);
  Read(doc, "init", "error", s.initError);
  Read(doc, "login", "seconds", s.loginSeconds);
  Read(doc, "login", "code", s.loginCode);
  Read(doc, "login", "error", s.loginError);
  if (auto info = doc.find("systemInfo"); info != doc.end()) {
    if (!info->is_object()) throw HostSdkError(path + ": \"systemInfo\" expects an object");
    s.systemInfo = *info;
  }
  Read(doc, "rewardedVideo", "loadSeconds", s.videoLoadSeconds);
  Read(doc, "rewardedVideo", "loadError", s.videoLoadError);
  Read(doc, "rewardedVideo", "showError", s.videoShowError);
  Read(doc, "rewardedVideo", "watchSeconds", s.videoWatchSeconds);
  Read(doc, "rewardedVideo", "watchedToEnd", s.videoWatchedToEnd);
  return s;
}

}  // namespace rb::hostsdk
