/*
 * Holds a level together around its ball: it loads the level, derives the spawn pose from it,
 * places ball, camera and kill collider, and answers the events that restart, win or preview.
 * Awake finds the scene nodes and subscribes; Start loads sky and level, then creates the ball.
 * After any change of level, updatePos has to run before resetBallPos and resetCameraPos, which
 * only apply the pose it stored. `isGame` decides what a frame does: progress is reported while it
 * is true, and previews turn while it is false. Traits supply what differs by mode.
 */
#include "gameplay/level_root/game_root_ctrl.h"

#include <exception>

#include "gameplay/camera/menu_camera.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/level_chain.h"
#include "gameplay/level_root/mode_services.h"
#include "gameplay/track/reset_ball.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "services/common/common.h"
#include "services/common/common_tessel.h"
#include "services/event/event_mgr.h"
#include "services/event/event_names.h"
#include "services/save/game_local_mgr.h"
#include "base/debugger.h"

using rb::Vec3;

template <class M, class Self>
rb::Rigidbody* GameRootCtrlOf<M, Self>::runBall() const {
  return _playerBall ? _playerBall->gameObject()->template GetComponent<rb::Rigidbody>() : nullptr;
}

// False as well before createBall has added the controller, since there is nothing to ask.
template <class M, class Self>
bool GameRootCtrlOf<M, Self>::runBallGrounded() const {
  auto* ctrl = _playerBall ? _playerBall->gameObject()->template GetComponent<typename Traits::BallController>() : nullptr;
  return ctrl && ctrl->isGround;
}

template <class M, class Self>
bool GameRootCtrlOf<M, Self>::runLive() const {
  return M::CommonState::Instance().isGame;
}

// Only stores the pose. Ball and camera move there at the next resetBallPos and resetCameraPos.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::setSpawnPose(const Vec3& position, const Vec3& euler) {
  _ballStartPos = position;
  _ballStartRot = euler;
}

template <class M, class Self>
int GameRootCtrlOf<M, Self>::ContentLevelNumber() const {
  const auto& save = M::SaveManager::Instance().saveData();
  return ContentLevel(save.OutLevel, save.CurLevel, M::CommonState::Instance().maxLevelNum);
}

// ---- creation ---------------------------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::Awake() {
  rb::Transform& self = transform();
  CameraRoot = self.Find("CameraRoot");
  // The camera is the root's first child: the root carries place and facing, the camera only its
  // local offset. Any of these nodes may be missing from the scene, so later code checks before
  // use.
  _camera = CameraRoot && CameraRoot->childCount() > 0 ? CameraRoot->GetChild(0) : nullptr;
  if (rb::GameObject* canvas = rb::GameObject::Find("Canvas")) _gameCanvas = canvas->GetComponent<rb::Canvas>();
  _levelRoot = self.Find("LevelRoot");
  _playerRoot = self.Find("PlayerRoot");
  _playerBall = _playerRoot ? _playerRoot->Find("Ball_Rg") : nullptr;
  _deadCollider = self.Find("DeadCollider");
  Debugger::Log(_playerBall ? "GameRootCtrl _playerBall != null" : "GameRootCtrl _playerBall == null");
  Subscribe(true);
  bollConfig = M::Config::template GetConfigDatas<BallRow>();
  skyConfig = M::Config::template GetConfigDatas<SkyRow>();
}

// One table for adding and removing, so OnDestroy takes off what Awake put on.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::Subscribe(bool on) {
  using E = typename M::EventNames;
  const std::pair<const char*, Handler> handlers[] = {
      {E::updateSkyBox, &GameRootCtrlOf::updateSkyBox},   {E::updateBall, &GameRootCtrlOf::updateBall},
      {E::addLevelReset, &GameRootCtrlOf::addLevelReset}, {E::ballDie, &GameRootCtrlOf::ballDie},
      {E::gameRestarte, &GameRootCtrlOf::gameRestarte},   {E::gameWin, &GameRootCtrlOf::gameWin}};
  EventMgr::Instance()->SetListeners<GameRootCtrlOf>(on, this, handlers);
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::OnDestroy() {
  if (EventMgr::HasInstance()) Subscribe(false);
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::Start() {
  // A sky that cannot be had leaves the sky as it is; the level must still load.
  try {
    ApplySkyBox(M::SaveManager::Instance().saveData().skyboxIndex);
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("GameRootCtrl sky box: ") + e.what());
  }
  // The order matters: updatePos reads the start from the level just created, and createBall puts
  // the ball at the pose updatePos stored.
  Traits::Levels::Create(*this, ContentLevelNumber());
  updatePos();
  createBall();
  // Instantiated once and kept; a win moves this instance to where it is needed and plays it.
  Particle_Win = ModeServices<M>::InstantiateCached(Traits::kWinEffect);
}

