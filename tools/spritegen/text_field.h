// Text as a signed distance field built from the glyph distance fields of stb_truetype,
// so that labels take fills, outlines and shadows exactly like vector shapes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shapes.h"

struct stbtt_fontinfo;

namespace spritegen {

class Font {
 public:
  explicit Font(const std::string& path);  // first face of a .ttf or .ttc
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  const stbtt_fontinfo& Info() const { return *info_; }

 private:
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
};

struct TextStyle {
  float size = 48;    // line height in pixels before fitting
  float weight = 0;   // extra thickness in pixels (faux bold)
  float spacing = 0;  // extra advance between letters in pixels
};

// Lays `utf8` (lines split at '\n') centred in `box`, shrunk to fit its width and height.
Primitive Text(const Font& font, const std::string& utf8, const Box& box, const TextStyle& style);

}  // namespace spritegen
