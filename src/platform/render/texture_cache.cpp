/*
 * Puts pictures, textures made in memory and skies on the GPU, and hands out the same copy on
 * later requests. Each kind has its own map, filled on first request through two upload helpers;
 * in the maps filled from files, an entry with id 0 marks a failed read, so the file is not tried
 * again. Copies of textures made in memory follow their source's version and are freed once it is
 * gone; the rest stay until the destructor.
 */
#include "platform/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/picture_file.h"
#include "platform/render/sky_bake.h"

namespace rb::render {
namespace {

// GL's first row is the bottom one; pictures start at the top.
void FlipRows(Pixels& p) {
  const size_t row = static_cast<size_t>(p.width) * 4;
  for (int y = 0; y < p.height / 2; ++y) {
    // Each swap places two rows, so half the height is enough: with height 5, rows 0 and 1 trade
    // with 4 and 3, and row 2 stays.
    std::swap_ranges(p.rgba.begin() + y * row, p.rgba.begin() + (y + 1) * row, p.rgba.begin() + (p.height - 1 - y) * row);
  }
}

GpuTexture Upload(int w, int h, const unsigned char* rgba, TextureUse use) {
  GpuTexture t{0, w, h};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  // Rows are tightly packed; under an alignment of 8 left by other code, GL would expect 4 bytes
  // of padding after each row of odd width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  const bool surface = use == TextureUse::Surface;
  const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Interface pictures get no mipmaps, and GL's default minifying filter needs them: without this
  // call the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, surface ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (surface) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

// Cube faces start at the top row, as the pictures do.
GpuTexture UploadCube(const std::vector<Pixels>& faces) {
  GpuTexture t{0, faces.front().width, faces.front().height};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_CUBE_MAP, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < faces.size(); ++i) {
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(i), 0, GL_RGBA8, faces[i].width, faces[i].height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, faces[i].rgba.data());
  }
  for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) glTexParameteri(GL_TEXTURE_CUBE_MAP, p, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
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
      // Texel centres run from about -0.97 to 0.97. At (16, 16) the distance is 0.044 and the
      // alpha 255 * 0.956 * 0.956 = 233; the corners lie beyond 1 and clamp to 0.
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
  for (auto& [key, t] : skies_) glDeleteTextures(1, &t.id);
  for (auto& [key, t] : made_) glDeleteTextures(1, &t.gpu.id);
}

// The texture must not be null. The returned reference lasts until a Sweep finds the source gone;
// rows go up as they lie in memory, without a flip.
const GpuTexture& TextureCache::Get(const std::shared_ptr<const PixelTexture>& texture) {
  MadeTexture& slot = made_[texture.get()];
  // The same address may have been reused by a new texture after the old one died.
  if (slot.gpu.id && slot.source.expired()) {
    glDeleteTextures(1, &slot.gpu.id);
    slot = MadeTexture{};
  }
  const auto* texels = reinterpret_cast<const unsigned char*>(texture->texels().data());
  if (!slot.gpu.id) {
    slot.gpu = Upload(texture->width(), texture->height(), texels, TextureUse::Interface);
    // A weak reference lets the cache notice the texture's end without keeping it alive.
    slot.source = texture;
  } else if (slot.version != texture->version()) {
    glBindTexture(GL_TEXTURE_2D, slot.gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes into the storage made at the first upload, so the size has to be the same as then.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->width(), texture->height(), GL_RGBA, GL_UNSIGNED_BYTE, texels);
  }
  slot.version = texture->version();
  return slot.gpu;
}

void TextureCache::Sweep() {
  std::erase_if(made_, [](auto& entry) {
    if (!entry.second.source.expired()) return false;
    glDeleteTextures(1, &entry.second.gpu.id);
    return true;
  });
}

const GpuTexture* TextureCache::Get(const std::string& path, TextureUse use) {
  // The use is part of the key because wrapping and mipmaps belong to the GL texture: one picture
  // asked for both ways is uploaded twice.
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
    // The empty entry made above stays, so the next call with these faces returns nullptr without
    // reading files.
    if (!p) return nullptr;
    pictures.push_back(std::move(*p));
  }
  slot = UploadCube(pictures);
  return &slot;
}

static_assert(sizeof(SkyGradient) == sizeof(float) * 12, "the sky key holds the gradient's colours");

const GpuTexture& TextureCache::BakedSky(const SkyGradient& gradient, const std::string& picture) {
  SkyKey key{{}, picture};
  // Copying the bytes relies on the size check above, which leaves no room for padding between the
  // colours.
  std::memcpy(key.first.data(), &gradient, sizeof gradient);
  if (auto it = skies_.find(key); it != skies_.end()) return it->second;
  std::optional<Pixels> layer;
  if (!picture.empty()) layer = ReadPicture(picture);
  // 256 texels a face keep the pictures' 1024 texels round the horizon.
  constexpr int kFace = 256;
  return skies_[key] = UploadCube(BakeSkyFaces(gradient, layer ? &*layer : nullptr, kFace));
}

}  // namespace rb::render
