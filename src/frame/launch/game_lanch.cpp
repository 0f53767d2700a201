/*
 * Builds a mode's running game in one Awake, then ticks it once per frame. LaunchTraits of the
 * mode supplies the managers and the four procedures, so the modes share these steps. Their order
 * matters: store, save record, managers, screens, then the procedure machine, whose launch
 * procedure uses the localization and save managers on entry.
 */
#include "frame/launch/game_lanch.h"

#include <memory>
#include <vector>

#include "frame/fsm/fsm_manager.h"
#include "frame/fsm/procedure_manager.h"
#include "frame/launch/clear_game_data.h"
#include "frame/launch/launch_traits.h"
#include "frame/launch/procedure_launch.h"
#include "frame/launch/procedure_main_game.h"
#include "frame/launch/procedure_meun.h"
#include "frame/launch/procedure_pre_load.h"
#include "frame/launch/procedure_pre_load_tessel.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/registry.h"
#include "services/event/event_mgr.h"
#include "services/localization/localization_mgr.h"
#include "services/resources/ab_page_mgr.h"
#include "services/resources/res_mgr.h"
#include "services/save/game_local_mgr.h"
#include "services/screens/ui_mgr.h"
#include "services/sound/sound_mgr.h"

void LaunchTraits<TesselMode>::BeforeLaunch() { ClearGameDataIfTestAsks(); }

template <class M, class Self>
void GameLanchOf<M, Self>::Awake() {
  using Traits = LaunchTraits<M>;
  // A rejected duplicate goes on all the same: its object is destroyed at frame end.
  SingletonAutoMono<Self>::Awake();
  // Has to come before GetFromLocal: clearing the store later would leave the old record already
  // loaded in memory.
  Traits::BeforeLaunch();
  rb::Input::setMultiTouchEnabled(false);
  rb::Time::setTargetFrameRate(60);
  // The sound manager reads the record's switches when it is created.
  M::SaveManager::Instance().GetFromLocal();
  Traits::Managers::AddTo(*this);
  M::ScreenManager::Instance()->init();

  auto fsmManager = std::make_shared<FsmManager>();
  const std::vector<std::shared_ptr<ProcedureBase>> procedures = {
      std::make_shared<typename Traits::Launch>(), std::make_shared<typename Traits::PreLoad>(),
      std::make_shared<typename Traits::Menu>(), std::make_shared<typename Traits::MainGame>()};
  ProcedureManager& procedureManager = ProcedureManager::Instance();
  procedureManager.Initialize(fsmManager, procedures);
  procedureManager.StartProcedure<typename Traits::Launch>();
}

template <class M, class Self>
void GameLanchOf<M, Self>::Update() {
  // Both times are a constant 1.0, so procedures count frames, not seconds: 90 frames add up to 90
  // at whatever frame rate.
  ProcedureManager::Instance().OnUpdate(1.0f, 1.0f);
}

// The header declares these extern and the bodies live here, so a further mode needs its own line
// or it will not link.
template class GameLanchOf<DidUdivMode, GameLanch>;
template class GameLanchOf<TesselMode, GameLanch_Tessel>;
template class GameLanchOf<VozedOvudMode, GameLanch_VozedOvud>;

RB_REGISTER_COMPONENT(GameLanch);
RB_REGISTER_COMPONENT(GameLanch_Tessel);
RB_REGISTER_COMPONENT(GameLanch_VozedOvud);
