/*
 * Lists the hammer's four adjustable settings; the swinging itself comes from PhysicsSwing.
 */
#include "gameplay/track/hammer_tessel.h"

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Hammer_Tessel);

void Hammer_Tessel::Fields(rb::FieldVisitor& v) {
  v.Field("isCircle", isCircle);
  v.Field("Speed", Speed);
  v.Field("agule", agule);
  v.Field("left", left);
}
