// DidUdiv's answer to a death ("ballDie": the kill plane, or the lose screen's revive):
// with no spare ball left the run ends on the lose screen; otherwise one is spent and
// saved, and ball and camera go back to the spawn pose (the last respawn pickup taken,
// else the level start). A mode that animates the death first writes its own Run.
#pragma once

#include <any>

#include "gameplay/level_root/mode_services.h"
#include "services/event/event_mgr.h"

struct RespawnOrLose {
  template <class Root>
  static void Run(Root& root, const std::any& /*payload*/) {
    using M = typename Root::Mode;
    auto& saves = M::SaveManager::Instance();
    auto& common = M::CommonState::Instance();
    if (saves.saveData().BallNum <= 0) {
      common.isGame = false;
      root.resetCameraPos();
      ModeServices<M>::ShowScreen("UI_GameLose");
      return;
    }
    saves.saveData().BallNum -= 1;
    saves.SaveToLocal();
    EventMgr::Instance()->Emit(M::EventNames::updateResetBall);
    root.resetBallPos();
    root.resetCameraPos();
    common.isGame = true;
  }
};
