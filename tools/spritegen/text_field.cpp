/*
 * Turns a string into one distance grid and returns a Primitive that samples it. Text decodes the
 * lines, measures them, shrinks them to fit, places the pens and merges the glyph fields into a
 * shared Grid. The order matters: the scale must be final before pens are rounded, and the ink box
 * must be known before the grid is sized. The Primitive owns the Grid through a shared_ptr and
 * does not use the Font afterwards.
 */
#include "text_field.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace spritegen {
namespace {

// Distances are kept exact up to this many pixels from the glyph edges: enough for
// the widest outline plus the farthest shadow offset and blur a label uses.
constexpr int kPad = 28;

std::vector<std::u32string> DecodeLines(const std::string& s) {
  auto bad = [&s] { return std::runtime_error("text is not valid UTF-8: \"" + s + "\""); };
  std::vector<std::u32string> lines(1);
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The number of continuation bytes that follow; 4 marks a byte that cannot start a character.
    const size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
    if (extra == 4 || i + extra >= s.size()) throw bad();
    // The mask keeps the lead byte's payload: for 0xE2, extra is 2, the mask is 0x0F and 2
    // remains.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) throw bad();
      cp = (cp << 6) | (next & 0x3F);
    }
    i += extra + 1;
    // Empty text still yields one empty line, and a trailing newline adds another.
    if (cp == U'\n') lines.emplace_back();
    else lines.back().push_back(cp);
  }
  return lines;
}

struct Grid {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<float> d;

  float Sample(Vec2 p) const {
    const float fx = p.x - static_cast<float>(x0) - 0.5f, fy = p.y - static_cast<float>(y0) - 0.5f;
    // floor, not a plain cast, so that -0.3 becomes -1 and is caught as outside; a cast would give
    // 0.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    if (ix < 0 || iy < 0 || ix + 1 >= w || iy + 1 >= h) return static_cast<float>(kPad);
    const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
    const float* row0 = &d[static_cast<size_t>(iy) * w + ix];
    const float* row1 = row0 + w;
    return (row0[0] * (1 - tx) + row0[1] * tx) * (1 - ty) + (row1[0] * (1 - tx) + row1[1] * tx) * ty;
  }
};

struct PlacedGlyph {
  char32_t cp;
  int x, y;  // pen position (baseline), whole pixels
};

}  // namespace

Font::Font(const std::string& path) : info_(std::make_unique<stbtt_fontinfo>()) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open the font");
  // stb_truetype keeps a pointer into these bytes instead of copying them, so data_ must stay
  // unchanged as long as info_ is in use.
  data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info_.get(), data_.data(), offset))
    throw std::runtime_error(path + ": not a TrueType font");
}

// Defined here because unique_ptr needs the complete stbtt_fontinfo to delete it, and the header
// only declares the name.
Font::~Font() = default;

