// The looks of a level's pieces, from its theme, and the collision tags every mode's
// track uses (the others are the mode kit's).
#pragma once

#include "node.h"
#include "recipe.h"

namespace levelgen {

inline constexpr const char* kPathTag = "Collision_path";
inline constexpr const char* kPipeTag = "Collision_pipe";
inline constexpr const char* kObstacleTag = "Collision_obstacle";

struct Palette {
  explicit Palette(const Theme& theme);

  Look floor[2], wall, wallCap, pipe, pipeRim, accent, hazard, metal;
  Look rock, grass, trunk, leaves, glow, sky;
  Look zoneAdd, zoneCut, stripe;
};

}  // namespace levelgen
