// Screen layouts and sprites of a mode, read the way the mode's resource loader reads
// built-in resources: its prefix ("VozedOvud/", "Tessel/") in front of the path, and
// VozedOvud's "path2: " line. The two loaders below stand in for the mode's
// ResMgr*.GetAssetCache; they are the one place to switch over to it.
#pragma once

#include <string>
#include <string_view>

#include "platform/content/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_file.h"
#include "services/mode/mode_traits.h"
#include "base/debugger.h"

template <class M>
std::string ModeResourcePath(std::string_view path) {
  std::string full = std::string(M::kResourcePrefix) + std::string(path);
  if constexpr (M::kLogsResourcePath) Debugger::Log("path2: " + full);
  return full;
}

// The layout template, or nullptr (and a logged error) when there is none.
template <class M>
const rb::GameObject* LoadScreenLayout(std::string_view path) {
  return rb::LoadTemplate(ModeResourcePath<M>(path));
}

// The sprite's resource path as an image takes it, or "" (no sprite) when no such
// image file exists.
template <class M>
std::string LoadScreenSprite(std::string_view path) {
  std::string full = ModeResourcePath<M>(path);
  return rb::resources::FindFile(full, {".png"}) ? full : std::string();
}
