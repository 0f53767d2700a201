// A gradient sky with its picture layer, baked once into the six faces of a cube map.
// Worked out per pixel (two inverse trigonometric functions, a gradient and a lookup) the
// sky was the most expensive shader of a frame under software GL; baked, it is one
// cube-map lookup.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture_file.h"

namespace rb::render {

struct SkyGradient {
  Color top, horizon, bottom;
};

// The sky's colour toward `direction` (any length): the gradient from the horizon to the
// zenith or the nadir by the square root of the height, and over it the equirectangular
// picture (u = 0 along +z turning toward +x, v = 1 at the zenith; bilinear, repeated round
// the horizon, clamped at the poles) by its alpha. `picture` may be null.
Vec3 SkyColour(const SkyGradient& gradient, const Pixels* picture, const Vec3& direction);

// The faces +x, -x, +y, -y, +z, -z of `size` x `size` texels, in GL's cube-map layout
// (first row first, as uploaded).
std::vector<Pixels> BakeSkyFaces(const SkyGradient& gradient, const Pixels* picture, int size);

// The direction through the centre of texel (x, y) of a cube face (0..5 as above).
Vec3 CubeTexelDirection(int face, int x, int y, int size);

}  // namespace rb::render
