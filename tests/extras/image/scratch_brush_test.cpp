/*
 * Checks the scratch helpers directly on small textures, without a scene: erasing a disc of
 * texels, telling whether a point is on the card, building a stroke's curve and rounding the
 * erased share. Positions are in texels from the card's middle. The edge test works out for itself
 * which texels the brush reaches and compares each texel of the card with that.
 */
#include "extras/image/scratch_brush.h"

#include <gtest/gtest.h>

namespace {

rb::PixelTexture Opaque(int w, int h) {
  rb::PixelTexture t(w, h);
  for (auto& texel : t.texels()) texel = {200, 100, 50, 255};
  return t;
}

// Counts afresh from the alpha values, as a check on the number EraseDisc reports.
int ClearTexels(const rb::PixelTexture& t) {
  int n = 0;
  for (const auto& texel : t.texels()) n += texel.a == 0 ? 1 : 0;
  return n;
}

// A brush at the very edge erases only texels of the card, and every texel of the card
// within its reach: on even sizes the half-open bounds keep it off the texel past the
// last column and row (which, in the row-major texel array, would be the next row's first).
TEST(ScratchBrush, EdgeScratchErasesOnlyTexelsOnTheCard) {
  struct Case {
    int w, h;
    float a, b;
  };
  const int brush = 3;
  for (const Case& c : {Case{8, 8, 3.5f, 0.5f}, Case{8, 8, 3.9f, 3.9f}, Case{8, 8, -3.9f, -3.9f},
                        Case{9, 9, 3.9f, 0.5f}, Case{9, 9, 3.9f, 3.9f}, Case{9, 7, -3.9f, 2.5f},
                        Case{16, 4, 7.5f, -1.5f}}) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at (" << c.a << ", " << c.b << ")");
    rb::PixelTexture t = Opaque(c.w, c.h);
    int erased = 0;
    ASSERT_NO_THROW(erased = scratch::EraseDisc(t, c.a, c.b, brush));
    EXPECT_GT(erased, 0);
    EXPECT_EQ(erased, ClearTexels(t));
    // The cast truncates toward zero, so -3.9 gives -3 and, with a brush of 3, a window from -6 up
    // to but not including 0.
    const int ci = static_cast<int>(c.a), cj = static_cast<int>(c.b);
    for (int y = 0; y < c.h; ++y) {
      for (int x = 0; x < c.w; ++x) {
        // Integer halves put the middle at texel w / 2: a width of 8 runs from -4 to 3, a width of
        // 9 from -4 to 4.
        const int i = x - c.w / 2, j = y - c.h / 2;
        const float di = i - c.a, dj = j - c.b;
        const bool reached = i >= ci - brush && i < ci + brush && j >= cj - brush && j < cj + brush &&
                             di * di + dj * dj <= brush * brush;
        EXPECT_EQ(t.GetPixel(x, y).a == 0, reached) << "texel (" << x << ", " << y << ")";
        EXPECT_EQ(t.GetPixel(x, y).r, 200) << "the colour stays";
      }
    }
  }
}

TEST(ScratchBrush, ClearTexelsAreNotCountedAgain) {
  rb::PixelTexture t = Opaque(10, 10);
  const int first = scratch::EraseDisc(t, 0.5f, 0.5f, 2);
  EXPECT_GT(first, 0);
  // The same disc again finds only clear texels and returns 0, so a caller can sum the results
  // without counting a texel twice.
  EXPECT_EQ(scratch::EraseDisc(t, 0.5f, 0.5f, 2), 0);
}

TEST(ScratchBrush, OnlyPointsStrictlyInsideTheCardCount) {
  rb::PixelTexture even(8, 6), odd(9, 7);
  EXPECT_TRUE(scratch::OnCard(even, 3.9f, -2.9f));
  EXPECT_FALSE(scratch::OnCard(even, 4.0f, 0));
  // Half of the height 6 is 3, and a point exactly on the border is already off the card.
  EXPECT_FALSE(scratch::OnCard(even, 0, -3.0f));
  EXPECT_TRUE(scratch::OnCard(odd, -3.9f, 2.9f));
  EXPECT_FALSE(scratch::OnCard(odd, 4.0f, 0));  // halves in whole texels: 9 / 2 = 4
}

TEST(ScratchBrush, CurveRunsFromTheLastPointToTheNewOneBendingTowardThePointBefore) {
  const rb::Vec2 start{0, 10}, mid{0, 0}, end{10, 0};
  // The last argument is the number of steps, so n steps give n + 1 points, with both ends
  // included.
  auto one = scratch::Beizier(start, mid, end, 1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0], mid);
  EXPECT_EQ(one[1], end);
  auto two = scratch::Beizier(start, mid, end, 2);
  ASSERT_EQ(two.size(), 3u);
  EXPECT_EQ(two[1], rb::Vec2(2.5f, 5.0f));  // 0.25 mid + 0.5 start + 0.25 end
  EXPECT_EQ(scratch::Beizier(start, mid, end, 10).size(), 11u);
}

TEST(ScratchBrush, ErasedShareIsRoundedToHundredthsHalvesToEven) {
  struct Case {
    long long erased, total;
    double percent;
  };
  // The ties show the rounding: 1 / 4000 is 0.025 percent and goes down to 0.02, while 3 / 4000 is
  // 0.075 and goes up to 0.08. A total of 0 gives 0 instead of dividing by zero.
  for (const Case& c : {Case{900, 1000, 90.0}, Case{899, 1000, 89.9}, Case{1, 4000, 0.02}, Case{3, 4000, 0.08},
                        Case{2, 3, 66.67}, Case{0, 0, 0.0}}) {
    EXPECT_DOUBLE_EQ(scratch::ErasedPercent(c.erased, c.total), c.percent) << c.erased << " / " << c.total;
  }
}

}  // namespace
