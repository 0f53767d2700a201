// What gameplay asks of the mode's managers, in one place: templates from the built-in
// resources and from the pages, sky materials, sound effects and screens.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/content_error.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"
#include "services/mode/mode_traits.h"
#include "services/resources/ab_page_mgr.h"
#include "services/resources/res_mgr.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"
#include "base/debugger.h"

template <class M>
struct ModeServices {
  // A built-in template through the mode's resource loader; nullptr when missing.
  static const rb::GameObject* CachedTemplate(const std::string& path) {
    return M::ResourceManager::Instance()->template GetAssetCache<rb::GameObject>(path);
  }
  // A new instance of a template: nullptr when the template is missing.
  static rb::GameObject* InstantiateCached(const std::string& path, rb::Transform* parent = nullptr) {
    const rb::GameObject* original = CachedTemplate(path);
    return original ? rb::Instantiate(original, parent) : nullptr;
  }
  // A new instance of a page's template; nullptr (the reason logged) when the page or
  // the template is missing.
  static rb::GameObject* LoadPageObject(const std::string& page, const std::string& name) {
    try {
      return M::PageManager::Instance()->template LoadABPageRes<rb::GameObject>(page, name);
    } catch (const rb::ContentError& e) {
      Debugger::LogError(e.what());
      return nullptr;
    }
  }
  // A page's material; throws ContentError when the page cannot be read.
  static std::shared_ptr<const rb::Material> LoadPageMaterial(const std::string& page, const std::string& name) {
    return M::PageManager::Instance()->template LoadABPageRes<rb::Material>(page, name);
  }

  // Sound effects: the channel used, which later calls take.
  static int PlaySound(const std::string& name, bool loop = false) {
    return M::SoundManager::Instance()->play_sound(name, loop);
  }
  static void StopSound(int channel) { M::SoundManager::Instance()->stop_sound(channel); }
  static void ChangeSoundVolume(int channel, float volume) {
    M::SoundManager::Instance()->change_soundvolume(channel, volume);
  }
  static void StopAllSounds() { M::SoundManager::Instance()->stop_all_sounds(); }

  // Opens a screen through the screen manager, or hands the request to
  // `screenOverride` (the level check plays without screens).
  static void ShowScreen(const std::string& name) {
    if (screenOverride) {
      screenOverride(name);
    } else {
      M::ScreenManager::Instance()->ShowUIView(name);
    }
  }
  static inline std::function<void(const std::string&)> screenOverride;
};
