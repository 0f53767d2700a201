// What the pickups of a mode do with the mode's managers: play the pickup sound, show
// the floating tip and change the save record.
#pragma once

#include "base/my_gamemanager.h"
#include "gameplay/level_root/mode_services.h"
#include "services/mode/mode_traits.h"
#include "services/save/game_local_mgr.h"
#include "services/screen_kit/ui_tips_ctrl.h"

// The tips sub-view's kinds that pickups show.
enum class PickupTip { getKey = 0, getCoin = 1, getHp = 2 };

template <class M>
struct PickupServices {
  static auto& Record() { return M::SaveManager::Instance().saveData(); }
  static void Save() { M::SaveManager::Instance().SaveToLocal(); }
  static void PlaySound(const char* name) { ModeServices<M>::PlaySound(name); }

  // Shows "UI_Tips" as a sub-view with the tip. Skipped while the screens are handed
  // to an override: the level check plays without a canvas.
  static void ShowTip(PickupTip tip) {
    if (ModeServices<M>::screenOverride) return;
    using Tips = UI_Tips_CtrlT<M>;
    if (auto* tips = dynamic_cast<Tips*>(M::ScreenManager::Instance()->ShowSubView("UI_Tips"))) {
      tips->curType = static_cast<typename Tips::TipsEnum>(tip);
    }
  }

  // The mode being played is M (the two enums share their numbers; mode_entry.cpp
  // checks it).
  static bool IsPlayed() { return MyGamemanager::curGameMode == static_cast<CurGameMode>(M::kMode); }
};
