/*
 * Destroys the whole game object, not just this component, when the name of what it hit matches.
 */
#include "gameplay/track/obj_box.h"

#include "gameplay/ball/collision_name.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Obj_Box);

void Obj_Box::OnCollisionEnter(const rb::Collision& other) {
  if (other.name == CollisionName::dead) rb::Destroy(gameObject());
}
