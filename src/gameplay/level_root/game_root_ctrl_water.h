// VozedOvud's level root, on the game root object ("GameRoot(Clone)"). One live level
// ("Level" + n + "_Water" from page "level"), reloaded on every restart (the main
// screen restarts after a win). It makes the ball and its controller, puts ball and
// camera at the spawn pose, arms the size pickups and checkpoints at run start,
// answers a death by drowning (the shark attacks, the ball sinks) or breaking, swaps
// the ball's size on "gameUpdateBall", runs the win sequence and the looped level
// bookkeeping, and lets the shark under "SharkRoot" shadow the ball.
//
// Events heard: "updateBall", "gameUpdateBall", "addLevelReset", "ballDie",
// "gameRestarte", "gameWin". Sent: "updateResetBall". Screens opened: "UI_GameLose",
// "UI_GameWin".
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/level_root/level_run.h"
#include "gameplay/level_root/water_level.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "services/config/config_records.h"
#include "services/mode/mode_traits.h"

namespace rb {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace rb

class GameRootCtrl_Water final : public rb::Behaviour, public LevelRun, public WaterLevel::Objects {
  RB_COMPONENT(GameRootCtrl_Water)

 public:
  using Mode = VozedOvudMode;
  // Its level set: a win loads nothing, the main screen reloads the level.
  using Levels = WaterLevel;

  rb::Ref<rb::Transform> CameraRoot;
  rb::Ref<rb::Transform> _camera;  // first child of the camera root
  rb::Ref<rb::Transform> _levelRoot;
  rb::Ref<rb::Transform> _playerRoot;
  rb::Ref<rb::Transform> _playerBall;  // "Ball_Rg", the body
  rb::Ref<rb::GameObject> _followBall;  // the visible ball, children "Ball" and "_bodyRoot"
  // The level object (_curLevel) comes with WaterLevel::Objects.
  rb::Ref<rb::Transform> _startObj;
  rb::Ref<rb::Transform> _endObj;
  rb::Ref<rb::Transform> _CameraPoint_Win;
  // The spawn pose; checkpoints move it through setSpawnPose.
  rb::Vec3 _ballStartPos{0};
  rb::Vec3 _ballStartRot{0};
  rb::Ref<rb::GameObject> Effect_GameWin;
  rb::Ref<rb::GameObject> Effect_Spray;
  // The shop's ball preview spins the ball (this mode has no sky preview and no idle
  // camera).
  bool isUpdateBall = false;
  rb::Ref<rb::Transform> _obstacle_Shark;  // "SharkRoot"
  rb::Vec3 cameraStartPos{0, 2.5f, -5};
  rb::Vec3 cameraStartRot{16, 0, 0};

  // The HUD's skip button: the ball jumps onto the finish.
  static void SkipLevel();

  // Ball and camera at the spawn pose. `isGame` false (level start, restart): the
  // normal ball of the selected model; true (a respawn): the ball keeps its size.
  void resetBallPos(bool isGame);
  void resetCameraPos();

  rb::Rigidbody* runBall() const override;
  bool runBallGrounded() const override;
  rb::Transform* runCameraRoot() const override { return CameraRoot.get(); }
  rb::GameObject* runLevel() const override { return _curLevel.get(); }
  bool runLive() const override;
  void setSpawnPose(const rb::Vec3& position, const rb::Vec3& euler) override;

  // What the level set and the death steps build on.
  int ContentLevelNumber() const;
  rb::GameObject* LoadLevel(int n);
  void updatePos();
  // The shark's body: the first child of "SharkRoot"; nullptr without one.
  rb::Transform* SharkBody() const;
  // While the shark attacks it neither swims nor shadows the ball.
  void SetSharkAttacking(bool on);
  // After a death's animation: respawn with one spare ball less, or the lose screen.
  void RespawnOrLose();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using Handler = void (GameRootCtrl_Water::*)(const std::string&, const std::any&);
  void Subscribe(bool on);

  void updateBall(const std::string& name, const std::any& payload);
  void gameUpdateBall(const std::string& name, const std::any& payload);
  void addLevelReset(const std::string& name, const std::any& payload);
  void ballDie(const std::string& name, const std::any& payload);
  void gameRestarte(const std::string& name, const std::any& payload);
  void gameWin(const std::string& name, const std::any& payload);

  void ApplySavedSky();
  // A new visible ball of `model` (a balls row's name or a size's model) under the
  // player root at `at`, handed to the ball controller.
  void ReplaceFollowBall(const std::string& model, const rb::Vec3& at);
  std::string SelectedBallName() const;
  void SetBallBody(float mass, float radius);
  void MoveBallOntoFinish();
  void ShadowTheBall(float dt);
  // Run start: every size pickup under the level's "ResetRoot" shows its ball, every
  // checkpoint under "OtherRoot" learns whose spawn pose it moves.
  void ArmLevelPieces();

  std::vector<std::shared_ptr<const balls_Water>> bollConfig;
  // The body's constraints as its template has them: a spawn puts them back (a
  // blower's freeze ends there) and keeps what the ball is made with.
  int authoredConstraints_ = 0;
  bool sharkAttacking_ = false;
  float sharkSide_ = 1;  // the shark holds to the ball's right (1) or left (-1)
};