Primitive Text(const Font& font, const std::string& utf8, const Box& box, const TextStyle& style) {
  const stbtt_fontinfo& info = font.Info();
  const auto lines = DecodeLines(utf8);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);

  auto line_width = [&](const std::u32string& line, float scale, float spacing) {
    float w = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, static_cast<int>(line[i]), &advance, &bearing);
      w += static_cast<float>(advance) * scale + (i + 1 < line.size() ? spacing : 0);
      if (i + 1 < line.size())
        w += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(line[i]), static_cast<int>(line[i + 1]))) * scale;
    }
    return w;
  };

  // Shrink to fit the box, never grow.
  float size = style.size;
  float scale = stbtt_ScaleForPixelHeight(&info, size);
  // stb_truetype reports descent as a negative number below the baseline, so subtracting it adds
  // to the height.
  const float line_step_units = static_cast<float>(ascent - descent + gap);
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line_width(line, scale, style.spacing));
  // The last line has no gap beneath it, so one gap is taken off.
  const float tall = (static_cast<float>(lines.size()) * line_step_units - static_cast<float>(gap)) * scale;
  // A 200 pixel line in a 100 pixel box gives 0.5. The inner max calls keep empty text from
  // dividing by zero.
  const float fit = std::min({1.0f, box.Width() / std::max(widest, 1.0f), box.Height() / std::max(tall, 1.0f)});
  size *= fit;
  scale = stbtt_ScaleForPixelHeight(&info, size);
  const float spacing = style.spacing * fit;

  // Lay out the pen positions, then centre the ink (not the font's line box) in the box.
  std::vector<PlacedGlyph> glyphs;
  Box ink;
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    // Starting half a width left of 0 centres the lines on one another; shift_x later moves the
    // whole block into the box.
    float pen = -line_width(line, scale, spacing) * 0.5f;
    const float baseline = static_cast<float>(ascent) * scale + static_cast<float>(li) * line_step_units * scale;
    for (size_t i = 0; i < line.size(); ++i) {
      const int cp = static_cast<int>(line[i]);
      // Only the stored position is rounded. pen keeps its fraction, so rounding errors do not
      // pile up along the line.
      const PlacedGlyph g{line[i], static_cast<int>(std::lround(pen)), static_cast<int>(std::lround(baseline))};
      int bx0 = 0, by0 = 0, bx1 = 0, by1 = 0;
      stbtt_GetCodepointBitmapBox(&info, cp, scale, scale, &bx0, &by0, &bx1, &by1);
      if (bx1 > bx0 && by1 > by0) {
        ink.Include(Vec2{static_cast<float>(g.x + bx0), static_cast<float>(g.y + by0)});
        ink.Include(Vec2{static_cast<float>(g.x + bx1), static_cast<float>(g.y + by1)});
      }
      glyphs.push_back(g);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
      pen += static_cast<float>(advance) * scale + spacing;
      if (i + 1 < line.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, cp, static_cast<int>(line[i + 1]))) * scale;
    }
  }
  // Text without ink, such as spaces, becomes a constant distance outside everything.
  if (ink.Empty()) return {[](Vec2) { return static_cast<float>(kPad); }, Box{}};
  auto grid = std::make_shared<Grid>();

  const Vec2 centre = box.Center(), ink_centre = ink.Center();
  // Whole-pixel shifts keep glyph bitmaps aligned with the grid cells, so they merge without
  // resampling.
  const int shift_x = static_cast<int>(std::lround(centre.x - ink_centre.x));
  const int shift_y = static_cast<int>(std::lround(centre.y - ink_centre.y));
  grid->x0 = static_cast<int>(ink.x0) + shift_x - kPad;
  grid->y0 = static_cast<int>(ink.y0) + shift_y - kPad;
  grid->w = static_cast<int>(ink.Width()) + 2 * kPad + 1;
  grid->h = static_cast<int>(ink.Height()) + 2 * kPad + 1;
  grid->d.assign(static_cast<size_t>(grid->w) * grid->h, static_cast<float>(kPad));

  // About 4.57 byte steps per pixel, so a byte falls from 128 on the outline to 0 at kPad pixels
  // outside.
  const float dist_scale = 128.0f / kPad;
  for (const auto& g : glyphs) {
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(g.cp), kPad, 128, dist_scale, &w, &h, &xoff, &yoff);
    if (!sdf) continue;  // blank glyph (space)
    const int gx = g.x + xoff + shift_x - grid->x0, gy = g.y + yoff + shift_y - grid->y0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const int tx = gx + x, ty = gy + y;
        if (tx < 0 || ty < 0 || tx >= grid->w || ty >= grid->h) continue;
        float& cell = grid->d[static_cast<size_t>(ty) * grid->w + tx];
        // Turns the byte back into pixels with negative inside: 64 becomes 14 and 192 becomes -14.
        // Taking the minimum unites glyphs whose padded fields overlap.
        cell = std::min(cell, (128.0f - static_cast<float>(sdf[y * w + x])) / dist_scale);
      }
    }
    stbtt_FreeSDF(sdf, nullptr);
  }

  // Extra thickness shrinks along with the letters. Subtracting it from the distance moves the
  // outline outward by that many pixels, so the bounds grow by it too.
  const float weight = style.weight * fit;
  Box bounds = Box::FromXYWH(static_cast<float>(grid->x0 + kPad), static_cast<float>(grid->y0 + kPad),
                             ink.Width(), ink.Height()).Grown(weight + 1);
  return {[grid, weight](Vec2 p) { return grid->Sample(p) - weight; }, bounds};
}

}  // namespace spritegen
