// The level root: the one gameplay component of a mode's game scene, on the game root
// object ("GameRoot(Clone)"). It loads the mode's levels, creates the ball, places the
// respawn point, the kill plane and the camera, answers run start, death, win and
// restart, swaps ball models and sky boxes for the shop (with the camera previews), and
// reports progress. The flow is shared; what differs between the modes are the steps
// its traits choose (LevelRootTraits<M>): the level set (DidUdiv: the chain of last,
// current and next level; Tessel: one level), where levels come from, the win
// sequence, the spawn and kill-plane rules, the sky box.
//
// Events heard: "updateSkyBox", "updateBall", "addLevelReset", "ballDie",
// "gameRestarte", "gameWin". Events sent: "updateResetBall", "updateGameProgress".
// Screens opened: "UI_GameLose", "UI_GameWin", "UI_OpenBox".
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ball/ball_controller.h"
#include "gameplay/level_root/chain_win.h"
#include "gameplay/level_root/level_chain_set.h"
#include "gameplay/level_root/level_run.h"
#include "gameplay/level_root/level_source.h"
#include "gameplay/level_root/respawn_or_lose.h"
#include "gameplay/level_root/sky_box.h"
#include "gameplay/level_root/tessel_level.h"
#include "gameplay/level_root/tessel_win.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "services/config/config_records.h"
#include "services/common/common_tessel.h"
#include "services/mode/mode_traits.h"

class ResetBall;
class ResetBall_Tessel;

namespace rb {
class Canvas;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace rb

// The values, content paths and steps of the level root that differ between the modes.
//   Levels      the level set: its level objects (a base of the root) and the steps
//               Create, Reload, StartOf, FinishOf, ArriveAt, StartRun (LevelChain)
//   Win         the win sequence after "gameWin" has stopped the run: Run(root) (ChainWin)
//   Death       the answer to "ballDie": Run(root, payload) (RespawnOrLose)
//   KillPlane   where the kill plane goes: At(start, level) (KillPlaneBelowStart); a
//               scene without "DeadCollider" has none
//   LevelSource where level n ("Level" + n + kLevelSuffix) comes from: page kLevelPage
//               (LevelsFromPage) or built-in folder kLevelFolder (LevelsFromResources)
//   Sky         the answer to "updateSkyBox": Answer(root, payload) (SkyRowOrPreview);
//               the sky of row r is material name + kSkySuffix of page kSkyPage
//   kKeepsWorldPlacement      a loaded level keeps its world placement (else it is
//                             taken as local to "LevelRoot")
//   kSpawnForward, kSpawnUp   the spawn point past the start (SpawnAt)
//   kIdleCamera the camera drifts to the ball while the main screen shows (isIdle)
//   kBallPreviewCloseRestoresPose  "value_CloseBall" puts ball and camera back
//   CameraStartPos()  the camera's local position in play
template <class M>
struct LevelRootTraits;

template <>
struct LevelRootTraits<DidUdivMode> {
  using BallController = ::BallController;
  using ResetBall = ::ResetBall;
  using Levels = LevelChain;
  using Win = ChainWin;
  using Death = RespawnOrLose;
  using KillPlane = KillPlaneBelowStart<50>;
  using LevelSource = LevelsFromPage;
  using Sky = SkyRowOrPreview;
  static constexpr const char* kLevelPage = "level";
  static constexpr const char* kLevelSuffix = "";
  static constexpr bool kKeepsWorldPlacement = false;
  static constexpr const char* kSkyPage = "skybox";
  static constexpr const char* kSkySuffix = "";
  static constexpr const char* kBallFolder = "Balls/";
  static constexpr const char* kWinEffect = "Effects/GameWin";
  static constexpr const char* kRespawnPickup = "Prop/Obj_ResetObj";
  static constexpr float kSpawnForward = 5;
  static constexpr float kSpawnUp = 0.5f;
  static constexpr bool kIdleCamera = true;
  static constexpr bool kBallPreviewCloseRestoresPose = true;
  static rb::Vec3 CameraStartPos() { return rb::Vec3(0, 3, -6); }
};

// Tessel's paths are below its resource prefix "Tessel/".
template <>
struct LevelRootTraits<TesselMode> {
  using BallController = ::BallController_Tessel;
  using ResetBall = ::ResetBall_Tessel;
  using Levels = TesselLevel;
  using Win = TesselWin;
  using Death = RespawnOrLose;
  using KillPlane = KillPlaneAtPointDie;
  using LevelSource = LevelsFromResources;
  using Sky = SavedSkyBox;
  static constexpr const char* kLevelFolder = "Level_Tessel/";
  static constexpr const char* kLevelSuffix = "";
  // The level root sits at the origin: world and local placement agree.
  static constexpr bool kKeepsWorldPlacement = true;
  static constexpr const char* kSkyPage = "skybox_tessel";
  static constexpr const char* kSkySuffix = "_Tessel";
  static constexpr const char* kBallFolder = "Balls_Tessel/";
  static constexpr const char* kWinEffect = "Effects_Tessel/GameWin_Tessel";
  static constexpr const char* kRespawnPickup = "Prop_Tessel/Obj_ResetObj_Tessel";
  static constexpr float kSpawnForward = 2;
  static constexpr float kSpawnUp = 0.5f;
  static constexpr bool kIdleCamera = false;
  static constexpr bool kBallPreviewCloseRestoresPose = false;
  static rb::Vec3 CameraStartPos() { return Common_Tessel::Instance().cameraStartPos; }
};

// The level set of mode M's level root (complete where used).
template <class M>
using LevelsOf = typename M::LevelRoot::Levels;

template <class M, class Self>
class GameRootCtrlOf : public rb::Behaviour, public LevelRun, public LevelRootTraits<M>::Levels::Objects {
 public:
  using Mode = M;
  using Traits = LevelRootTraits<M>;
  using Levels = typename Traits::Levels;
  using BallRow = typename M::BallRow;
  using SkyRow = typename M::SkyRow;

