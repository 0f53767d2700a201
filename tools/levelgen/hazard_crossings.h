// Where the guide's lane crosses a moving hazard's sweep (an obstacle with "cross"):
// the autopilot waits before the crossing and times its way past (AutopilotGuide's
// hazards, waitAt, crossAt, clearance).
#pragma once

#include <string>
#include <vector>

#include "frame.h"
#include "node.h"

namespace levelgen {

struct HazardCrossing {
  std::string part;  // the moving part, a path from the level's root
  V3 wait{0}, cross{0};  // world points on the guide
  double clearance = 0;
};

// Adds the crossings to the guide's component, as arc lengths along `route` (world).
void AddCrossings(Json& guide, const std::vector<V3>& route, const std::vector<HazardCrossing>& crossings);

}  // namespace levelgen
