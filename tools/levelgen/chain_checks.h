// Checks over the whole chain of levels: the kill plane, which follows each level's
// start gate 50 m down, stays below all of that level's track, and no level's track
// runs into its own or its next two levels' (which are loaded beside it).
#pragma once

#include <vector>

#include "builder.h"

namespace levelgen {

// Throws content_tools::RecipeError naming the levels and the place.
void CheckChain(const std::vector<BuiltLevel>& levels, const std::vector<std::string>& files);

}  // namespace levelgen
