// What a mode's launch builds: its managers in creation order, its four procedures,
// the loading screen its preload waits for. One
// specialisation per mode; the mode traits carry the rest (save manager, screens,
// sound names, config rows, the level root and its resource).
#pragma once

#include "frame/launch/add_manager.h"
#include "services/mode/mode_traits.h"

class EventMgr;
class Procedure_Launch;
class Procedure_PreLoad;
class Procedure_Meun;
class Procedure_MainGame;
class UI_Loading_Ctrl;

template <class M>
struct LaunchTraits;

template <>
struct LaunchTraits<DidUdivMode> {
  using Managers = ManagerList<ResMgr, SoundMgr, EventMgr, UIMgr, LocalizationMgr, ABPageMgr>;
  using Launch = Procedure_Launch;
  using PreLoad = Procedure_PreLoad;
  using Menu = Procedure_Meun;
  using MainGame = Procedure_MainGame;
  using LoadingScreen = UI_Loading_Ctrl;
};
