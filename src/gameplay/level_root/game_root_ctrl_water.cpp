/*
 * Runs a water level: it loads the level, puts ball and camera at the spawn pose, and answers the
 * events for run start, death, restart, win and ball swaps. Awake finds the scene nodes and
 * subscribes; Start loads the level, takes the spawn pose from it and only then places ball and
 * camera, since both resets read the stored pose. A restart repeats that order. The ball is two
 * objects: a physics body that stays, and a visible model that is replaced for skins and sizes.
 * The shared isGame flag marks a live run: death and win clear it, a respawn sets it again.
 */
#include "gameplay/level_root/game_root_ctrl_water.h"

#include <exception>

#include "gameplay/ball/ball_controller.h"
#include "gameplay/ball/collision_name.h"
#include "gameplay/camera/menu_camera.h"
#include "gameplay/level_root/ball_size.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/level_chain.h"
#include "gameplay/level_root/looped_level.h"
#include "gameplay/level_root/mode_services.h"
#include "gameplay/level_root/water_death.h"
#include "gameplay/track/water/obstacle_shark_water.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "services/common/common_water.h"
#include "services/event/event_mgr.h"
#include "services/save/game_local_mgr.h"
#include "base/debugger.h"

RB_REGISTER_COMPONENT(GameRootCtrl_Water);

using rb::Vec3;
using M = VozedOvudMode;

namespace {

constexpr const char* kLevelPage = "level";
constexpr const char* kLevelSuffix = "_Water";
// The sky material is looked up on the same page as the levels, by its row name without a suffix.
constexpr const char* kSkyPage = "level";
constexpr const char* kEffectPage = "effect";
constexpr const char* kBallFolder = "Balls/";
constexpr const char* kBallSuffix = "_Water";
// The spawn point past the start, and below it (the ball sits in the start's hollow).
constexpr float kSpawnForward = 1;
constexpr float kSpawnUp = -0.15f;
constexpr float kWinGlideSeconds = 1.5f;
// The shark's shadow closes this fraction of the way a second, and leads the ball by its
// velocity over that rate, so it holds its place beside the ball at any speed (at 0.3
// and no lead it trails the ball far behind the camera).
constexpr float kSharkShadowRate = 2;
// Where it holds, from the ball along the camera's heading: ahead and off to the right,
// beyond the track's edge, where the view shows its fin. Its own swim stays this close.
constexpr float kSharkAhead = 24;
constexpr float kSharkAside = 8.5f;
constexpr float kSharkSwimScope = 1.5f;
// How far above the ball the look for track over the shark's spot starts.
constexpr float kSharkCoverProbe = 10;

Common_Water& common() { return Common_Water::Instance(); }
auto& saves() { return M::SaveManager::Instance(); }

}  // namespace

rb::Rigidbody* GameRootCtrl_Water::runBall() const {
  return _playerBall ? _playerBall->gameObject()->GetComponent<rb::Rigidbody>() : nullptr;
}

// Reports false until Start has added the controller to the body.
bool GameRootCtrl_Water::runBallGrounded() const {
  auto* ctrl = _playerBall ? _playerBall->gameObject()->GetComponent<BallController_Water>() : nullptr;
  return ctrl && ctrl->isGround;
}

bool GameRootCtrl_Water::runLive() const { return common().isGame; }

// Moves nothing by itself: the pose is used at the next resetBallPos and resetCameraPos.
void GameRootCtrl_Water::setSpawnPose(const Vec3& position, const Vec3& euler) {
  _ballStartPos = position;
  _ballStartRot = euler;
}

int GameRootCtrl_Water::ContentLevelNumber() const {
  const auto& save = saves().saveData();
  return ContentLevel(save.OutLevel, save.CurLevel, common().maxLevelNum);
}

// ---- creation ---------------------------------------------------------------------

