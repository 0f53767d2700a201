/*
 * Reads a bundled JSON object and copies its texts into the platform settings. A missing file or a
 * wrong top level is logged and leaves the settings as they were, while a wrong entry costs only
 * itself.
 */
#include "sdk/core/nx_settings_file.h"

#include <nlohmann/json.hpp>

#include "platform/content/resources.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"

void NxLoadSettingsFile() {
  constexpr const char* kLabel = "Resources/NxConfig/settings.json";
  auto text = rb::resources::LoadText("NxConfig/settings");
  if (!text) {
    rb::log::Error(std::string(kLabel) + ": file not found");
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    rb::log::Error(std::string(kLabel) + ": expects a JSON object of texts");
    return;
  }
  for (auto& [name, value] : doc.items()) {
    if (!value.is_string()) {
      rb::log::Error(std::string(kLabel) + ": \"" + name + "\" expects a text");
      continue;
    }
    // A setting that already exists wins over the file.
    if (!rb::settings::Find(name)) rb::settings::Set(name, value.get<std::string>());
  }
}
