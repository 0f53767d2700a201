/*
 * Finds a picture by resource path, decodes it with stb_image and copies it into a vector, logging
 * either failure.
 */
#include "platform/render/picture_file.h"

#include <memory>

#include <stb_image.h>

#include "platform/content/resources.h"
#include "platform/core/log.h"

namespace rb::render {

std::optional<Pixels> ReadPicture(const std::string& path) {
  auto file = resources::FindFile(path, {".png", ".jpg"});
  if (!file) {
    log::Error("Resources/" + path + ".png: texture not found");
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds, which the size copied below relies on; the
  // deleter frees stb's buffer on both ways out.
  std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file->c_str(), &w, &h, &channels, 4), stbi_image_free);
  if (!data) {
    log::Error(*file + ": cannot decode the picture: " + stbi_failure_reason());
    return std::nullopt;
  }
  Pixels p{w, h, {}};
  p.rgba.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
  return p;
}

}  // namespace rb::render
