// The things that stand on a straight section: hammers, spinners, windmills, sliding
// blocks, crate stacks and mass zones, and where their moving parts sweep (so that the
// guide's lane can be checked against them).
#pragma once

#include <string>
#include <vector>

#include "node.h"
#include "pieces.h"
#include "recipe.h"
#include "span.h"

namespace levelgen {

// A region of a section a moving part may pass through: distances along the section
// and offsets across it (right positive).
struct KeepOut {
  double from = 0, to = 0;
  double left = 0, right = 0;
  std::string what;
  // The moving part's path below the obstacle's node ("" itself) when the lane crosses
  // the sweep, timed (the obstacle's "cross").
  std::string part;
  bool crossed = false;
};

// Adds the obstacle's nodes to `track` and, for moving parts, the region they sweep
// to `keepOuts`.
void PlaceObstacle(const Obstacle& o, const PieceContext& c, const Span& span, double width, std::vector<Node>& track,
                   std::vector<KeepOut>& keepOuts);

}  // namespace levelgen
