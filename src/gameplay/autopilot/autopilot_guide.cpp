/*
 * Registers the guide route component and names its two fields for visitors.
 */
#include "gameplay/autopilot/autopilot_guide.h"

#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(AutopilotGuide);

void AutopilotGuide::Fields(rb::FieldVisitor& v) {
  v.Field("points", points);
  v.Field("speeds", speeds);
}
