// The component on the player ball ("Ball_Rg"). While a run is live it turns the drag
// input into torque on the ground and force in the air, runs the chase camera, keeps
// the visible ball model on the body and rolls it, tracks the ground contact, plays the
// rolling and impact sounds and effects, and reports the run's end: "gameWin" on the
// finish, "ballDie" on the kill plane. The level root adds it and hands it the visible
// ball (`_followBall`) and the camera root. The flow is shared; the steering rule, the
// falling test, the roll and the contact rule are steps the mode's BallTraits choose.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "gameplay/ball/collision_name.h"
#include "gameplay/ball/contact_rule.h"
#include "gameplay/ball/drag_steering.h"
#include "gameplay/ball/falling_rule.h"
#include "gameplay/ball/follow_roll.h"
#include "gameplay/ball/impact_sound.h"
#include "gameplay/ball/rolling_sound.h"
#include "gameplay/ball/run_end_rule.h"
#include "gameplay/ball/unified_steering.h"
#include "gameplay/track/water/ball_size_change.h"
#include "platform/core/math.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "services/common/common_tessel.h"
#include "services/mode/mode_traits.h"

namespace rb {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace rb

// The values and steps of the ball controller that differ between the modes.
//   Steering   Apply(ball, input, mouseWay, dt) and kAfterUpdates (DragSteering;
//              UnifiedSteering for Tessel and VozedOvud)
//   Falling    IsFall(body): an airborne frame counts toward GroundTime (EveryAirMoment;
//              FallingByHeading for Tessel and VozedOvud)
//   Roll       Apply(follow, body, xRot, rotSpeed): the visible ball's roll (RollBySpeed;
//              RollByAngularSpeed for Tessel, CopyBodyTurn for VozedOvud)
//   Contacts   Wins(name, tag), Kills(name, tag): what ends the run (ContactsByName;
//              ContactsByTag for Tessel and VozedOvud)
//   Ending     Win(ball), Die(ball, other): the run's end besides "gameWin" and the
//              silence (EndsWithLensReset; EndsWithDeadPanelLog for Tessel, EndsWithKillerTag
//              for VozedOvud)
//   Impact     Play(ball, other, speed): a contact's sounds (ImpactWithEffect;
//              KnockOnly for VozedOvud)
//   Rolling    Stay(ball, other), Exit(ball, other): the rolling loops
//              (PipeAndFloorLoops; FloorLoopOnly for VozedOvud)
//   kEffects   the impact and coin effects exist (and the coin effect is heard)
//   CameraRest() the camera's local rest offset under its root
template <class M>
struct BallTraits;

template <>
struct BallTraits<DidUdivMode> {
  using Collision = CollisionName;
  using Steering = DragSteering;
  using Falling = EveryAirMoment;
  using Roll = RollBySpeed;
  using Contacts = ContactsByName<CollisionName>;
  using Ending = EndsWithLensReset;
  using Impact = ImpactWithEffect;
  using Rolling = PipeAndFloorLoops;
  static constexpr bool kEffects = true;
  static constexpr float kForceScale = 3000;
  static constexpr float kHitVelocity = 3;
  static constexpr const char* kCollisionEffect = "Effects/GameCollision";
  static constexpr const char* kCoinEffect = "Effects/GameGetCion";
  static rb::Vec3 CameraRest() { return rb::Vec3(0, 3, -6); }
};

template <>
struct BallTraits<TesselMode> {
  using Collision = CollisionName_Tessel;
  using Steering = UnifiedSteering;
  using Falling = FallingByHeading;
  using Roll = RollByAngularSpeed;
  using Contacts = ContactsByTag<CollisionName_Tessel>;
  using Ending = EndsWithDeadPanelLog;
  using Impact = ImpactWithEffect;
  using Rolling = PipeAndFloorLoops;
  static constexpr bool kEffects = true;
  static constexpr float kForceScale = 3000;
  static constexpr float kHitVelocity = 3;
  static constexpr const char* kCollisionEffect = "Effects_Tessel/GameCollision_Tessel";
  static constexpr const char* kCoinEffect = "Effects_Tessel/GameGetCion_Tessel";
  static rb::Vec3 CameraRest() { return Common_Tessel::Instance().cameraStartPos; }
};

template <>
struct BallTraits<VozedOvudMode> {
  using Collision = CollisionName_Water;
  using Steering = UnifiedSteering;
  using Falling = FallingByHeading;
  using Roll = CopyBodyTurn;
  using Contacts = ContactsByTag<CollisionName_Water>;
  using Ending = EndsWithKillerTag;
  using Impact = KnockOnly;
  using Rolling = FloorLoopOnly;
  static constexpr bool kEffects = false;
  static constexpr float kForceScale = 2000;
  static constexpr float kHitVelocity = 1.5f;
  static rb::Vec3 CameraRest() { return rb::Vec3(0, 2.5f, -5); }
};

template <class M, class Self>
class BallControllerOf : public rb::Behaviour {
 public:
  using Mode = M;
  using Traits = BallTraits<M>;
  static constexpr int kNoSound = -999;

