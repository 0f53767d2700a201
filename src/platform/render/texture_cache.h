// Textures from the resources' PNG files (stb_image), loaded once per path, plus the
// few the renderer makes itself. Needs a current GL context.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/pixel_texture.h"

namespace rb::render {

struct GpuTexture {
  GLuint id = 0;
  int width = 0, height = 0;
};

// Surfaces repeat and are mipmapped; interface pictures are clamped at their edges.
enum class TextureUse { Surface, Interface };

struct SkyGradient;

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture at the resource path ("UGUI/UI_Images/Public/KeyOn"). Nullptr (and one
  // logged error per path) when there is no such picture.
  const GpuTexture* Get(const std::string& path, TextureUse use);
  // The GPU copy of a texture made in memory (an interface picture), uploaded again
  // when it was applied since.
  const GpuTexture& Get(const std::shared_ptr<const PixelTexture>& texture);
  // Frees the copies of textures made in memory that no longer exist.
  void Sweep();
  // Six faces (+x, -x, +y, -y, +z, -z); nullptr when one is missing.
  const GpuTexture* Cube(const std::vector<std::string>& faces);
  // The gradient sky with its picture layer (a resource path, or empty) as a cube map,
  // baked on first use. A missing picture is logged and leaves the gradient alone.
  const GpuTexture& BakedSky(const SkyGradient& gradient, const std::string& picture);
  const GpuTexture& White() const { return white_; }
  // A soft round dot, the default particle.
  const GpuTexture& Dot() const { return dot_; }

 private:
  std::map<std::pair<std::string, TextureUse>, GpuTexture> textures_;
  std::map<std::vector<std::string>, GpuTexture> cubes_;
  using SkyKey = std::pair<std::array<float, 12>, std::string>;  // the gradient's colours, the picture
  std::map<SkyKey, GpuTexture> skies_;
  struct MadeTexture {
    std::weak_ptr<const PixelTexture> source;
    GpuTexture gpu;
    std::uint64_t version = 0;
  };
  std::unordered_map<const PixelTexture*, MadeTexture> made_;
  GpuTexture white_, dot_;
};

}  // namespace rb::render
