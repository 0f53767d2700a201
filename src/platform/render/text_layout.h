// Lays a text out in its rectangle: lines broken at "\n", wrapped at the width (between
// words, between CJK characters, or inside a word too long for a line), aligned by
// the anchor. Lines that do not fit the height are still laid out (they overflow).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/text.h"

namespace rb::render {

struct PlacedGlyph {
  char32_t codepoint;
  Vec2 pen;  // left end of the glyph's baseline, from the rectangle's bottom-left
};

struct FontMetrics {
  float ascent = 0;      // baseline to the top of the line
  float lineHeight = 0;  // baseline to baseline
  std::function<float(char32_t)> advance;
};

std::u32string DecodeUtf8(const std::string& text);

// `width` and `height` are the rectangle's size, in the same unit as the metrics.
std::vector<PlacedGlyph> LayOutText(const std::u32string& text, const FontMetrics& font, float width, float height,
                                    TextAnchor anchor);

}  // namespace rb::render
