// The part of an image's rectangle that its fill shows. Points are fractions of the
// rectangle, (0, 0) its bottom-left and (1, 1) its top-right, and double as texture
// coordinates: a fill shows its part of the sprite, not a squeezed sprite.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/ui/image.h"

namespace rb::render {

// A triangle fan: triangles (p[0], p[i], p[i + 1]). Empty when nothing shows.
std::vector<Vec2> FillFan(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace rb::render
