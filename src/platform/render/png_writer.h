// Writing a frame's pixels as a PNG file (stb_image_write).
#pragma once

#include <string>
#include <vector>

namespace rb::render {

// `rgba` holds the rows bottom first, as GL reads them; the file is opaque RGB, top
// row first. False (and a logged error) when the file cannot be written.
bool WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace rb::render