void GameRootCtrl_Water::Awake() {
  rb::Transform& self = transform();
  CameraRoot = self.Find("CameraRoot");
  _camera = CameraRoot && CameraRoot->childCount() > 0 ? CameraRoot->GetChild(0) : nullptr;
  if (_camera) common()._camera3D = _camera->gameObject()->GetComponent<rb::Camera>();
  _levelRoot = self.Find("LevelRoot");
  _playerRoot = self.Find("PlayerRoot");
  _playerBall = _playerRoot ? _playerRoot->Find("Ball_Rg") : nullptr;
  _obstacle_Shark = self.Find("SharkRoot");
  if (rb::Transform* body = SharkBody()) {
    if (auto* shark = body->gameObject()->GetComponent<Obstacle_Shark_Water>()) shark->SwimWithin(kSharkSwimScope);
  }
  // Remembered before a run can change them, so that resetBallPos can put them back on each reset.
  if (rb::Rigidbody* body = runBall()) authoredConstraints_ = body->constraints();
  Debugger::Log(_playerBall ? "GameRootCtrl _playerBall != null" : "GameRootCtrl _playerBall == null");
  bollConfig = common().bollConfig;
  // Comes last, so that a handler finds the nodes and the ball rows already set.
  Subscribe(true);
}

void GameRootCtrl_Water::Subscribe(bool on) {
  using E = M::EventNames;
  // One table serves both subscribing and unsubscribing, so an event added here is also released
  // in OnDestroy.
  const std::pair<const char*, Handler> handlers[] = {
      {E::updateBall, &GameRootCtrl_Water::updateBall},       {E::gameUpdateBall, &GameRootCtrl_Water::gameUpdateBall},
      {E::addLevelReset, &GameRootCtrl_Water::addLevelReset}, {E::ballDie, &GameRootCtrl_Water::ballDie},
      {E::gameRestarte, &GameRootCtrl_Water::gameRestarte},   {E::gameWin, &GameRootCtrl_Water::gameWin}};
  EventMgr::Instance()->SetListeners<GameRootCtrl_Water>(on, this, handlers);
}

void GameRootCtrl_Water::OnDestroy() {
  if (EventMgr::HasInstance()) Subscribe(false);
}

void GameRootCtrl_Water::Start() {
  ApplySavedSky();
  Effect_GameWin = ModeServices<M>::LoadPageObject(kEffectPage, "Effect_GameWin");
  Effect_Spray = ModeServices<M>::LoadPageObject(kEffectPage, "Effect_Spray");
  WaterLevel::Create(*this, ContentLevelNumber());
  updatePos();
  if (!_playerBall) return;
  // The controller must be on the body before resetBallPos(false): ReplaceFollowBall looks it up
  // there to hand it the new model, and would skip that step without it.
  auto* ctrl = _playerBall->gameObject()->AddComponent<BallController_Water>();
  ctrl->_cameraRoot = CameraRoot;
  resetBallPos(false);
  resetCameraPos();
}

void GameRootCtrl_Water::ApplySavedSky() {
  // A sky that cannot be had leaves the sky as it is; the level must still load.
  try {
    const auto rows = common().skyConfig;
    // A saved index outside the rows makes at() throw, which ends in the log line below and not in
    // a failed Start.
    const auto material = ModeServices<M>::LoadPageMaterial(kSkyPage, rows.at(saves().saveData().skyboxIndex)->name);
    if (material) rb::RenderSettings::setSkybox(material);
  } catch (const std::exception& e) {
    Debugger::LogError(std::string("GameRootCtrl_Water sky box: ") + e.what());
  }
}

// ---- level and points ---------------------------------------------------------------

rb::GameObject* GameRootCtrl_Water::LoadLevel(int n) {
  rb::GameObject* level = ModeServices<M>::LoadPageObject(kLevelPage, LevelName(n) + kLevelSuffix);
  if (level && _levelRoot) level->transform().SetParent(_levelRoot.get(), true);
  return level;
}

void GameRootCtrl_Water::updatePos() {
  rb::Transform* start = WaterLevel::StartOf(*this);
  // Without a start the old start, finish and spawn pose all stay in force together.
  if (!start) return;
  _startObj = start;
  _endObj = WaterLevel::FinishOf(*this);
  const SpawnPose spawn = SpawnAt(*start, kSpawnForward, kSpawnUp);
  _ballStartPos = spawn.position;
  _ballStartRot = spawn.euler;
}

// ---- ball and spawn pose ------------------------------------------------------------

std::string GameRootCtrl_Water::SelectedBallName() const {
  return bollConfig.at(saves().saveData().ballIndex)->name;
}

