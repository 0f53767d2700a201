#include "platform/render/text_layout.h"

namespace rb::render {
namespace {

// Wide scripts (CJK ideographs, kana, hangul, full-width forms) break between any two
// characters.
bool IsWide(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

struct Line {
  std::u32string text;
  float width = 0;
  bool wrapped = false;  // begun by wrapping, not by "\n"
};

float WidthOf(const std::u32string& s, const FontMetrics& font) {
  float w = 0;
  for (char32_t c : s) w += font.advance(c);
  return w;
}

void TrimTrailingSpaces(Line& line, const FontMetrics& font) {
  while (!line.text.empty() && line.text.back() == U' ') line.text.pop_back();
  line.width = WidthOf(line.text, font);
}

// Puts a word (or one space, or one wide character) on the last line, or on a new one
// when it does not fit there; a word longer than a whole line is cut where it overflows.
void Append(std::vector<Line>& lines, const std::u32string& word, const FontMetrics& font, float width) {
  if (!lines.back().text.empty() && lines.back().width + WidthOf(word, font) > width) {
    TrimTrailingSpaces(lines.back(), font);
    lines.push_back({{}, 0, true});
  }
  Line* line = &lines.back();
  if (word == U" " && line->wrapped && line->text.empty()) return;
  for (char32_t c : word) {
    float w = font.advance(c);
    if (!line->text.empty() && line->width + w > width) {
      lines.push_back({{}, 0, true});
      line = &lines.back();
    }
    line->text.push_back(c);
    line->width += w;
  }
}

std::vector<Line> Wrap(const std::u32string& text, const FontMetrics& font, float width) {
  std::vector<Line> lines(1);
  std::u32string word;
  auto flush = [&] {
    if (!word.empty()) Append(lines, word, font, width);
    word.clear();
  };
  for (char32_t c : text) {
    if (c == U'\n') {
      flush();
      lines.emplace_back();
    } else if (c == U' ' || IsWide(c)) {
      flush();
      Append(lines, std::u32string(1, c), font, width);
    } else {
      word.push_back(c);
    }
  }
  flush();
  for (auto& line : lines) TrimTrailingSpaces(line, font);
  return lines;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    const bool cut = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
    if (extra < 0 || cut) {
      out.push_back(U'\uFFFD');  // a stray byte, or a character cut off at the end
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(text[i + k]);
      ok = ok && (n >> 6) == 2;
      c = (c << 6) | (n & 0x3F);
    }
    out.push_back(ok ? c : U'\uFFFD');
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::vector<PlacedGlyph> LayOutText(const std::u32string& text, const FontMetrics& font, float width, float height,
                                    TextAnchor anchor) {
  const std::vector<Line> lines = Wrap(text, font, width);
  const int a = static_cast<int>(anchor);
  const int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
  const float block = font.lineHeight * static_cast<float>(lines.size());
  const float top = row == 0 ? height : row == 1 ? (height + block) / 2 : block;
  std::vector<PlacedGlyph> glyphs;
  float baseline = top - font.ascent;
  for (const Line& line : lines) {
    float x = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
    for (char32_t c : line.text) {
      glyphs.push_back({c, {x, baseline}});
      x += font.advance(c);
    }
    baseline -= font.lineHeight;
  }
  return glyphs;
}

}  // namespace rb::render
