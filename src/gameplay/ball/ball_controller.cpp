#include "gameplay/ball/ball_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gameplay/camera/chase_step.h"
#include "gameplay/level_root/effect_instance.h"
#include "gameplay/level_root/mode_services.h"
#include "platform/app/app.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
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
  _rigidbody->setMaxAngularVelocity(maxAngular);
  Particle_Collision = ModeServices<M>::InstantiateCached(Traits::kCollisionEffect);
  Particle_GetCoin = ModeServices<M>::InstantiateCached(Traits::kCoinEffect);
  if (_cameraRoot) camera = _cameraRoot->Find("Camera3D");
  cameraStartPos = Vec3(0, 3, -6);
  co_await rb::Seconds(0.5f);
  // The desktop plays with the mouse; --touch turns drags into touches (the phone way).
  isEditor = !rb::App::touchMode();
  EventMgr::Instance()->AddListener(M::EventNames::playGetCoinParticle,
                                    event_handler(this, &BallControllerOf::eventGetCoin));
  subscribed_ = true;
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
  const float dt = rb::Time::deltaTime();
  if (!isGround) GroundTime += dt;
  ChaseCamera(dt);
  RollFollowBall();
}

template <class M, class Self>
void BallControllerOf<M, Self>::LateUpdate() {
  if (RunLive() && _rigidbody) SetBallForce();
}

template <class M, class Self>
void BallControllerOf<M, Self>::ChaseCamera(float dt) {
  if (!_cameraRoot || !camera) return;
  ChaseBall ball;
  ball.position = _rigidbody->position();
  ball.velocity = _rigidbody->velocity();
  ball.isGround = isGround;
  ball.groundTime = GroundTime;
  ball.cameraStartPos = cameraStartPos;
  ball.cameraRotaSpeed = cameraRotaSpeed;
  ChaseRig rig{*_cameraRoot, *camera, camera->gameObject()->GetComponent<rb::Camera>()};
  ChaseResult result = ChaseStep<M>(rig, ball, angle, dt);
  lastMagnitude = result.speed;
  angle = result.angle;
  hitInfo = result.hit;
}

template <class M, class Self>
void BallControllerOf<M, Self>::RollFollowBall() {
  if (!_followBall) return;
  rb::Transform& follow = _followBall->transform();
  follow.setPosition(_rigidbody->position());
  if (_rigidbody->angularVelocity() == Vec3(0)) return;
  const Vec3 v = _rigidbody->velocity();
  if (v != Vec3(0)) follow.setRotation(rb::math::LookRotation(v));
  xRot += std::min(glm::length(v), 7.0f) * rotSpeed;
  while (xRot > 360) xRot -= 360;
  follow.setLocalEulerAngles(Vec3(xRot, follow.localEulerAngles().y, 0));
}

