// A texture made in memory from pixels (a scratch card's working copy, a screenshot):
// what code writes into it shows once it calls Apply. No GL here; the renderer keeps the
// GPU copy and uploads it again at its next draw after an Apply, once however often
// Apply was called since.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rb {

struct Rgba32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba32&) const = default;
};

class PixelTexture {
 public:
  // Transparent black. Throws std::invalid_argument unless both sides are positive.
  PixelTexture(int width, int height);
  // `rgba`: four bytes a texel, rows bottom first; throws std::invalid_argument when
  // its size does not match.
  PixelTexture(int width, int height, const std::vector<unsigned char>& rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  // (0, 0) is the bottom-left texel; throws std::out_of_range outside the texture.
  Rgba32 GetPixel(int x, int y) const { return texels_[Index(x, y)]; }
  void SetPixel(int x, int y, Rgba32 c) { texels_[Index(x, y)] = c; }
  // Every texel, rows bottom first.
  std::span<const Rgba32> texels() const { return texels_; }
  std::span<Rgba32> texels() { return texels_; }

  // The texels changed: shown from the next draw on.
  void Apply() { ++version_; }
  // Counts the Apply calls; the renderer uploads when it differs from its copy's.
  std::uint64_t version() const { return version_; }

 private:
  std::size_t Index(int x, int y) const;
  int width_, height_;
  std::vector<Rgba32> texels_;
  std::uint64_t version_ = 1;
};

}  // namespace rb