  float forceScale = Traits::kForceScale;  // force factor in the air
  float cameraRotaSpeed = 0.2f;            // gain of the camera's yaw alignment
  float maxAngular = 50;                   // the body's angular speed limit, rad/s
  float initial_torque = 1000;             // torque factor on the ground
  bool isGround = true;
  float GroundTime = 0;                    // seconds since the last ground contact
  float hitVelocity = Traits::kHitVelocity;  // speed drop that counts as an impact
  float rotSpeed = 3;                      // visual roll gain of the follow ball
  float xRot = 0;                          // visual roll angle, degrees
  rb::Ref<rb::GameObject> _followBall;
  rb::Ref<rb::Transform> _cameraRoot;
  rb::Ref<rb::Transform> camera;           // "Camera3D" under the camera root
  rb::Vec3 cameraStartPos{0, 3, -6};       // camera rest offset under its root
  rb::Ref<rb::Rigidbody> _rigidbody;
  bool isEditor = true;                    // mouse input (else touch)
  float lastMagnitude = 0;                 // speed in the previous frame
  rb::RaycastHit hitInfo;
  rb::Ref<rb::GameObject> Particle_Collision;
  rb::Ref<rb::GameObject> Particle_GetCoin;
  float angle = 0;                         // signed degrees, ball heading vs camera heading
  float addIncrement = 0;                  // steering ramp, 0..1
  int audioPipeIndex = 0;                  // channel of the pipe loop
  int audioGroundIndex = 0;                // channel of the floor loop
  bool isPlayPipe = false;
  bool isPlayGround = false;

  // Steering: what the player steers this frame, turned into torque or force by the
  // mode's steering rule.
  void SetBallForce();
  // What the steering rules build on. Pulling back while heading along the camera: 10 %
  // of the spin about x and z goes, the spin about the vertical axis stops.
  void Brake(float yc);
  // Rolls the ball by the drag (tx sideways, ty forward) relative to the camera root;
  // without a camera root it does not roll.
  void RollTorque(float tx, float ty);
  // Pushes the body (in the air).
  void Push(const rb::Vec3& force);
  // What the contact steps build on.
  void SetFieldOfView(float degrees);
  void StopLoop(int& channel, bool& playing);

  // VozedOvud's size pickup at `pos`: the body glides under it (0.5 s), the visible
  // ball sinks 1 (0.5 s) while the run holds, "gameUpdateBall" with `type` lets the
  // level root swap model, mass and radius, the new ball rises onto the body (0.5 s),
  // then the run goes on.
  void gameUpdateBall(const std::string& type, const rb::Vec3& pos)
    requires requires { M::EventNames::gameUpdateBall; };

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const rb::Collision& other) override;
  void OnCollisionStay(const rb::Collision& other) override;
  void OnCollisionExit(const rb::Collision& other) override;

 private:
  rb::Routine StartRoutine();
  bool RunLive() const;
  void ChaseCamera(float dt);
  void RollFollowBall();
  void eventGetCoin(const std::string& name, const std::any& payload);
  bool subscribed_ = false;
  std::int64_t diedInFrame_ = -1;
};

class BallController final : public BallControllerOf<DidUdivMode, BallController> {
  RB_COMPONENT(BallController)
};

class BallController_Tessel final : public BallControllerOf<TesselMode, BallController_Tessel> {
  RB_COMPONENT(BallController_Tessel)
};

// The size pickup finds it on the ball as a BallSizeChange.
class BallController_Water final : public BallControllerOf<VozedOvudMode, BallController_Water>, public BallSizeChange {
  RB_COMPONENT(BallController_Water)

 public:
  void gameUpdateBall(const std::string& type, const rb::Vec3& pos) override { BallControllerOf::gameUpdateBall(type, pos); }
};

extern template class BallControllerOf<DidUdivMode, BallController>;
extern template class BallControllerOf<TesselMode, BallController_Tessel>;
extern template class BallControllerOf<VozedOvudMode, BallController_Water>;
