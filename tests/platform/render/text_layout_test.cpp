/*
 * Checks LayOutText, which breaks text into lines and gives each glyph a pen position in a
 * rectangle, and DecodeUtf8, which prepares its input. Fixed metrics stand in for a real font so
 * that the positions can be worked out by hand. Pens count from the rectangle's bottom left, with
 * y upward.
 */
#include <gtest/gtest.h>

#include "platform/render/text_layout.h"

namespace rb::render {
namespace {

// Every character 10 wide, lines 20 apart, baseline 15 below the line's top.
FontMetrics Fixed() { return {15, 20, [](char32_t) { return 10.0f; }}; }

// Regroups glyphs by baseline. The start value matches no baseline used here, so the first glyph
// opens a line before back() is called.
std::vector<std::u32string> Lines(const std::vector<PlacedGlyph>& glyphs) {
  std::vector<std::u32string> lines;
  float baseline = 1e9f;
  for (const auto& g : glyphs) {
    if (g.pen.y != baseline) lines.emplace_back();
    baseline = g.pen.y;
    lines.back().push_back(g.codepoint);
  }
  return lines;
}

TEST(TextLayout, WrapsBetweenWordsAndBetweenWideCharacters) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::u32string> lines;
  };
  // At 80 wide, "one two" takes 70 but " three" would bring it to 130, so it wraps, and the space
  // at the break leaves no glyph. A word too long for any line is cut where the width ends: five
  // characters at 50.
  const std::vector<Case> cases = {
      {"one two three", 80, {U"one two", U"three"}},
      {"one\ntwo", 200, {U"one", U"two"}},
      {"abcdefghijkl", 50, {U"abcde", U"fghij", U"kl"}},
      {"你好世界", 30, {U"你好世", U"界"}},
      {"go 滑动屏幕", 50, {U"go 滑动", U"屏幕"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(LayOutText(DecodeUtf8(c.text), Fixed(), c.width, 100, TextAnchor::UpperLeft)), c.lines) << c.text;
  }
}

TEST(TextLayout, AnchorPlacesTheBlock) {
  struct Case {
    TextAnchor anchor;
    Vec2 firstPen;
  };
  // "ab" is 20 wide and one line of 20 in a 100 x 60 rectangle.
  for (const Case& c : {Case{TextAnchor::UpperLeft, {0, 45}}, Case{TextAnchor::MiddleCenter, {40, 25}},
                        Case{TextAnchor::LowerRight, {80, 5}}}) {
    // UpperLeft puts the baseline at 60 - 15 = 45. MiddleCenter starts at (100 - 20) / 2 = 40 with
    // the line's top at 40, so its baseline is 25.
    auto glyphs = LayOutText(U"ab", Fixed(), 100, 60, c.anchor);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].pen, c.firstPen) << static_cast<int>(c.anchor);
    EXPECT_EQ(glyphs[1].pen, c.firstPen + Vec2(10, 0));
  }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x8E\xB1"), U"a\u00E9\u4F60\U0001F3B1");
  // The literal is split because b is a hex digit and would be read as part of the \xFF escape.
  EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFDb");
  // A sequence cut short gives one replacement for each of its bytes, here two.
  EXPECT_EQ(DecodeUtf8("a\xE4\xBD"), U"a\uFFFD\uFFFD");
}

}  // namespace
}  // namespace rb::render
