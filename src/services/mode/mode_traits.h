// The three game modes share every manager, screen controller and track object; what
// differs is collected here, one traits type per mode. Code written once takes a mode
// traits type as template argument (`UIMgrT<VozedOvudMode>`), and each class name of
// the game gets its own type on top (`class UIMgr_Water : public UIMgrT<VozedOvudMode>`).
// Behaviour that really differs lives in small named steps that a subsystem's own
// traits choose (`LevelRootTraits<M>::Levels`, `BallTraits<M>::Steering`).
//
// Everything a mode is is said once, here: name, class suffix, scene and gravity (the
// launcher's entry), resource prefix and folders, config tables, save record and its
// manager, the other managers, the table records and the level root with its resource.
// What one subsystem alone needs lives in that subsystem's traits. A new mode X adds:
//   services/save/save_traits.h           XSave: store key, whether keys are kept, first BallNum
//   services/config/config_records.h      its records balls_X, skys_X, Turntable_X, LanguageConfig_X
//   services/event/event_names.h          EventName_X;  services/sound/sound_name.h: SoundName_X
//   services/common/                      Common_X, the shared game state
//   frame/launch/launch_traits.h          LaunchTraits<XMode>: managers in order, procedures, loading
//                                         screen, its own first step (BeforeLaunch)
//   frame/launcher/mode_entry.cpp         kXEntry = ModeEntryOf<XMode>(its own step, if any)
//   gameplay/level_root/game_root_ctrl.h  LevelRootTraits<XMode>: content paths and the steps
//                                         Levels, Win, Death, KillPlane, LevelSource, Sky (one
//                                         level: its own level set, as TesselLevel)
//                                         (VozedOvud's root is a class of its own on the
//                                         same pieces: level_root/game_root_ctrl_water.h)
//   gameplay/ball/ball_controller.h       BallTraits<XMode>: values and the steps Steering,
//                                         Falling, Roll, Contacts (by name or by tag),
//                                         Ending, Impact, Rolling
//   gameplay/ball/collision_name.h        CollisionName_X, the tags and names it knows
//   gameplay/camera/chase_step.h          ChaseTraits<XMode>: the chase values and DeathBelow
//   gameplay/autopilot/level_check.cpp    XMode in LevelCheckModes once its level root exists
//   the screens' traits, where its screens differ: HudTraits and PauseTraits
//                                         (gameplay/hud/hud_traits.h), WinTraits and LoseTraits
//                                         (gameplay/results), MainTraits, ShopTraits, AddCoinTraits,
//                                         SetTraits (screens/*/*_traits.h), MetaScreenTraits
//                                         (screens/meta_screen_traits.h), ScreenAdverts and
//                                         SwitchLook (services/screen_kit)
// and, for each class name of the mode, its thin named class (GameRootCtrl_X,
// BallController_X, ...) with the explicit instantiation and registration.
#pragma once

#include <string>
#include <string_view>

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
template <class SaveTraits> struct SaveRecord;
template <class M> class GameConfigDataBaseT;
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

// The same numbers as the launcher's `CurGameMode`.
enum class GameMode { VozedOvud = 0, DidUdiv = 1, Tessel = 2 };

struct DidUdivMode {
  static constexpr GameMode kMode = GameMode::DidUdiv;
  static constexpr std::string_view kName = "DidUdiv";
  // Suffix of the mode's class names ("GameRootCtrl" + suffix).
  static constexpr std::string_view kClassSuffix = "";
  // Suffix of screen controller classes ("UI_Main" + suffix).
  static inline const std::string kCtrlSuffix = "_Ctrl" + std::string(kClassSuffix);
  // What the mode's resource loader puts in front of every path.
  static constexpr std::string_view kResourcePrefix = "";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  // The scene the launcher loads, and the physics gravity it sets (y; weaker in the PC
  // play test).
  static constexpr std::string_view kScene = "sceneMain_Sky";
  static constexpr float kGravityY = -19.62f;
  static constexpr float kPcTestGravityY = -9.81f;
  // Config tables: kResourcePrefix + kTableFolder + table name.
  static constexpr std::string_view kTableFolder = "Excels/";
  using Config = GameConfigDataBaseT<DidUdivMode>;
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
  // The save record (its store key is in DidUdivSave) and its manager.
  using SaveData = SaveRecord<DidUdivSave>;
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
  // lucky wheel.
  using BallRow = balls;
  using SkyRow = skys;
  using WheelRow = Turntable;
  // The level root: its class and the built-in resource of its object (the game root).
  using LevelRoot = GameRootCtrl;
  static constexpr std::string_view kLevelRootResource = "GameRoot";
};

struct VozedOvudMode {
  static constexpr GameMode kMode = GameMode::VozedOvud;
  static constexpr std::string_view kName = "VozedOvud";
  static constexpr std::string_view kClassSuffix = "_Water";
  static inline const std::string kCtrlSuffix = "_Ctrl" + std::string(kClassSuffix);
  static constexpr std::string_view kResourcePrefix = "VozedOvud/";
  static constexpr std::string_view kScreenFolder = "UGUI/UI_Prefabs/";
  static constexpr std::string_view kImageFolder = "UGUI/UI_Images/";
  static constexpr std::string_view kScene = "sceneMain_Water";
  static constexpr float kGravityY = -9.81f;
  static constexpr float kPcTestGravityY = -5;
  static constexpr std::string_view kTableFolder = "Excels/";
  using Config = GameConfigDataBaseT<VozedOvudMode>;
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
  using SaveData = SaveRecord<VozedOvudSave>;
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
  static constexpr std::string_view kLevelRootResource = "GameRoot";
};

struct TesselMode {
  static constexpr GameMode kMode = GameMode::Tessel;
  static constexpr std::string_view kName = "Tessel";
  static constexpr std::string_view kClassSuffix = "_Tessel";
  static inline const std::string kCtrlSuffix = "_Ctrl" + std::string(kClassSuffix);
  static constexpr std::string_view kResourcePrefix = "Tessel/";
  static constexpr std::string_view kScreenFolder = "UGUI_Tessel/UI_Prefabs_Tessel/";
  static constexpr std::string_view kImageFolder = "UGUI_Tessel/UI_Images_Tessel/";
  static constexpr std::string_view kScene = "sceneMain_Tessel";
  static constexpr float kGravityY = -19.62f;
  static constexpr float kPcTestGravityY = -9.81f;
  static constexpr std::string_view kTableFolder = "Excels_Tessel/";
  using Config = GameConfigDataBaseT<TesselMode>;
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
  using SaveData = SaveRecord<TesselSave>;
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
  static constexpr std::string_view kLevelRootResource = "GameRoot_Tessel";
};
