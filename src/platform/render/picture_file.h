// Pictures read from the resources' PNG/JPEG files into memory (stb_image).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rb::render {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first
};

// The picture at the resource path ("Skys/Night"); nullopt, with the error logged, when
// there is none or it does not decode.
std::optional<Pixels> ReadPicture(const std::string& path);

}  // namespace rb::render
