/*
 * Decodes resource PNGs into RGBA bytes with stb_image, and copies those bytes into a PixelTexture
 * when the caller wants texels.
 */
#include "platform/render/picture_file.h"

#include <algorithm>
#include <memory>

#include <stb_image.h>

#include "platform/content/resources.h"
#include "platform/core/log.h"

namespace rb::render {

std::optional<Pixels> ReadPicture(const std::string& path) {
  auto file = resources::FindFile(path, {".png"});
  if (!file) {
    log::Error("Resources/" + path + ".png: texture not found");
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which the size computed below
  // relies on; `channels` receives the file's own count. The deleter frees the buffer on every
  // return path.
  std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file->c_str(), &w, &h, &channels, 4), stbi_image_free);
  if (!data) {
    log::Error(*file + ": cannot decode the picture: " + stbi_failure_reason());
    return std::nullopt;
  }
  Pixels p{w, h, {}};
  p.rgba.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
  return p;
}

std::shared_ptr<PixelTexture> LoadPixelTexture(const std::string& path) {
  auto picture = ReadPicture(path);
  if (!picture) return nullptr;
  auto texture = std::make_shared<PixelTexture>(picture->width, picture->height);
  const auto* rgba = reinterpret_cast<const Rgba32*>(picture->rgba.data());
  auto texels = texture->texels();
  for (int y = 0; y < picture->height; ++y) {
    // Flips the rows: in a picture 4 high, y = 0 copies source row 3 and y = 3 copies row 0.
    const Rgba32* row = rgba + static_cast<size_t>(picture->height - 1 - y) * picture->width;
    std::copy(row, row + picture->width, texels.begin() + static_cast<ptrdiff_t>(y) * picture->width);
  }
  return texture;
}

}  // namespace rb::render
