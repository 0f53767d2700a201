/*
 * Switches an obstacle from its box to its capsule collider on the player's first hit, and
 * destroys it with a sound on the deadly surface.
 */
#include "gameplay/track/water/obstacke_unset_water.h"

#include "gameplay/ball/collision_name.h"
#include "gameplay/level_root/mode_services.h"
#include "gameplay/track/player_contact.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obstacke_Unset_Water);

void Obstacke_Unset_Water::Fields(rb::FieldVisitor& v) { v.Field("Obstacke_Type", Obstacke_Type); }

void Obstacke_Unset_Water::Awake() {
  // Other types keep their colliders as they were set up.
  if (Obstacke_Type == 0) UseCapsule(false);
}

void Obstacke_Unset_Water::UseCapsule(bool on) {
  // The two are set to opposite states, so with both present just one is enabled; a missing one is
  // skipped.
  if (auto* box = GetComponent<rb::BoxCollider>()) box->setEnabled(!on);
  if (auto* capsule = GetComponent<rb::CapsuleCollider>()) capsule->setEnabled(on);
}

void Obstacke_Unset_Water::OnCollisionEnter(const rb::Collision& other) {
  if (other.tag == CollisionName_Water::dead_Panel) {
    ModeServices<VozedOvudMode>::PlaySound(VozedOvudMode::SoundNames::inwater);
    rb::Destroy(gameObject());
  } else if (Obstacke_Type == 0 && IsPlayer(other)) {
    // Later hits repeat this with the same result, as nothing goes back to the box.
    UseCapsule(true);
  }
}
