// PNG encoding through stb_image_write.
#pragma once

#include <cstdint>
#include <vector>

namespace spritegen {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace spritegen
