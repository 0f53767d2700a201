/*
 * Turns the object by a fixed angle at each physics step, with no time factor, so its rate depends
 * on the step length.
 */
#include "gameplay/track/cylinder.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(Cylinder);
RB_REGISTER_COMPONENT(Cylinder_Tessel);

void Cylinder::Fields(rb::FieldVisitor& v) { v.Field("speed", speed); }

void Cylinder::FixedUpdate() { transform().Rotate(rb::Vec3(0, 0, speed)); }