template <class M, class Self>
void BallControllerOf<M, Self>::Brake(float yc) {
  if (yc < 0 && std::abs(angle) < 10) {
    const Vec3 w = _rigidbody->angularVelocity();
    _rigidbody->setAngularVelocity(Vec3(0.9f * w.x, 0, 0.9f * w.z));
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::SetBallForce() {
  const float dt = rb::Time::deltaTime();
  const rb::Steering& steer = rb::Input::intent().steer;
  const float x = steer.drag.x;
  const float y = steer.drag.y;
  const Vec3 drag(x, 0, y);
  const float m = glm::length(drag);
  const Vec3 dir = _cameraRoot ? _cameraRoot->TransformDirection(rb::math::SafeNormalize(drag)) : drag;
  const Vec3 flatDir(dir.x, 0, dir.z);
  const float xc = std::clamp(x, -15.0f, 15.0f);
  const float yc = std::clamp(y, -15.0f, 15.0f);
  float tx = 0, ty = 0;
  if (isEditor) {
    if (!steer.held) {
      addIncrement = std::max(0.0f, addIncrement - dt);
      return;
    }
    Brake(yc);
    addIncrement = std::min(1.0f, addIncrement + 10 * dt);
    if (!isGround) {
      _rigidbody->AddForce(flatDir * forceScale * std::min(m, 3.0f));
      return;
    }
    tx = xc * addIncrement;
    ty = yc * addIncrement;
  } else {
    if (!steer.moved) {
      addIncrement = std::max(0.0f, addIncrement - 2 * dt);
      return;
    }
    Brake(yc);
    addIncrement = std::min(1.0f, addIncrement + 10 * dt);
    ty = yc * addIncrement;
    tx = xc * addIncrement * 0.6f;
    // Pulling back or steering mostly sideways is weaker.
    if (!(ty > 0 && tx < ty)) ty *= 0.5f;
    if (!isGround) {
      _rigidbody->AddForce(flatDir * forceScale * addIncrement);
      return;
    }
  }
  if (!_cameraRoot) return;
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
  using C = typename Traits::Collision;
  using S = typename M::SoundNames;
  if (!RunLive() || !_rigidbody) return;
  if (other.name == C::winPoint) {
    ModeServices<M>::StopAllSounds();
    EventMgr::Instance()->Emit(M::EventNames::gameWin);
    SetFieldOfView(60);
  } else if (other.name == C::dead) {
    ModeServices<M>::StopAllSounds();
    EventMgr::Instance()->Emit(M::EventNames::ballDie);
    ModeServices<M>::PlaySound(S::respawnBall);
    SetFieldOfView(60);
  }
  const float speed = glm::length(_rigidbody->velocity());
  if (speed >= 10 && other.tag == C::obstacle) ModeServices<M>::PlaySound(S::obstacle);
  const bool surface = other.tag == C::path || other.tag == C::pipe || other.tag == C::wall;
  if (lastMagnitude - speed >= hitVelocity && surface) {
    ModeServices<M>::PlaySound(S::ballcollision);
    if (!other.contacts.empty()) {
      const Vec3 at = rb::math::MoveTowards(other.contacts.front().point, _rigidbody->position(), 0.2f);
      PlayEffectAt(Particle_Collision.get(), at);
    }
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::StopLoop(int& channel, bool& playing) {
  if (!playing) return;
  ModeServices<M>::StopSound(channel);
  ModeServices<M>::ChangeSoundVolume(channel, 1);
  channel = kNoSound;
  playing = false;
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnCollisionStay(const rb::Collision& other) {
  using C = typename Traits::Collision;
  using S = typename M::SoundNames;
  if (!RunLive() || !_rigidbody) return;
  const bool onPipe = other.tag == C::pipe;
  const bool onPath = other.tag == C::path;
  if (onPath || onPipe) {
    isGround = true;
    GroundTime = 0;
  }
  const Vec3 v = _rigidbody->velocity();
  const float s = std::abs(v.x) + std::abs(v.z);
  if (s < 5 || !isGround) {
    StopLoop(audioPipeIndex, isPlayPipe);
    StopLoop(audioGroundIndex, isPlayGround);
  }
  // Only the loops this controller started: a channel it does not hold belongs to
  // some other sound.
  const float volume = std::min((s - 5) / 10, 1.0f);
  if (isPlayPipe && audioPipeIndex != kNoSound) ModeServices<M>::ChangeSoundVolume(audioPipeIndex, volume);
  if (isPlayGround && audioGroundIndex != kNoSound) ModeServices<M>::ChangeSoundVolume(audioGroundIndex, volume);
  if (s >= 5 && isGround) {
    if (!isPlayPipe && onPipe) {
      audioPipeIndex = ModeServices<M>::PlaySound(S::slidePipe, true);
      isPlayPipe = true;
    }
    if (!isPlayGround && onPath) {
      audioGroundIndex = ModeServices<M>::PlaySound(S::slidePath, true);
      isPlayGround = true;
    }
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::OnCollisionExit(const rb::Collision& other) {
  using C = typename Traits::Collision;
  if (!RunLive()) return;
  if (other.tag == C::pipe) {
    isGround = false;
    StopLoop(audioPipeIndex, isPlayPipe);
  }
  if (other.tag == C::path) {
    isGround = false;
    StopLoop(audioGroundIndex, isPlayGround);
  }
}

template <class M, class Self>
void BallControllerOf<M, Self>::eventGetCoin(const std::string&, const std::any& payload) {
  // The position goes through its text form, one decimal a component, and back.
  std::string text;
  if (const auto* at = PayloadAs<Vec3>(payload)) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f, %.1f)", at->x, at->y, at->z);
    text = buffer;
  } else if (const auto* given = PayloadAs<std::string>(payload)) {
    text = *given;
  } else {
    return;
  }
  PlayEffectAt(Particle_GetCoin.get(), M::CommonState::StChangeV3(text));
}

template class BallControllerOf<DidUdivMode, BallController>;

RB_REGISTER_COMPONENT(BallController);
