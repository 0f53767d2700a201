/*
 * Destroys a loose prop when it touches a surface with the deadly tag; contacts with other tags
 * leave it alone.
 */
#include "gameplay/track/prop_box_or_ball.h"

#include "gameplay/ball/collision_name.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Prop_BoxOrBall_Tessel);

void Prop_BoxOrBall_Tessel::OnCollisionEnter(const rb::Collision& other) {
  if (other.tag == CollisionName_Tessel::dead_Panel) rb::Destroy(gameObject());
}
