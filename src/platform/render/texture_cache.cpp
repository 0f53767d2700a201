#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <stb_image.h>

#include "platform/content/resources.h"
#include "platform/core/log.h"

namespace rb::render {
namespace {

struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first
};

std::optional<Pixels> ReadPicture(const std::string& path) {
  auto file = resources::FindFile(path, {".png", ".jpg"});
  if (!file) {
    log::Error("Resources/" + path + ".png: texture not found");
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file->c_str(), &w, &h, &channels, 4), stbi_image_free);
  if (!data) {
    log::Error(*file + ": cannot decode the picture: " + stbi_failure_reason());
    return std::nullopt;
  }
  Pixels p{w, h, {}};
  p.rgba.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
  return p;
}

// GL's first row is the bottom one; pictures start at the top.
void FlipRows(Pixels& p) {
  const size_t row = static_cast<size_t>(p.width) * 4;
  for (int y = 0; y < p.height / 2; ++y) {
    std::swap_ranges(p.rgba.begin() + y * row, p.rgba.begin() + (y + 1) * row, p.rgba.begin() + (p.height - 1 - y) * row);
  }
}

GpuTexture Upload(int w, int h, const unsigned char* rgba, TextureUse use) {
  GpuTexture t{0, w, h};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const bool surface = use == TextureUse::Surface;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, use == TextureUse::Interface ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, surface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, surface ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (surface) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

}  // namespace

TextureCache::TextureCache() {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white, TextureUse::Interface);
  constexpr int kDot = 32;
  std::vector<unsigned char> dot(kDot * kDot * 4, 255);
  for (int y = 0; y < kDot; ++y) {
    for (int x = 0; x < kDot; ++x) {
      float dx = (x + 0.5f) / kDot * 2 - 1, dy = (y + 0.5f) / kDot * 2 - 1;
      float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      dot[(y * kDot + x) * 4 + 3] = static_cast<unsigned char>(std::lround(255 * fade * fade));
    }
  }
  dot_ = Upload(kDot, kDot, dot.data(), TextureUse::Interface);
}

TextureCache::~TextureCache() {
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &dot_.id);
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  for (auto& [key, t] : cubes_) glDeleteTextures(1, &t.id);
}

const GpuTexture* TextureCache::Get(const std::string& path, TextureUse use) {
  auto key = std::make_pair(path, use);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second.id ? &it->second : nullptr;
  GpuTexture& slot = textures_[key];  // an empty entry remembers a missing picture
  if (auto pixels = ReadPicture(path)) {
    FlipRows(*pixels);
    slot = Upload(pixels->width, pixels->height, pixels->rgba.data(), use);
  }
  return slot.id ? &slot : nullptr;
}

const GpuTexture* TextureCache::Cube(const std::vector<std::string>& faces) {
  if (auto it = cubes_.find(faces); it != cubes_.end()) return it->second.id ? &it->second : nullptr;
  GpuTexture& slot = cubes_[faces];
  std::vector<Pixels> pictures;
  for (const auto& face : faces) {
    auto p = ReadPicture(face);
    if (!p) return nullptr;
    pictures.push_back(std::move(*p));
  }
  glGenTextures(1, &slot.id);
  glBindTexture(GL_TEXTURE_CUBE_MAP, slot.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Cube faces start at the top row, as the pictures do.
  for (size_t i = 0; i < pictures.size(); ++i) {
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(i), 0, GL_RGBA8, pictures[i].width,
                 pictures[i].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pictures[i].rgba.data());
  }
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_CUBE_MAP, p, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  slot.width = pictures.front().width;
  slot.height = pictures.front().height;
  return &slot;
}

}  // namespace rb::render
