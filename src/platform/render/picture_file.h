// Pictures read from the resources' PNG files into memory (stb_image).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/pixel_texture.h"

namespace rb::render {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first
};

// The picture at the resource path ("Skys/Night"); nullopt, with the error logged, when
// there is none or it does not decode.
std::optional<Pixels> ReadPicture(const std::string& path);
// The same picture as a texture made in memory (rows bottom first), for code that reads
// or changes its texels; nullptr, with the error logged, as above.
std::shared_ptr<PixelTexture> LoadPixelTexture(const std::string& path);

}  // namespace rb::render
