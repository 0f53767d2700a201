// The three game modes share every manager, screen controller and track object; what
// differs is collected here, one traits type per mode. Code written once takes a mode
// traits type as template argument (`UIMgrT<VozedOvudMode>`), and each class name of
// the game gets its own type on top (`class UIMgr_Water : public UIMgrT<VozedOvudMode>`).
// Behaviour that really differs lives in small named steps, chosen with `if constexpr
// (M::kMode == GameMode::Tessel)` or a member of the traits.
//
// A new mode adds, besides its traits type here: its tables (services/config/
// config_modes.h) and save record (services/save/save_traits.h), LaunchTraits<M>
// (frame/launch/launch_traits.h), its ModeEntry (frame/launcher/mode_entry.h),
// LevelRootTraits<M> (gameplay/level_root/game_root_ctrl.h), BallTraits<M>
// (gameplay/ball/ball_controller.h), ChaseTraits<M> (gameplay/camera/chase_step.h),
// and for each class template it uses an explicit instantiation in the template's
// .cpp with its named, registered type.
#pragma once

#include <string_view>

#include "services/config/config_modes.h"
#include "services/event/event_names.h"
#include "services/sound/sound_name.h"

struct LanguageConfig;
struct LanguageConfig_Water;
struct LanguageConfig_Tessel;
class LocalizationMgr;
class LocalizationMgr_Water;
class LocalizationMgr_Tessel;
// Resources, asset-bundle pages, sound (services/resources, services/sound).
class ResMgr;
class ResMgr_Water;
class ResMgr_Tessel;
class ABPageMgr;
class ABPageMgr_Water;
class ABPageMgr_Tessel;
template <class SaveTraits> class GameLocalMgrOf;
struct DidUdivSave;
struct VozedOvudSave;
struct TesselSave;
// Gameplay: shared game state, sound and screen managers (event and sound names are
// plain constants, included above).
class Common;
class Common_Water;
class Common_Tessel;
class SoundMgr;
class SoundMgr_Water;
class SoundMgr_Tessel;
class UIMgr;
class UIMgr_Water;
class UIMgr_Tessel;

// Screens: the ball table's record and the level root (gameplay/level_root).
struct balls;
struct balls_Water;
struct balls_Tessel;
struct skys;
struct skys_Water;
struct skys_Tessel;
// The lucky wheel's sectors (screens/turntable).
struct Turntable;
struct Turntable_Water;
struct Turntable_Tessel;
class GameRootCtrl;
class GameRootCtrl_Water;
class GameRootCtrl_Tessel;

enum class GameMode { DidUdiv, VozedOvud, Tessel };

struct DidUdivMode {
  static constexpr GameMode kMode = GameMode::DidUdiv;
  static constexpr std::string_view kName = "DidUdiv";
  // Suffix of the mode's class names ("GameRootCtrl" + suffix).
  static constexpr std::string_view kClassSuffix = "";
  // Suffix of screen controller classes ("UI_Main" + suffix).
  static constexpr std::string_view kCtrlSuffix = "_Ctrl";
  // What the mode's resource loader puts in front of every path.
  static constexpr std::string_view kResourcePrefix = "";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  static constexpr std::string_view kSaveKey = "_SaveKey";
  static constexpr std::string_view kScene = "sceneMain_Sky";
  using Tables = DidUdivTables;
  // Gameplay: shared game state, event and sound names, sound and screen managers.
  using CommonState = Common;
  using EventNames = EventName;
  using SoundNames = SoundName;
  using SoundManager = SoundMgr;
  using ScreenManager = UIMgr;
  // Record type of the mode's language table and the manager that reads it.
  using LanguageTable = LanguageConfig;
  using LocalizationManager = LocalizationMgr;
  // Resources, pages, sound, pools.
  using ResourceManager = ResMgr;
  using PageManager = ABPageMgr;
  using SaveManager = GameLocalMgrOf<DidUdivSave>;
  // The resource loader logs every path it loads ("path2: ...").
  static constexpr bool kLogsResourcePath = false;
  // Built-in folder serving the level layouts asked of page "level"; empty: none.
  static constexpr std::string_view kLevelPageFolder = "Prefabs/Level/";
  // The page manager logs main bundle, dependency and page loads.
  static constexpr bool kLogsPageLoads = true;
  // Start-up fetches every page with web requests, counting them (judgePlatform, init).
  static constexpr bool kPreloadsPages = false;
  // Folder of the pages on the resource server, after the server's address.
  static constexpr std::string_view kWebPageFolder = "/file/wechat/tumbleon/v111/wechat.tumbleon.v111.res/StreamingAssets/";
  // Between page name and folder in the download routine's log; empty: no such routine.
  static constexpr std::string_view kWebLogSeparator = "--";
  static constexpr std::string_view kSoundPage = "audioclip";
  // play_one_shot takes its clip from the built-in resources, not the sound page.
  static constexpr bool kOneShotFromResources = false;
  // What the object pool puts in front of template names.
  static constexpr std::string_view kPoolPrefix = "";
  // Screens: the records of the ball table (icons, the skin-trial offer) and of the
  // lucky wheel, and the level root (the HUD's skip button).
  using BallRow = balls;
  using SkyRow = skys;
  using WheelRow = Turntable;
  using LevelRoot = GameRootCtrl;
};