  rb::Ref<rb::Transform> CameraRoot;
  rb::Ref<rb::Transform> _camera;  // first child of the camera root
  rb::Ref<rb::Canvas> _gameCanvas;
  rb::Ref<rb::Transform> _levelRoot;
  rb::Ref<rb::Transform> _playerRoot;
  rb::Ref<rb::Transform> _playerBall;  // "Ball_Rg", the body
  rb::Ref<rb::GameObject> _followBall;  // the visible ball model
  rb::Ref<rb::Transform> _deadCollider;
  // The level objects come with the level set (Traits::Levels::Objects).
  rb::Ref<rb::Transform> _startObj;  // where the current level starts
  rb::Ref<rb::Transform> _endObj;    // the finish
  rb::Ref<rb::Transform> _Camerapoint;
  // Where the ball (re)spawns and how it faces; respawn pickups and checkpoints move
  // it through setSpawnPose (LevelRun).
  rb::Vec3 _ballStartPos{0};
  rb::Vec3 _ballStartRot{0};
  rb::Ref<rb::GameObject> Particle_Win;
  bool isUpdateSky = false;
  bool isUpdateBall = false;
  bool isCameraIdle = false;
  rb::Vec3 cameraStartPos = Traits::CameraStartPos();
  rb::Vec3 cameraStartRot{15, 0, 0};
  rb::Vec3 cameraSkyBoxPos{0, 8, -16};
  rb::Vec3 cameraBallRot{0, 70, 0};
  std::vector<std::shared_ptr<const BallRow>> bollConfig;
  std::vector<std::shared_ptr<const SkyRow>> skyConfig;

  // The HUD's skip button: the ball jumps onto the finish.
  static void SkipLevel();
  // The spawn pose of ball and camera.
  void resetBallPos();
  void resetCameraPos();

  rb::Rigidbody* runBall() const override;
  bool runBallGrounded() const override;
  rb::Transform* runCameraRoot() const override { return CameraRoot.get(); }
  rb::GameObject* runLevel() const override { return this->_curLevel.get(); }
  bool runLive() const override;
  void setSpawnPose(const rb::Vec3& position, const rb::Vec3& euler) override;

  // What the steps build on.
  int ContentLevelNumber() const;
  // Loads level n under the level root; nullptr when it is missing.
  rb::GameObject* LoadLevel(int n);
  // The start and finish of the current level set, the spawn pose and the kill plane.
  void updatePos();
  void SetBallKinematic(bool on);
  // A spare-ball pickup with a copy of the ball on every anchor of "ResetRoot".
  void PlaceRespawnPickups();
  // The sky of row `row` (throws ContentError when its page cannot be read), and the
  // shop's sky preview.
  void ApplySkyBox(int row);
  void OpenSkyPreview();
  void CloseSkyPreview();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Handler = void (GameRootCtrlOf::*)(const std::string&, const std::any&);
  void Subscribe(bool on);

  void updateSkyBox(const std::string& name, const std::any& payload);
  void updateBall(const std::string& name, const std::any& payload);
  void addLevelReset(const std::string& name, const std::any& payload);
  void ballDie(const std::string& name, const std::any& payload);
  void gameRestarte(const std::string& name, const std::any& payload);
  void gameWin(const std::string& name, const std::any& payload);

  void createBall();
  void SwapBallModel(int row);
  void ReportProgress();
  void MoveBallOntoFinish();
};

class GameRootCtrl final : public GameRootCtrlOf<DidUdivMode, GameRootCtrl> {
  RB_COMPONENT(GameRootCtrl)
};

class GameRootCtrl_Tessel final : public GameRootCtrlOf<TesselMode, GameRootCtrl_Tessel> {
  RB_COMPONENT(GameRootCtrl_Tessel)
};

extern template class GameRootCtrlOf<DidUdivMode, GameRootCtrl>;
extern template class GameRootCtrlOf<TesselMode, GameRootCtrl_Tessel>;