// Swaps the visible model and leaves the body alone. Only the position is set here; the caller
// turns the model if it needs to. The controller is handed the result even when loading gave
// nothing, so it doesn't hold on to the destroyed model.
void GameRootCtrl_Water::ReplaceFollowBall(const std::string& model, const Vec3& at) {
  if (_followBall) rb::Destroy(_followBall.get());
  _followBall = ModeServices<M>::InstantiateCached(kBallFolder + model + kBallSuffix, _playerRoot.get());
  if (_followBall) _followBall->transform().setPosition(at);
  if (auto* ctrl = _playerBall ? _playerBall->gameObject()->GetComponent<BallController_Water>() : nullptr) {
    ctrl->_followBall = _followBall;
  }
}

void GameRootCtrl_Water::SetBallBody(float mass, float radius) {
  if (rb::Rigidbody* body = runBall()) body->setMass(mass);
  if (auto* sphere = _playerBall ? _playerBall->gameObject()->GetComponent<rb::SphereCollider>() : nullptr) {
    sphere->setRadius(radius);
  }
}

// Puts the ball back at rest on the spawn pose. With isGame true (a respawn within a run) it keeps
// the current size and model; with false it returns to the normal size and builds the selected
// ball anew, which is also how Start gets its first model. Without a body nothing happens, not
// even the model swap.
void GameRootCtrl_Water::resetBallPos(bool isGame) {
  rb::Rigidbody* body = runBall();
  if (!body) return;
  body->setVelocity(Vec3(0));
  body->setAngularVelocity(Vec3(0));
  body->setConstraints(authoredConstraints_);
  // Kinematic while body and model are moved, so that physics doesn't push the ball on the way;
  // the last line hands it back to the simulation.
  body->setIsKinematic(true);
  if (!isGame) {
    SetBallBody(kNormalBallSize.mass, kNormalBallSize.radius);
    ReplaceFollowBall(SelectedBallName(), _ballStartPos);
  }
  if (_followBall) {
    rb::Transform& follow = _followBall->transform();
    // Undoes a broken ball on a kept model: the whole ball shows again, and the pieces are hidden
    // and gathered at their origin for the next break.
    if (rb::Transform* whole = follow.Find("Ball")) whole->gameObject()->SetActive(true);
    if (rb::Transform* pieces = follow.Find("_bodyRoot")) {
      pieces->gameObject()->SetActive(false);
      for (const auto& piece : pieces->children()) piece->transform().setLocalPosition(Vec3(0));
    }
    follow.setPosition(_ballStartPos);
    follow.setLocalEulerAngles(_ballStartRot);
  }
  _playerBall->setPosition(_ballStartPos);
  _playerBall->setLocalEulerAngles(_ballStartRot);
  body->setIsKinematic(false);
}

void GameRootCtrl_Water::resetCameraPos() {
  if (!CameraRoot || !_camera) return;
  CameraRoot->setPosition(_ballStartPos);
  CameraRoot->setLocalEulerAngles(_ballStartRot);
  _camera->setLocalPosition(cameraStartPos);
  _camera->setLocalEulerAngles(cameraStartRot);
}

// ---- shop: ball model and preview ---------------------------------------------------

void GameRootCtrl_Water::updateBall(const std::string&, const std::any& payload) {
  using E = M::EventNames;
  // The payload decides: an int is the row of the model to show, the two names open and close the
  // preview. A row outside bollConfig throws from at().
  if (const int* row = PayloadAs<int>(payload)) {
    if (!_playerBall) Debugger::LogError("GameRootCtrl updateBall _playerBall==null");
    ReplaceFollowBall(bollConfig.at(*row)->name, _playerBall ? _playerBall->position() : Vec3(0));
  } else if (PayloadIs(payload, E::value_OpenBall)) {
    // isUpdateBall is set by the callback passed along, not here; from then on Update spins the
    // model while no run is live.
    if (CameraRoot && _camera) OpenBallPreview(*CameraRoot, *_camera, _ballStartRot, [this] { isUpdateBall = true; });
  } else if (PayloadIs(payload, E::value_CloseBall)) {
    // The spin stops first, since Update would otherwise go on turning the model away from the
    // spawn heading set next.
    isUpdateBall = false;
    if (_followBall) _followBall->transform().setLocalEulerAngles(_ballStartRot);
    if (CameraRoot && _camera) ClosePreview(*CameraRoot, *_camera, cameraStartPos, _ballStartRot);
  }
}

