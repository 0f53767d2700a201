// Builds one level's template from its recipe: the points its mode's level root looks
// for (level_points.h), the track section by section (floors, walls, pipes, gaps,
// moving pieces, obstacles), pickups, spare-ball anchors, decorations and the
// autopilot's guide route. Every position in the template is relative to the level's
// root, which stands on the start without a rotation, so the level's authored placement
// is its world placement.
#pragma once

#include <string>
#include <vector>

#include "frame.h"
#include "node.h"
#include "recipe.h"

namespace levelgen {

// A point of the centre line, for the checks between levels.
struct TrackSample {
  V3 position{0};
  double halfWidth = 0;
  double along = 0;  // distance from the level's start
};

struct BuiltLevel {
  Node root{"Level"};
  Frame end;  // where the next level's start gate stands
  std::vector<TrackSample> samples;
  double length = 0;
  double lowest = 0;  // lowest floor point relative to the start gate
};

BuiltLevel BuildLevel(const Chain& chain, const LevelRecipe& recipe, const Frame& start);

}  // namespace levelgen
