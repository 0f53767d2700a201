// Draws the UI's draw list on top of the 3D picture: images (with their fill), raw
// images and texts, in list order, batched while the texture stays the same. An image
// whose material has a shader of its own is drawn alone with that shader.
#pragma once

#include <vector>

#include "platform/render/flat_batch.h"
#include "platform/render/gl_program.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/material_programs.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace rb {
class Image;
class RawImage;
class Text;
}  // namespace rb

namespace rb::render {

class UiRenderer {
 public:
  UiRenderer(GlProgram& flat, TextureCache& textures) : flat_(flat), textures_(textures) {}
  void Render(const std::vector<DrawItem>& items, Vec2 screenSize);

 private:
  void AddImage(const DrawItem& item, const Image& image);
  void QueueImage(const DrawItem& item, const Image& image);
  void AddPicture(const DrawItem& item, const GpuTexture* picture);
  void AddText(const DrawItem& item, const Text& text);
  // Queues triangles with `texture`, drawing what is queued first when it differs.
  void Use(GLuint texture);
  void Flush();

  GlProgram& flat_;
  TextureCache& textures_;
  GlyphAtlas glyphs_;
  MaterialPrograms materials_;
  Mat4 matrix_{1.0f};
  FlatBatch batch_;
  std::vector<FlatVertex> vertices_;
  GLuint texture_ = 0;
};

}  // namespace rb::render