// ---- levels -------------------------------------------------------------------------

template <class M, class Self>
rb::GameObject* GameRootCtrlOf<M, Self>::LoadLevel(int n) {
  rb::GameObject* level =
      Traits::LevelSource::template Load<M, Traits>(LevelName(n) + Traits::kLevelSuffix);
  // The mode decides whether the level keeps its world placement when it goes under LevelRoot.
  // Callers must expect null for a level that did not load.
  if (level && _levelRoot) level->transform().SetParent(_levelRoot.get(), Traits::kKeepsWorldPlacement);
  return level;
}

// Takes start, finish, spawn pose and kill collider from the current level. It moves neither ball
// nor camera, and without a start the earlier values all stay.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::updatePos() {
  using Levels = typename Traits::Levels;
  // Without a current level there is no start to put anything at.
  rb::Transform* start = Levels::StartOf(*this);
  if (!start) return;
  _startObj = start;
  // Runs before the start is read for the spawn pose and the kill collider, so whatever it does to
  // the start is counted in both.
  Levels::ArriveAt(*start);
  _endObj = Levels::FinishOf(*this);
  const SpawnPose spawn = SpawnAt(*start, Traits::kSpawnForward, Traits::kSpawnUp);
  _ballStartPos = spawn.position;
  _ballStartRot = spawn.euler;
  // Dereferencing the level relies on the early return above: a start exists only with a current
  // level.
  if (_deadCollider) _deadCollider->setPosition(Traits::KillPlane::At(*start, *runLevel()));
}

// ---- ball and spawn pose ------------------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::createBall() {
  if (!_playerBall) return;
  const auto& row = bollConfig.at(M::SaveManager::Instance().saveData().ballIndex);
  _followBall = ModeServices<M>::InstantiateCached(Traits::kBallFolder + row->name, _playerRoot.get());
  auto* ctrl = _playerBall->gameObject()->template AddComponent<typename Traits::BallController>();
  if (_followBall) _followBall->transform().setPosition(_playerBall->position());
  ctrl->_followBall = _followBall;
  ctrl->_cameraRoot = CameraRoot;
  // Uses the spawn pose, so updatePos must have run.
  resetBallPos();
  resetCameraPos();
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::SetBallKinematic(bool on) {
  if (rb::Rigidbody* body = runBall()) body->setIsKinematic(on);
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::resetBallPos() {
  rb::Rigidbody* body = runBall();
  if (!body) return;
  // At rest: a spin kept through the respawn would roll the ball off at once.
  body->setVelocity(Vec3(0));
  body->setAngularVelocity(Vec3(0));
  // Kinematic while it is being placed, so that physics does not act on the body halfway; the last
  // line releases it.
  body->setIsKinematic(true);
  _playerBall->setPosition(_ballStartPos);
  _playerBall->setLocalEulerAngles(_ballStartRot);
  // The model is no child of the ball and has to be placed separately, or it would be left where
  // the ball died.
  if (_followBall) {
    _followBall->transform().setPosition(_ballStartPos);
    _followBall->transform().setLocalEulerAngles(_ballStartRot);
  }
  body->setIsKinematic(false);
}

// The root takes the spawn point and facing, and the camera its fixed local offset, so the view
// lies the same way behind the ball whichever way a start faces.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::resetCameraPos() {
  if (!CameraRoot || !_camera) return;
  CameraRoot->setPosition(_ballStartPos);
  CameraRoot->setLocalEulerAngles(_ballStartRot);
  _camera->setLocalPosition(cameraStartPos);
  _camera->setLocalEulerAngles(cameraStartRot);
}

// ---- shop: ball models and sky boxes ------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::ApplySkyBox(int row) {
  auto material = ModeServices<M>::LoadPageMaterial(Traits::kSkyPage, skyConfig.at(row)->name + Traits::kSkySuffix);
  // A material that was not found leaves the current sky in place.
  if (material) rb::RenderSettings::setSkybox(std::move(material));
}

