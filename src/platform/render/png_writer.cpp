#include "platform/render/png_writer.h"

#include <stb_image_write.h>

#include "platform/core/log.h"

namespace rb::render {

bool WritePng(const std::string& file, int width, int height, const std::vector<unsigned char>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    log::Error("screenshot " + file + ": no picture to write");
    return false;
  }
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const unsigned char* from = rgba.data() + static_cast<size_t>(height - 1 - y) * width * 4;
    unsigned char* to = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
  // No per-row filter search and a light deflate: a third of the default's time for a
  // slightly larger file (a screenshot is written while the game waits).
  stbi_write_force_png_filter = 0;
  stbi_write_png_compression_level = 4;
  if (!stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3)) {
    log::Error("screenshot " + file + ": cannot write the file");
    return false;
  }
  return true;
}

}  // namespace rb::render
