/*
 * Turns a list of UI items into textured triangles and draws them in list order, so later items
 * cover earlier ones. Pictures, fills and glyphs share one vertex queue, which is drawn when the
 * texture changes, around an image with its own shader, and at the end. Code that queues must
 * therefore pick the texture first and add vertices second.
 */
#include "platform/render/ui_renderer.h"

#include "platform/render/ui_fill.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace rb::render {
namespace {

// The screen point of a point of the item's rectangle given as fractions.
struct RectMap {
  Vec2 origin, across, up;  // bottom-left corner, bottom edge, left edge
  explicit RectMap(const DrawItem& item)
      : origin(item.corners[0]), across(item.corners[3] - item.corners[0]), up(item.corners[1] - item.corners[0]) {}
  // Both edges are vectors, so a rotated rectangle works too. With bottom-left (100, 50), top-left
  // (100, 150) and bottom-right (300, 50), the fraction (0.5, 0.25) gives (200, 75).
  Vec3 operator()(Vec2 f) const { return Vec3(origin + across * f.x + up * f.y, 0); }
};

}  // namespace

void UiRenderer::Use(GLuint texture) {
  if (texture != texture_) Flush();
  texture_ = texture;
}

void UiRenderer::Flush() {
  batch_.Draw(vertices_, texture_);
  vertices_.clear();
}

void UiRenderer::AddPicture(const DrawItem& item, const GpuTexture* picture) {
  Use(picture ? picture->id : textures_.White().id);
  RectMap at(item);
  FlatVertex a{at({0, 0}), {0, 0}, item.color}, b{at({0, 1}), {0, 1}, item.color};
  FlatVertex c{at({1, 1}), {1, 1}, item.color}, d{at({1, 0}), {1, 0}, item.color};
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiRenderer::AddImage(const DrawItem& item, const Image& image) {
  const Material* material = image.material.get();
  MaterialProgram* own = material && !material->shader.empty() ? materials_.Get(material->shader) : nullptr;
  if (!own) return QueueImage(item, image);
  // Earlier items go out first under the shared program, otherwise they would be drawn with this
  // image's shader.
  Flush();
  QueueImage(item, image);
  own->program().Use();
  own->program().Set("uMatrix", matrix_);
  own->program().Set("uTexture", 0);
  own->SetParameters(*material);
  batch_.Draw(vertices_, texture_);
  vertices_.clear();
  // The shared program keeps its matrix and sampler values, so making it current again is enough
  // for the items that follow.
  flat_.Use();
}

void UiRenderer::QueueImage(const DrawItem& item, const Image& image) {
  const GpuTexture* picture = image.pixelSprite            ? &textures_.Get(image.pixelSprite)
                              : image.sprite.empty() ? nullptr
                                                     : textures_.Get(image.sprite, TextureUse::Interface);
  if (image.fillMethod == FillMethod::None) return AddPicture(item, picture);
  auto fan = FillFan(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
  if (fan.size() < 3) return;
  Use(picture ? picture->id : textures_.White().id);
  RectMap at(item);
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    for (Vec2 f : {fan[0], fan[i], fan[i + 1]}) vertices_.push_back({at(f), f, item.color});
  }
}

void UiRenderer::AddText(const DrawItem& item, const Text& text) {
  if (text.text.empty() || text.fontSize <= 0) return;
  // Lay out in the font's pixels at its ladder step, then map into the rectangle.
  const float targetPixels = static_cast<float>(text.fontSize) * item.pixelsPerUnit.y;
  FontFace* face = glyphs_.Face(text.font, targetPixels);
  if (!face) return;
  // With font size 20, 1.5 pixels per unit and a face of 32 pixels, this is 0.625: a rectangle 300
  // pixels wide is 200 units, or 320 font pixels.
  const float unitsPerFontPixel = static_cast<float>(text.fontSize) / static_cast<float>(face->pixelSize());
  const Vec2 rectPixels(glm::length(item.corners[3] - item.corners[0]), glm::length(item.corners[1] - item.corners[0]));
  const Vec2 rectUnits = rectPixels / item.pixelsPerUnit;
  const Vec2 rectFontPixels = rectUnits / unitsPerFontPixel;
  auto placed = LayOutText(DecodeUtf8(text.text), face->metrics(), rectFontPixels.x, rectFontPixels.y, text.alignment);
  RectMap at(item);
  for (const PlacedGlyph& g : placed) {
    const GlyphImage& image = glyphs_.Glyph(*face, g.codepoint);
    // The pens are already placed, so skipping a glyph without a texture leaves its advance as a
    // gap.
    if (!image.texture) continue;
    Use(image.texture);
    Vec2 lo = (g.pen + image.offset) / rectFontPixels, hi = (g.pen + image.offset + image.size) / rectFontPixels;
    FlatVertex a{at(lo), image.uvMin, item.color}, b{at({lo.x, hi.y}), {image.uvMin.x, image.uvMax.y}, item.color};
    FlatVertex c{at(hi), image.uvMax, item.color}, d{at({hi.x, lo.y}), {image.uvMax.x, image.uvMin.y}, item.color};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  }
}

void UiRenderer::Render(const std::vector<DrawItem>& items, Vec2 screenSize) {
  // Runs before the early return so that copies are freed even in frames without items.
  textures_.Sweep();
  if (items.empty()) return;
  matrix_ = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y, -1.0f, 1.0f);
  flat_.Use();
  flat_.Set("uMatrix", matrix_);
  flat_.Set("uTexture", 0);
  glDisable(GL_DEPTH_TEST);
  // An upright quad here winds clockwise, which GL takes for a back face by default, and the
  // winding of a radial fill depends on its direction.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5 +
  // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  texture_ = 0;
  vertices_.clear();
  for (const DrawItem& item : items) {
    if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
      AddImage(item, *image);
    } else if (auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
      AddPicture(item, raw->pixelTexture     ? &textures_.Get(raw->pixelTexture)
                       : raw->texture.empty() ? nullptr
                                              : textures_.Get(raw->texture, TextureUse::Interface));
    } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
      AddText(item, *text);
    }
  }
  Flush();
}

}  // namespace rb::render
