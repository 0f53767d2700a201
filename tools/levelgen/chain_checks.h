// Checks over the whole chain of levels: the track stays within 35 m below its start
// (DidUdiv's kill plane follows each start gate 50 m down), and no level's track runs
// into its own or its next `neighbours` levels' (loaded beside it: DidUdiv's next two;
// Tessel loads one level at a time).
#pragma once

#include <vector>

#include "builder.h"

namespace levelgen {

// Throws content_tools::RecipeError naming the levels and the place.
void CheckChain(const std::vector<BuiltLevel>& levels, const std::vector<std::string>& files, size_t neighbours);

}  // namespace levelgen
