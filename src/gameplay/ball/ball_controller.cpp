/*
 * Drives the player ball: each frame of a live run steers the body, counts air time, moves the
 * chase camera and puts the visible ball on the body, while physics contacts mark the ground and
 * end the run. The mode's Traits supply the steps that differ, and the steering rule calls back
 * into Brake, RollTorque and Push. Start must have found the Rigidbody before any of this works,
 * and the shared isGame flag gates it. ChaseCamera stores the angle that Brake tests, so steering
 * done in Update sees the one from the frame before.
 */
#include "gameplay/ball/ball_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/camera/chase_step.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/app/app.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "services/common/common_water.h"
#include "services/common/common.h"
#include "services/event/event_mgr.h"

using rb::Vec3;

template <class M, class Self>
bool BallControllerOf<M, Self>::RunLive() const {
  return M::CommonState::Instance().isGame;
}

template <class M, class Self>
void BallControllerOf<M, Self>::Start() {
  StartCoroutine(StartRoutine());
}

template <class M, class Self>
rb::Routine BallControllerOf<M, Self>::StartRoutine() {
  _rigidbody = GetComponent<rb::Rigidbody>();
  // Used without a check: the ball must have its Rigidbody before this component starts.
  _rigidbody->setMaxAngularVelocity(maxAngular);
  if constexpr (Traits::kEffects) {
    Particle_Collision = ModeServices<M>::InstantiateCached(Traits::kCollisionEffect);
    Particle_GetCoin = ModeServices<M>::InstantiateCached(Traits::kCoinEffect);
  }
  // The camera root must be handed over before Start; without it camera stays null, and the chase
  // and the lens change do nothing.
  if (_cameraRoot) camera = _cameraRoot->Find("Camera3D");
  cameraStartPos = Traits::CameraRest();
  co_await rb::Seconds(0.5f);
  // The desktop plays with the mouse; --touch turns drags into touches (the phone way).
  isEditor = !rb::App::touchMode();
  if constexpr (Traits::kEffects) {
    EventMgr::Instance()->AddListener(M::EventNames::playGetCoinParticle,
                                      event_handler(this, &BallControllerOf::eventGetCoin));
    // Set only once the listener exists: a ball destroyed during the half second's wait, or one of
    // a mode without effects, has nothing to remove.
    subscribed_ = true;
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnDestroy() {
  if (subscribed_ && EventMgr::HasInstance()) {
    EventMgr::Instance()->RemoveListener(M::EventNames::playGetCoinParticle,
                                         event_handler(this, &BallControllerOf::eventGetCoin));
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::Update() {
  if (!RunLive() || !_rigidbody) return;
  // The steering rule picks its moment at compile time: here, before the camera moves, or in
  // LateUpdate. Exactly one of the two calls is compiled in.
  if constexpr (!Traits::Steering::kAfterUpdates) SetBallForce();
  const float dt = rb::Time::deltaTime();
  // Counts only frames the mode's falling rule accepts, so it can be less than the real time in
  // the air. OnCollisionStay sets it back to zero.
  if (!isGround && Traits::Falling::IsFall(*_rigidbody)) GroundTime += dt;
  ChaseCamera(dt);
  RollFollowBall();
}

template <class M, class Self>
void BallControllerOf<M, Self>::LateUpdate() {
  if constexpr (Traits::Steering::kAfterUpdates) {
    if (RunLive() && _rigidbody) SetBallForce();
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::ChaseCamera(float dt) {
  if (!_cameraRoot || !camera) return;
  ChaseBall ball;
  ball.position = _rigidbody->position();
  ball.velocity = _rigidbody->velocity();
  ball.isGround = isGround;
  ball.groundTime = GroundTime;
  ball.falling = Traits::Falling::IsFall(*_rigidbody);
  ball.cameraStartPos = cameraStartPos;
  ball.cameraRotaSpeed = cameraRotaSpeed;
  ChaseRig rig{*_cameraRoot, *camera, camera->gameObject()->GetComponent<rb::Camera>()};
  ChaseResult result = ChaseStep<M>(rig, ball, angle, dt);
  lastMagnitude = result.speed;
  // The angle goes into the step and its new value replaces it, so the result of one frame is the
  // start of the next.
  angle = result.angle;
  hitInfo = result.hit;
}

template <class M, class Self>
void BallControllerOf<M, Self>::RollFollowBall() {
  if (!_followBall) return;
  rb::Transform& follow = _followBall->transform();
  // The visible ball takes only the position from the body; its turn is left to the mode's roll
  // step.
  follow.setPosition(_rigidbody->position());
  Traits::Roll::Apply(follow, *_rigidbody, xRot, rotSpeed);
}

template <class M, class Self>
void BallControllerOf<M, Self>::Brake(float yc) {
  if (yc < 0 && std::abs(angle) < 10) {
    const Vec3 w = _rigidbody->angularVelocity();
    // A spin of (10, 4, -20) becomes (9, 0, -18). The loss repeats with every call: after ten
    // about 35 % of the x and z spin is left. At 10 degrees or more off the camera's heading
    // nothing is braked.
    _rigidbody->setAngularVelocity(Vec3(0.9f * w.x, 0, 0.9f * w.z));
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::SetBallForce() {
  // Update and LateUpdate check the run and the body first; Brake, RollTorque and Push rely on
  // that and use _rigidbody unchecked.
  Traits::Steering::Apply(*this, ReadSteerInput(isEditor), isEditor, rb::Time::deltaTime());
}

template <class M, class Self>
void BallControllerOf<M, Self>::Push(const Vec3& force) {
  _rigidbody->AddForce(force);
}

template <class M, class Self>
void BallControllerOf<M, Self>::RollTorque(float tx, float ty) {
  if (!_cameraRoot) return;
  // A ball rolls at right angles to its spin axis, so the sideways drag turns it about the forward
  // axis and the forward drag about the right one. A tx of 0.5 with the factor 1000 gives a torque
  // of 500.
  _rigidbody->AddTorque(-_cameraRoot->forward() * (tx * initial_torque));
  _rigidbody->AddTorque(_cameraRoot->right() * (ty * initial_torque));
}

template <class M, class Self>
void BallControllerOf<M, Self>::SetFieldOfView(float degrees) {
  if (!camera) return;
  if (auto* lens = camera->gameObject()->GetComponent<rb::Camera>()) lens->fieldOfView = degrees;
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnCollisionEnter(const rb::Collision& other) {
  using Contacts = typename Traits::Contacts;
  if (!RunLive() || !_rigidbody) return;
  // The win is tested first, so a contact that both rules accept ends the run as won.
  if (Contacts::Wins(other.name, other.tag)) {
    ModeServices<M>::StopAllSounds();
    EventMgr::Instance()->Emit(M::EventNames::gameWin);
    Traits::Ending::Win(*this);
  } else if (Contacts::Kills(other.name, other.tag) && diedInFrame_ != rb::Time::frameCount()) {
    // Two deadly objects touched in one fall (a seam, a surface on the kill plane) cost
    // one spare ball: the contacts gathered before the respawn are stale.
    diedInFrame_ = rb::Time::frameCount();
    ModeServices<M>::StopAllSounds();
    // A second deadly contact in the same frame skips this branch and gets only the impact step
    // below; from the next frame on a death counts again.
    Traits::Ending::Die(*this, other);
  }
  // Comes after StopAllSounds, so the sound of the contact that ended the run is not cut off with
  // the rest. The speed is read after the ending step.
  Traits::Impact::Play(*this, other, glm::length(_rigidbody->velocity()));
}

template <class M, class Self>
void BallControllerOf<M, Self>::StopLoop(int& channel, bool& playing) {
  if (!playing) return;
  ModeServices<M>::StopSound(channel);
  // The volume goes back to full for whatever plays on this channel next; it has to happen before
  // the channel number is dropped.
  ModeServices<M>::ChangeSoundVolume(channel, 1);
  channel = kNoSound;
  playing = false;
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnCollisionStay(const rb::Collision& other) {
  using C = typename Traits::Collision;
  if (!RunLive() || !_rigidbody) return;
  // Only these two tags make ground: resting on anything else neither sets isGround nor clears the
  // air time, though the rolling step below still sees the contact.
  if (other.tag == C::path || other.tag == C::pipe) {
    isGround = true;
    GroundTime = 0;
  }
  Traits::Rolling::Stay(*this, other);
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnCollisionExit(const rb::Collision& other) {
  if (!RunLive()) return;
  Traits::Rolling::Exit(*this, other);
}

template <class M, class Self>
void BallControllerOf<M, Self>::gameUpdateBall(const std::string& type, const Vec3& pos)
  requires requires { M::EventNames::gameUpdateBall; }
{
  constexpr float kStepSeconds = 0.5f;
  if (!_rigidbody) return;
  rb::Transform& body = transform();
  // Kinematic until resume, so gravity and steering forces cannot pull the body off the tween's
  // path.
  _rigidbody->setIsKinematic(true);
  rb::tween::Move(body, Vec3(pos.x, body.position().y, pos.z), kStepSeconds).OnComplete([this, type] {
    // The run stays live during the glide, so the camera follows it; it is held only for the swap.
    // With a visible ball the three steps take 1.5 s, without one just the glide's 0.5 s.
    M::CommonState::Instance().isGame = false;
    auto afterSink = [this, type] {
      // Sent while the old ball is down, so the swap happens between sinking and rising.
      EventMgr::Instance()->Emit(M::EventNames::gameUpdateBall, type);
      auto resume = [this] {
        if (_rigidbody) _rigidbody->setIsKinematic(false);
        M::CommonState::Instance().isGame = true;
      };
      // Tested again, because the handlers of the event may have changed the visible ball.
      if (!_followBall) return resume();
      rb::tween::Move(_followBall->transform(), transform().position(), kStepSeconds).OnComplete(resume);
    };
    if (!_followBall) return afterSink();
    // The depth is taken from the body, not from the visible ball: a body at local height 0.5
    // sends it to -0.5.
    rb::tween::LocalMoveY(_followBall->transform(), transform().localPosition().y - 1, kStepSeconds)
        .OnComplete(afterSink);
  });
}

template <class M, class Self>
void BallControllerOf<M, Self>::eventGetCoin(const std::string&, const std::any& payload) {
  // The position goes through its text form, one decimal a component, and back.
  std::string text;
  if (const auto* at = PayloadAs<Vec3>(payload)) {
    char buffer[96];
    // For example (1.26, 0, -3.04) becomes "(1.3, 0.0, -3.0)", and the effect plays at that
    // rounded place. A payload that is already text is used as it is; any other type plays
    // nothing.
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", at->x, at->y, at->z);
    text = buffer;
  } else if (const auto* given = PayloadAs<std::string>(payload)) {
    text = *given;
  } else {
    return;
  }
  PlayEffectAt(Particle_GetCoin.get(), M::CommonState::StChangeV3(text));
}

// Instantiates every member for the three modes, except that gameUpdateBall is made only where the
// mode's event names include it.
template class BallControllerOf<DidUdivMode, BallController>;
template class BallControllerOf<TesselMode, BallController_Tessel>;
template class BallControllerOf<VozedOvudMode, BallController_Water>;

RB_REGISTER_COMPONENT(BallController);
RB_REGISTER_COMPONENT(BallController_Tessel);
RB_REGISTER_COMPONENT(BallController_Water);