void GameRootCtrl_Water::gameUpdateBall(const std::string&, const std::any& payload) {
  const auto* type = PayloadAs<std::string>(payload);
  // An unknown size keeps the ball as it is (no model of an empty name to show).
  const std::optional<BallSize> size = type ? BallSizeNamed(*type) : std::nullopt;
  if (!size || !_playerBall) return;
  SetBallBody(size->mass, size->radius);
  // A size without a model of its own changes mass and radius but shows the player's selected
  // ball.
  const std::string model = size->model.empty() ? SelectedBallName() : std::string(size->model);
  ReplaceFollowBall(model, _playerBall->position() - rb::math::kUp);
}

// ---- run start, death, restart --------------------------------------------------------

void GameRootCtrl_Water::addLevelReset(const std::string&, const std::any&) {
  // The count allows four respawns if nothing else changes it: deaths take it from 5 to 4, 3, 2
  // and 1, and the fifth death finds it below 2 in RespawnOrLose and loses.
  saves().saveData().BallNum = 5;
  saves().SaveToLocal();
  EventMgr::Instance()->Emit(M::EventNames::updateResetBall);
  common().isIdle = false;
  // Stops every running tween, so that a camera move begun in a preview can't pull the view about
  // during the run.
  rb::tween::KillAll();
  SetSharkAttacking(false);
  ArmLevelPieces();
}

void GameRootCtrl_Water::ballDie(const std::string&, const std::any& payload) {
  using C = CollisionName_Water;
  // Cleared before the cause is looked at, so runLive is already false while a death sequence
  // plays. A death without payload skips the sequences and goes straight to RespawnOrLose.
  common().isGame = false;
  if (!payload.has_value()) return RespawnOrLose();
  if (PayloadIs(payload, C::dead_Panel)) return WaterDeath::Drown(*this);
  if (PayloadIs(payload, C::dead_Obstacle)) return WaterDeath::Break(*this);
}

void GameRootCtrl_Water::RespawnOrLose() {
  SetSharkAttacking(false);
  auto& save = saves().saveData();
  // The last ball isn't taken off the count: a loss leaves the save as it is, moves only the
  // camera back and opens the lose screen.
  if (save.BallNum < 2) {
    resetCameraPos();
    ModeServices<M>::ShowScreen("UI_GameLose");
    return;
  }
  save.BallNum -= 1;
  saves().SaveToLocal();
  EventMgr::Instance()->Emit(M::EventNames::updateResetBall);
  resetBallPos(true);
  resetCameraPos();
  // Set last, so the run doesn't count as live while the ball still lies where it died.
  common().isGame = true;
}

void GameRootCtrl_Water::gameRestarte(const std::string&, const std::any&) {
  WaterLevel::Reload(*this, ContentLevelNumber());
  if (!_curLevel) {
    Debugger::Log("load curlevel is null");
    return;
  }
  // Must follow the reload and precede the resets: the start and finish belong to the new level,
  // and the resets read the pose derived from them.
  updatePos();
  resetBallPos(false);
  resetCameraPos();
}

// ---- win --------------------------------------------------------------------------------

void GameRootCtrl_Water::gameWin(const std::string&, const std::any&) {
  common().isGame = false;
  if (_playerBall) PlayEffectAt(Effect_GameWin.get(), _playerBall->position() + rb::math::kUp * 2.0f);
  AdvanceLoopedLevel(saves().saveData(), common().maxLevelNum);
  // _curLevel is still the level just won, though the save has been advanced. A level without this
  // point opens the win screen at once; otherwise the screen waits for the glide to end.
  _CameraPoint_Win = _curLevel ? _curLevel->transform().Find(WaterLevel::kCameraPointWin) : nullptr;
  if (!_CameraPoint_Win || !CameraRoot) {
    ModeServices<M>::ShowScreen("UI_GameWin");
    return;
  }
  rb::tween::Move(*CameraRoot, _CameraPoint_Win->position(), kWinGlideSeconds)
      .OnUpdate([this] {
        // Aimed anew at each step, because the moving root carries the camera along and would turn
        // the ball out of view.
        if (_camera && _playerBall) _camera->LookAt(_playerBall->position());
      })
      .OnComplete([] { ModeServices<M>::ShowScreen("UI_GameWin"); });
}

