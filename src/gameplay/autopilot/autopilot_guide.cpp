/*
 * Reads the guide route's lists from the level template and pairs up the hazard lists for the
 * autopilot.
 */
#include "gameplay/autopilot/autopilot_guide.h"

#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"

RB_REGISTER_COMPONENT(AutopilotGuide);

void AutopilotGuide::Fields(rb::FieldVisitor& v) {
  v.Field("points", points);
  v.Field("speeds", speeds);
  v.Field("hazards", hazards);
  v.Field("waitAt", waitAt);
  v.Field("crossAt", crossAt);
  v.Field("clearance", clearance);
}

std::vector<HazardCrossing> AutopilotGuide::Crossings() const {
  std::vector<HazardCrossing> crossings;
  // The shortest list sets the count: three hazards with two waitAt values give two crossings, and
  // the third hazard is left out.
  for (size_t i = 0; i < hazards.size() && i < waitAt.size() && i < crossAt.size() && i < clearance.size(); ++i) {
    crossings.push_back({hazards[i], waitAt[i], crossAt[i], clearance[i]});
  }
  return crossings;
}