// `row` is an index into the balls table; the saved selection is not touched. The controller must
// be given the new model as well, or it would go on referring to the destroyed one.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::SwapBallModel(int row) {
  if (_followBall) rb::Destroy(_followBall.get());
  if (!_playerBall) Debugger::LogError("GameRootCtrl updateBall _playerBall==null");
  _followBall = ModeServices<M>::InstantiateCached(Traits::kBallFolder + bollConfig.at(row)->name, _playerRoot.get());
  if (!_playerBall) return;
  if (_followBall) _followBall->transform().setPosition(_playerBall->position());
  if (auto* ctrl = _playerBall->gameObject()->template GetComponent<typename Traits::BallController>()) {
    ctrl->_followBall = _followBall;
  }
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::updateSkyBox(const std::string&, const std::any& payload) {
  Traits::Sky::Answer(*this, payload);
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::OpenSkyPreview() {
  if (!CameraRoot || !_camera) return;
  // The orbit flag is set only when the opening turn ends. Set earlier, Update would turn the root
  // while the tween is turning it too.
  OpenPreview(*CameraRoot, *_camera, cameraSkyBoxPos, cameraBallRot + _ballStartRot, [this] { isUpdateSky = true; });
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::CloseSkyPreview() {
  // Cleared first, so the orbit stops before the closing move takes over the same root.
  isUpdateSky = false;
  if (CameraRoot && _camera) ClosePreview(*CameraRoot, *_camera, cameraStartPos, _ballStartRot);
}

// The payload picks the action: an int swaps the model, the two named values open and close the
// preview, and anything else is ignored.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::updateBall(const std::string&, const std::any& payload) {
  using E = typename M::EventNames;
  if (const int* row = PayloadAs<int>(payload)) {
    SwapBallModel(*row);
  } else if (PayloadIs(payload, E::value_OpenBall)) {
    if (!CameraRoot || !_camera) return;
    // The preview turn is added to the spawn facing: a start facing (0, 90, 0) gives 110 + 90, so
    // the root turns to (0, 200, 0).
    OpenBallPreview(*CameraRoot, *_camera, _ballStartRot, [this] { isUpdateBall = true; });
  } else if (PayloadIs(payload, E::value_CloseBall)) {
    isUpdateBall = false;
    // Elsewhere closing only stops the spin. Here the model, turned by the spin, gets its spawn
    // facing back, and the camera returns to the play pose.
    if constexpr (Traits::kBallPreviewCloseRestoresPose) {
      if (_followBall) _followBall->transform().setLocalEulerAngles(_ballStartRot);
      if (CameraRoot && _camera) ClosePreview(*CameraRoot, *_camera, cameraStartPos, _ballStartRot);
    }
  }
}

// ---- run start, death, restart --------------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::addLevelReset(const std::string&, const std::any&) {
  auto& common = M::CommonState::Instance();
  // The main screen is gone (a mode without the idle state has nothing to clear).
  if constexpr (requires { common.isIdle; }) common.isIdle = false;
  // A preview or idle tween left running would keep moving the camera during the run. Killing the
  // idle shake also runs its end callback, which clears `isCameraIdle`.
  rb::tween::KillAll();
  Traits::Levels::StartRun(*this, ContentLevelNumber());
}

// Puts a pickup with a ball model inside at each child of the level's ResetRoot. A level without
// that node simply has none.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::PlaceRespawnPickups() {
  rb::Transform* anchors = this->_curLevel ? this->_curLevel->transform().Find("ResetRoot") : nullptr;
  if (!anchors) return;
  const auto& common = M::CommonState::Instance();
  // During a skin trial the pickups show the trial ball, not the selected one. The HUD's OnOpen
  // clears `isSkinTrial`, so this has to run before the HUD opens.
  const int row = common.isSkinTrial ? common.curSkinTrialIndex : M::SaveManager::Instance().saveData().ballIndex;
  const std::string ball = Traits::kBallFolder + bollConfig.at(row)->name;
  for (int i = 0; i < anchors->childCount(); ++i) {
    rb::GameObject* pickup = ModeServices<M>::InstantiateCached(Traits::kRespawnPickup, anchors->GetChild(i));
    // The same template serves all anchors, so if it fails for one the rest are not tried.
    if (!pickup) return;
    rb::GameObject* model = ModeServices<M>::InstantiateCached(ball, &pickup->transform());
    if (model) model->transform().setLocalPosition(Vec3(0, 1, 0));
    auto* respawn = pickup->template AddComponent<typename Traits::ResetBall>();
    // The cast holds because Self is the class derived from this template.
    respawn->_gameRootCtrl = static_cast<Self*>(this);
    respawn->_ball = model;
  }
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::ballDie(const std::string&, const std::any& payload) {
  Traits::Death::Run(*this, payload);
}

