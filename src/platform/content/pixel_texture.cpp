/*
 * Holds a fixed-size grid of texels in one row-by-row vector; construction throws on a bad size,
 * and single-texel access goes through Index, which throws outside the grid.
 */
#include "platform/content/pixel_texture.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace rb {
namespace {

int CheckedSide(int side) {
  if (side <= 0) throw std::invalid_argument("PixelTexture: sides must be positive, got " + std::to_string(side));
  return side;
}

}  // namespace

static_assert(sizeof(Rgba32) == 4, "texels are uploaded as they lie in memory");

// Both sides are checked before the vector is sized, as members initialise in declaration order; a
// negative side would otherwise become a huge size_t.
PixelTexture::PixelTexture(int width, int height)
    : width_(CheckedSide(width)), height_(CheckedSide(height)), texels_(static_cast<size_t>(width) * height) {}

PixelTexture::PixelTexture(int width, int height, const std::vector<unsigned char>& rgba)
    : PixelTexture(width, height) {
  if (rgba.size() != texels_.size() * 4) {
    throw std::invalid_argument("PixelTexture: " + std::to_string(rgba.size()) + " bytes for " + std::to_string(width) +
                                " x " + std::to_string(height) + " texels");
  }
  std::memcpy(texels_.data(), rgba.data(), rgba.size());
}

size_t PixelTexture::Index(int x, int y) const {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) {
    throw std::out_of_range("PixelTexture: texel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(width_) + " x " + std::to_string(height_));
  }
  // Widened before multiplying so that large textures do not overflow int. At width 4, texel (1,
  // 2) is at 2 * 4 + 1 = 9.
  return static_cast<size_t>(y) * width_ + x;
}

}  // namespace rb
