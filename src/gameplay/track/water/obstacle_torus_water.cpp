/*
 * Plays the obstacle sound on player contact, then pushes the ball straight out from this object's
 * position.
 */
#include "gameplay/track/water/obstacle_torus_water.h"

#include "gameplay/level_root/mode_services.h"
#include "gameplay/track/player_contact.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obstacle_Torus_Water);

void Obstacle_Torus_Water::Fields(rb::FieldVisitor& v) { v.Field("speed", speed); }

void Obstacle_Torus_Water::OnCollisionEnter(const rb::Collision& other) {
  if (!IsPlayer(other)) return;
  ModeServices<VozedOvudMode>::PlaySound(VozedOvudMode::SoundNames::obstacle);
  rb::Rigidbody* ball = BodyOf(other);
  if (!ball) return;
  // Normalised before y is dropped, so height takes from the push: d (0.6, 0.8, 0) at speed 10
  // gives 6.
  const rb::Vec3 d = rb::math::SafeNormalize(ball->position() - transform().position());
  ball->AddForce(rb::Vec3(d.x * speed, 0, d.z * speed), rb::ForceMode::VelocityChange);
}
