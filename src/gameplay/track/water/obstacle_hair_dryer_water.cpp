/*
 * Runs a blower that either lifts the ball without a break or pushes it aside in timed bursts.
 * Update() flips isCD as each phase ends and Blowing() reads it, so the stay handler pushes in the
 * blowing phase only. Enter and exit share frozen_, which ties a lifting blower's rotation freeze
 * to the ball's time inside.
 */
#include "gameplay/track/water/obstacle_hair_dryer_water.h"

#include "base/debugger.h"
#include "gameplay/track/player_contact.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obstacle_HairDryer_Water);

void Obstacle_HairDryer_Water::Fields(rb::FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("isGoUp", isGoUp);
  v.Field("time_interval", time_interval);
  v.Field("time_length", time_length);
}

void Obstacle_HairDryer_Water::Awake() {
  time_interval_cur = time_interval;
  time_length_cur = 0;
  isCD = true;
  if (rb::Transform* effect = transform().Find("Effect_HairDryer")) _effect = effect->gameObject();
  _shanYe = transform().Find("shanYe");
  // A lifting blower shows its wind from the start; the others begin hidden, in step with isCD.
  ShowWind(isGoUp);
}

void Obstacle_HairDryer_Water::ShowWind(bool on) {
  if (_effect) _effect->SetActive(on);
}

void Obstacle_HairDryer_Water::Update() {
  if (_shanYe) _shanYe->Rotate(rb::Vec3(0, 0, kFanStep));
  if (isGoUp) return;
  const float dt = rb::Time::deltaTime();
  // Each phase lasts its own time: still for time_interval, blowing for time_length.
  if (isCD) {
    time_interval_cur -= dt;
    if (time_interval_cur <= 0) {
      // Time past the end of a phase is dropped, so a phase lasts until the first frame at or
      // beyond its length.
      time_interval_cur = time_interval;
      time_length_cur = 0;
      ShowWind(true);
      isCD = false;
    }
  } else {
    time_length_cur += dt;
    if (time_length_cur >= time_length) {
      time_length_cur = 0;
      ShowWind(false);
      isCD = true;
    }
  }
}

void Obstacle_HairDryer_Water::OnTriggerEnter(const rb::Collision& other) {
  if (!IsPlayer(other)) return;
  _rigidbody = BodyOf(other);
  if (!isGoUp || !_rigidbody) return;
  // Records only the flags that are not set yet: if rotation about x is already frozen, this holds
  // y and z, and the exit leaves x frozen.
  frozen_ = rb::RigidbodyConstraints::FreezeRotation & ~_rigidbody->constraints();
  _rigidbody->setConstraints(_rigidbody->constraints() | frozen_);
}

void Obstacle_HairDryer_Water::OnTriggerStay(const rb::Collision& other) {
  if (!IsPlayer(other) || !Blowing()) return;
  rb::Rigidbody* ball = BodyOf(other);
  if (!ball) return;
  if (isGoUp) {
    ball->AddForce(rb::Vec3(0, speed, 0));
    Debugger::Log(speed);
    return;
  }
  // Normalized before the height is dropped, so a ball higher up is pushed less: a direction of
  // (0.6, 0.8, 0) gives 0.6 of speed.
  const rb::Vec3 d = rb::math::SafeNormalize(ball->position() - transform().position());
  ball->AddForce(rb::Vec3(d.x * speed, 0, d.z * speed));
}

void Obstacle_HairDryer_Water::OnTriggerExit(const rb::Collision& other) {
  if (!IsPlayer(other) || !isGoUp) return;
  if (rb::Rigidbody* ball = BodyOf(other)) ball->setConstraints(ball->constraints() & ~frozen_);
  frozen_ = 0;
}
