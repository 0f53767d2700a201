// What a mode's launch builds: its managers in creation order, its four procedures,
// the loading screen its preload waits for, and a step of its own before anything else
// (BeforeLaunch). One specialisation per mode; the mode traits carry the rest (save
// manager, screens, sound names, config rows, the level root and its resource).
#pragma once

#include "frame/launch/add_manager.h"
#include "services/mode/mode_traits.h"

class EventMgr;
class Procedure_Launch;
class Procedure_PreLoad;
class Procedure_Meun;
class Procedure_MainGame;
class Procedure_Launch_Water;
class Procedure_PreLoad_Water;
class Procedure_Meun_Water;
class Procedure_MainGame_Water;
class Procedure_Launch_Tessel;
class Procedure_PreLoad_Tessel;
class Procedure_Meun_Tessel;
class Procedure_MainGame_Tessel;
class UI_Loading_Ctrl;
class UI_Loading_Ctrl_Tessel;
class UI_Loading_Ctrl_Water;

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
  static void BeforeLaunch() {}
};

// VozedOvud says in the log when a first run (or a lost ownership string) makes the
// record's ownership strings again (kLockStringsResetLog).
template <>
struct LaunchTraits<VozedOvudMode> {
  using Managers = ManagerList<ABPageMgr_Water, ResMgr_Water, SoundMgr_Water, EventMgr, UIMgr_Water,
                               LocalizationMgr_Water>;
  using Launch = Procedure_Launch_Water;
  using PreLoad = Procedure_PreLoad_Water;
  using Menu = Procedure_Meun_Water;
  using MainGame = Procedure_MainGame_Water;
  using LoadingScreen = UI_Loading_Ctrl_Water;
  static constexpr const char* kLockStringsResetLog = "还没本地数据---，重置下本地数据";
  static void BeforeLaunch() {}
};

template <>
struct LaunchTraits<TesselMode> {
  using Managers = ManagerList<ResMgr_Tessel, SoundMgr_Tessel, EventMgr, UIMgr_Tessel, LocalizationMgr_Tessel,
                               ABPageMgr_Tessel>;
  using Launch = Procedure_Launch_Tessel;
  using PreLoad = Procedure_PreLoad_Tessel;
  using Menu = Procedure_Meun_Tessel;
  using MainGame = Procedure_MainGame_Tessel;
  using LoadingScreen = UI_Loading_Ctrl_Tessel;
  // The test switch starts Tessel from an empty store.
  static void BeforeLaunch();
};