// ---- every frame ------------------------------------------------------------------------

void GameRootCtrl_Water::Update() {
  const float dt = rb::Time::deltaTime();
  if (!common().isGame && isUpdateBall && _followBall) {
    TurnAboutVertical(_followBall->transform(), kBallSpinDegreesPerSecond, dt);
  }
  // Developer shortcut.
  if (rb::Input::GetKeyDown("space")) MoveBallOntoFinish();
  ShadowTheBall(dt);
}

void GameRootCtrl_Water::ShadowTheBall(float dt) {
  // During an attack the shark root is left alone, or this pull would fight the attack's own
  // movement.
  if (!_obstacle_Shark || !_followBall || sharkAttacking_) return;
  rb::Transform& shark = *_obstacle_Shark;
  // The ball's place in the shark root's own space: the two hang under different roots.
  const rb::Transform* parent = shark.parent();
  Vec3 ahead = CameraRoot ? CameraRoot->forward() : Vec3(0, 0, 1);
  // Flattened so that a tilted camera root doesn't shorten the distance ahead or shift the side.
  ahead.y = 0;
  ahead = rb::math::SafeNormalize(ahead);
  // A quarter turn of the heading: ahead (0, 0, 1) gives right (1, 0, 0).
  const Vec3 right(ahead.z, 0, -ahead.x);
  const rb::Rigidbody* body = runBall();
  // Easing at rate 2 trails a steadily moving goal by half its speed. At 10 units a second that is
  // 5 units, just what this lead adds.
  const Vec3 lead = body ? body->velocity() / kSharkShadowRate : Vec3(0);
  const Vec3 ball = _followBall->transform().position();
  // Beside the track where the water is open: a piece of track over the spot (a turn
  // ahead) hides the shark, so it crosses to the other side.
  const auto covered = [&](float side) {
    // The ray runs from 10 above the ball's height to 10 below it. A hit counts as cover only when
    // it is more than 1 above the shark root: with the root at y -1, a hit at y 0.5 covers the
    // spot and one at y -0.5 doesn't.
    const Vec3 spot = ball + ahead * kSharkAhead + right * (kSharkAside * side);
    rb::RaycastHit hit;
    return rb::Physics::Raycast(Vec3(spot.x, ball.y + kSharkCoverProbe, spot.z), Vec3(0, -1, 0), 2 * kSharkCoverProbe,
                                hit, rb::QueryTriggers::Ignore) &&
           hit.point.y > shark.position().y + 1;
  };
  // Changes sides only if the other side is open. With both covered it stays, and so doesn't flip
  // back and forth every frame.
  if (covered(sharkSide_) && !covered(-sharkSide_)) sharkSide_ = -sharkSide_;
  const Vec3 goal = ball + ahead * kSharkAhead + right * (kSharkAside * sharkSide_) + lead;
  const Vec3 at = parent ? parent->InverseTransformPoint(goal) : goal;
  const Vec3 local = shark.localPosition();
  // Only x and z follow the ball; the root keeps its own local height, so a jumping or falling
  // ball doesn't lift or sink the shark.
  shark.setLocalPosition(rb::math::Lerp(local, Vec3(at.x, local.y, at.z), kSharkShadowRate * dt));
}

rb::Transform* GameRootCtrl_Water::SharkBody() const {
  return _obstacle_Shark && _obstacle_Shark->childCount() > 0 ? _obstacle_Shark->GetChild(0) : nullptr;
}

// Shared by the skip button and the space key. It changes the position only and does not itself
// declare a win.
void GameRootCtrl_Water::MoveBallOntoFinish() {
  if (_playerBall && _endObj) _playerBall->setPosition(_endObj->position());
}

void GameRootCtrl_Water::SkipLevel() {
  rb::GameObject* root = rb::GameObject::Find("GameRoot(Clone)");
  // Does nothing when no such object exists or when the root carries a different mode's component.
  if (auto* ctrl = root ? root->GetComponent<GameRootCtrl_Water>() : nullptr) ctrl->MoveBallOntoFinish();
}
