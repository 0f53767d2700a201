// Wraps a square pattern round a sphere as an equirectangular texture (equirect.h).
// The front half (+z) shows the square's inscribed disk, the back half its mirror image,
// both by azimuthal equidistant projection from the z poles: every texel is a function of
// its direction alone, so the map has no seam, no pinch at the y poles, and the two
// halves meet without a step along the circle z = 0.
#pragma once

#include <cstdint>
#include <vector>

namespace spritegen {

// `square` is side x side straight-alpha RGBA; returns width x height RGBA.
std::vector<uint8_t> WrapOnSphere(const std::vector<uint8_t>& square, int side, int width, int height);

}  // namespace spritegen