struct VozedOvudMode {
  static constexpr GameMode kMode = GameMode::VozedOvud;
  static constexpr std::string_view kName = "VozedOvud";
  static constexpr std::string_view kClassSuffix = "_Water";
  static constexpr std::string_view kCtrlSuffix = "_Ctrl_Water";
  static constexpr std::string_view kResourcePrefix = "VozedOvud/";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  static constexpr std::string_view kSaveKey = "Brookrun";
  static constexpr std::string_view kScene = "sceneMain_Water";
  using Tables = VozedOvudTables;
  // Gameplay: shared game state, event and sound names, sound and screen managers.
  using CommonState = Common_Water;
  using EventNames = EventName_Water;
  using SoundNames = SoundName_Water;
  using SoundManager = SoundMgr_Water;
  using ScreenManager = UIMgr_Water;
  using LanguageTable = LanguageConfig_Water;
  using LocalizationManager = LocalizationMgr_Water;
  using ResourceManager = ResMgr_Water;
  using PageManager = ABPageMgr_Water;
  using SaveManager = GameLocalMgrOf<VozedOvudSave>;
  static constexpr bool kLogsResourcePath = true;
  static constexpr std::string_view kLevelPageFolder = "VozedOvud/Prefabs/Level/";
  static constexpr bool kLogsPageLoads = true;
  static constexpr bool kPreloadsPages = false;
  static constexpr std::string_view kWebPageFolder = "/file/wechat/brookrun/v201/wechat.brookrun.v201.res/StreamingAssets/";
  static constexpr std::string_view kWebLogSeparator = "----";
  static constexpr std::string_view kSoundPage = "music";
  static constexpr bool kOneShotFromResources = true;
  static constexpr std::string_view kPoolPrefix = "VozedOvud/";
  // Screens: the records of the ball table (icons, the skin-trial offer) and of the
  // lucky wheel, and the level root (the HUD's skip button).
  using BallRow = balls_Water;
  using SkyRow = skys_Water;
  using WheelRow = Turntable_Water;
  using LevelRoot = GameRootCtrl_Water;
};

struct TesselMode {
  static constexpr GameMode kMode = GameMode::Tessel;
  static constexpr std::string_view kName = "Tessel";
  static constexpr std::string_view kClassSuffix = "_Tessel";
  static constexpr std::string_view kCtrlSuffix = "_Ctrl_Tessel";
  static constexpr std::string_view kResourcePrefix = "Tessel/";
  static constexpr std::string_view kScreenFolder = "UGUI_Tessel/UI_Prefabs_Tessel/";
  static constexpr std::string_view kImageFolder = "UGUI_Tessel/UI_Images_Tessel/";
  static constexpr std::string_view kSaveKey = "Tessel";
  static constexpr std::string_view kScene = "sceneMain_Tessel";
  using Tables = TesselTables;
  // Gameplay: shared game state, event and sound names, sound and screen managers.
  using CommonState = Common_Tessel;
  using EventNames = EventName_Tessel;
  using SoundNames = SoundName_Tessel;
  using SoundManager = SoundMgr_Tessel;
  using ScreenManager = UIMgr_Tessel;
  using LanguageTable = LanguageConfig_Tessel;
  using LocalizationManager = LocalizationMgr_Tessel;
  using ResourceManager = ResMgr_Tessel;
  using PageManager = ABPageMgr_Tessel;
  using SaveManager = GameLocalMgrOf<TesselSave>;
  static constexpr bool kLogsResourcePath = false;
  static constexpr std::string_view kLevelPageFolder = "";
  static constexpr bool kLogsPageLoads = false;
  static constexpr bool kPreloadsPages = true;
  static constexpr std::string_view kWebPageFolder = "/file/wechat/Tessel/v103/wechat.Tessel.v103.res/StreamingAssets/";
  static constexpr std::string_view kWebLogSeparator = "";
  static constexpr std::string_view kSoundPage = "audioclip_tessel";
  static constexpr bool kOneShotFromResources = false;
  static constexpr std::string_view kPoolPrefix = "";
  // Screens: the records of the ball table (icons, the skin-trial offer) and of the
  // lucky wheel, and the level root (the HUD's skip button).
  using BallRow = balls_Tessel;
  using SkyRow = skys_Tessel;
  using WheelRow = Turntable_Tessel;
  using LevelRoot = GameRootCtrl_Tessel;
};
