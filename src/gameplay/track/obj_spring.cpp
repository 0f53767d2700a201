/*
 * Launches the player ball when it enters the pad's trigger; both modes share one template body
 * and differ in the sound they play.
 */
#include "gameplay/track/obj_spring.h"

#include "gameplay/level_root/mode_services.h"
#include "gameplay/track/player_contact.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obj_Spring);
RB_REGISTER_COMPONENT(Obj_Spring_Tessel);

template <class M>
void SpringOf<M>::Fields(rb::FieldVisitor& v) {
  v.Field("addForce", addForce);
}

template <class M>
void SpringOf<M>::OnTriggerEnter(const rb::Collision& other) {
  if (!IsPlayer(other)) return;
  ModeServices<M>::PlaySound(M::SoundNames::trampoline);
  _rigidbody = BodyOf(other);
  // The change adds to the velocity the ball arrives with: falling at -5 with 12 on y, it leaves
  // at 7.
  if (_rigidbody) _rigidbody->AddForce(addForce, rb::ForceMode::VelocityChange);
}

template class SpringOf<DidUdivMode>;
template class SpringOf<TesselMode>;
