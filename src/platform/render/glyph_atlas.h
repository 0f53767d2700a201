// Glyphs of the UI's fonts (SDL_ttf), rendered once per font and size into shared
// texture pages. Sizes are kept to a ladder of steps about 19% apart, and the text is
// scaled the rest of the way: a text that grows in a tween does not render a new
// set of glyphs every frame.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace rb::render {

struct GlyphImage {
  GLuint texture = 0;  // 0: nothing to draw (a space, a missing glyph)
  Vec2 uvMin, uvMax;   // in the page, bottom-left and top-right
  Vec2 offset;         // of the image's bottom-left from the pen on the baseline, pixels
  Vec2 size;           // pixels
};

class FontFace {
 public:
  FontFace(TTF_Font* font, int pixelSize);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixelSize() const { return pixelSize_; }
  const FontMetrics& metrics() const { return metrics_; }
  TTF_Font* font() const { return font_; }

 private:
  TTF_Font* font_;
  int pixelSize_;
  FontMetrics metrics_;
  std::unordered_map<char32_t, float> advances_;
};

class GlyphAtlas {
 public:
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The face of the font resource ("Fonts/SIMHEI"; empty: that default) at the ladder
  // step for `pixelSize`; the system's CJK font stands in for a missing resource.
  // Nullptr when no font can be opened (logged once).
  FontFace* Face(const std::string& font, float pixelSize);
  const GlyphImage& Glyph(FontFace& face, char32_t codepoint);

  static int LadderStep(float pixelSize);

 private:
  struct Page {
    GLuint texture = 0;
    int x = 0, y = 0, rowHeight = 0;  // the packing shelf
  };
  std::optional<std::string> FontFile(const std::string& font);
  GlyphImage Render(FontFace& face, char32_t codepoint);
  // Room for a w x h image: page and corner.
  std::pair<Page*, Vec2> Reserve(int w, int h);

  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
  std::map<std::pair<const FontFace*, char32_t>, GlyphImage> glyphs_;
  std::vector<Page> pages_;
  std::map<std::string, bool> reported_;
};

}  // namespace rb::render
