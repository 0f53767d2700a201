/*
 * Take records the ball and must succeed before Ride has any effect, while FloatAway ends the
 * pickup's life.
 */
#include "gameplay/track/riding_pickup.h"

#include "gameplay/track/player_contact.h"
#include "platform/scene/game_object.h"
#include "platform/tween/transform_tweens.h"

void RidingPickup::Fields(rb::FieldVisitor& v) { v.Field("speed", speed); }

bool RidingPickup::Take(const rb::Collision& other) {
  // The game object is checked too, because the next lines take the address of its transform.
  if (isEat || !IsPlayer(other) || !other.gameObject) return false;
  isEat = true;
  target = &other.gameObject->transform();
  return true;
}

void RidingPickup::Ride() {
  if (isEat && target) transform().setPosition(target->position() + rb::math::kUp);
}

void RidingPickup::FloatAway() {
  rb::GameObject* self = gameObject();
  // With nothing to animate there is no tween to wait for, so the pickup goes at once.
  if (!body) {
    rb::Destroy(self);
    return;
  }
  rb::Ref<rb::GameObject> pickup = self;
  // The callback tests its Ref because the pickup may already be gone when the tween ends.
  rb::tween::LocalMove(*body, rb::Vec3(0, 1.5f, 0), 0.5f).OnComplete([pickup] {
    if (pickup) rb::Destroy(pickup.get());
  });
}
