// Where a mode's level layouts come from: DidUdiv asks the page "level" (which serves
// them from the built-in level folder), Tessel instantiates the built-in template
// "Tessel/Level_Tessel/Level" + n itself. `Traits` is the mode's LevelRootTraits.
#pragma once

#include <string>

#include "gameplay/level_root/mode_services.h"

struct LevelsFromPage {
  template <class M, class Traits>
  static rb::GameObject* Load(const std::string& name) {
    return ModeServices<M>::LoadPageObject(Traits::kLevelPage, name);
  }
};

struct LevelsFromResources {
  template <class M, class Traits>
  static rb::GameObject* Load(const std::string& name) {
    return ModeServices<M>::InstantiateCached(Traits::kLevelFolder + name);
  }
};
