/*
 * Exposes the target and tuning values by name, then at start caches the target's body; without a
 * target it stays unset.
 */
#include "gameplay/camera/camera_fllower.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(CameraFllower);

void CameraFllower::Fields(rb::FieldVisitor& v) {
  v.Field("obj", obj);
  v.Field("offset", offset);
  v.Field("fSpeed", fSpeed);
  v.Field("lSpeed", lSpeed);
}

void CameraFllower::Start() {
  if (obj) _rigidbody = obj->gameObject()->GetComponent<rb::Rigidbody>();
}