template <class M, class Self>
void GameRootCtrlOf<M, Self>::gameRestarte(const std::string&, const std::any&) {
  // The level comes first, then the pose taken from it, then ball and camera; any other order
  // would place them at the old level's start.
  Traits::Levels::Reload(*this, ContentLevelNumber());
  // IdleDrift starts no shake while this is set, so clearing it lets the main screen shake again.
  isCameraIdle = false;
  updatePos();
  resetBallPos();
  resetCameraPos();
}

// ---- win --------------------------------------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::gameWin(const std::string&, const std::any&) {
  // Cleared before the win sequence, so progress reports stop and the HUD ignores pause requests
  // while it plays.
  M::CommonState::Instance().isGame = false;
  Traits::Win::Run(*this);
}

// ---- every frame ------------------------------------------------------------------------

template <class M, class Self>
void GameRootCtrlOf<M, Self>::Update() {
  const auto& common = M::CommonState::Instance();
  const float dt = rb::Time::deltaTime();
  // Decided at compile time, so a mode without `isIdle` in its state still builds.
  if constexpr (Traits::kIdleCamera) {
    if (!common.isGame && common.isIdle && CameraRoot && _camera && _playerBall) {
      IdleDrift(*CameraRoot, *_camera, _playerBall->position(), dt, isCameraIdle, [this] { isCameraIdle = false; });
    }
  }
  // At 5 degrees per second the sky view takes 72 s for a full circle; the ball below, at 20,
  // takes 18 s.
  if (!common.isGame && isUpdateSky && CameraRoot) TurnAboutVertical(*CameraRoot, kSkyOrbitDegreesPerSecond, dt);
  if (!common.isGame && isUpdateBall && _followBall) {
    TurnAboutVertical(_followBall->transform(), kBallSpinDegreesPerSecond, dt);
  }
  if (common.isGame) ReportProgress();
  // Developer shortcut.
  if (rb::Input::GetKeyDown("space")) MoveBallOntoFinish();
}

// Progress compares squared straight-line distances to the finish, so it is not linear. With start
// and finish 10 apart, `whole` is 100; a ball 5 away gives (100 - 25) / 100 = 0.75, not 0.5. It is
// 0 at the start, 1 at the finish, and negative when the ball is farther away than the start.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::ReportProgress() {
  if (!_startObj || !_endObj || !_playerBall) return;
  const Vec3 E = _endObj->position();
  const float whole = glm::dot(_startObj->position() - E, _startObj->position() - E);
  // Start and finish at one point would mean dividing by zero.
  if (whole <= 0) return;
  const Vec3 toEnd = _playerBall->position() - E;
  const float progress = (whole - glm::dot(toEnd, toEnd)) / whole;
  EventMgr::Instance()->Emit(M::EventNames::updateGameProgress, progress);
}

// Changes the position only: the ball keeps its velocity, and no win is raised here.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::MoveBallOntoFinish() {
  if (_playerBall && _endObj) _playerBall->setPosition(_endObj->position());
}

// Static, because the skip button holds no level root: the root is found by its exact object name,
// then by this mode's component. If either is missing, nothing happens.
template <class M, class Self>
void GameRootCtrlOf<M, Self>::SkipLevel() {
  rb::GameObject* root = rb::GameObject::Find("GameRoot(Clone)");
  if (Self* ctrl = root ? root->GetComponent<Self>() : nullptr) ctrl->MoveBallOntoFinish();
}

// The member functions are defined in this file, so each mode using this root needs a line here,
// paired with its own derived class.
template class GameRootCtrlOf<DidUdivMode, GameRootCtrl>;
template class GameRootCtrlOf<TesselMode, GameRootCtrl_Tessel>;

RB_REGISTER_COMPONENT(GameRootCtrl);
RB_REGISTER_COMPONENT(GameRootCtrl_Tessel);
