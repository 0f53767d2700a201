/*
 * Checks FillFan, which turns a fill method, origin, direction and amount into the visible part of
 * a unit square, given as a triangle fan around its first point. FanArea measures how much of the
 * square a fan covers and SweptTurns how far it turns, so those checks do not depend on which
 * points the fan uses. Radial origins 0 to 3 are the middles of the bottom, right, top and left
 * edges.
 */
#include <gtest/gtest.h>

#include "platform/render/ui_fill.h"

namespace rb::render {
namespace {

// Adds up the triangles (fan[0], fan[i], fan[i + 1]), whichever way they wind. Writing i + 1 <
// size() avoids size() - 1, which would wrap round for an empty fan; fewer than three points give
// 0.
float FanArea(const std::vector<Vec2>& fan) {
  float area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

// atan2 of cross and dot product is the signed angle between neighbouring spokes, positive
// counter-clockwise. The sign is turned for clockwise fans, so a fan that runs the wrong way comes
// out negative.
float SweptTurns(const std::vector<Vec2>& fan, bool clockwise) {
  float turns = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    turns += std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) / (2 * math::kPi);
  }
  return clockwise ? -turns : turns;
}

TEST(UiFill, LinearFillsShowTheAmountOfTheArea) {
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical}) {
    for (int origin : {0, 1}) {
      for (float amount : {0.1f, 0.4f, 0.5f, 1.0f}) {
        EXPECT_NEAR(FanArea(FillFan(method, origin, true, amount)), amount, 1e-5f)
            << static_cast<int>(method) << " origin " << origin << " amount " << amount;
      }
    }
  }
}

TEST(UiFill, RadialFillTurnsTheAmountOfAFullTurn) {
  for (int origin = 0; origin < 4; ++origin) {
    for (bool clockwise : {true, false}) {
      for (float amount : {0.1f, 0.25f, 0.4f, 0.5f, 0.8f, 1.0f}) {
        auto fan = FillFan(FillMethod::Radial360, origin, clockwise, amount);
        // Only the angle is compared for these amounts, because area does not follow it between
        // quarter turns: 0.1 of a turn from an edge's middle covers 0.5 * 0.5 * tan(36°) / 2,
        // about 0.091.
        EXPECT_NEAR(SweptTurns(fan, clockwise), amount, 1e-5f) << origin << " " << clockwise << " " << amount;
      }
      // Quarter turns from an edge's middle cover the same share of the square.
      for (float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
        EXPECT_NEAR(FanArea(FillFan(FillMethod::Radial360, origin, clockwise, amount)), amount, 1e-5f)
            << origin << " " << clockwise << " " << amount;
      }
    }
  }
}

TEST(UiFill, NothingShowsAtZeroAndAllWithoutAFill) {
  EXPECT_TRUE(FillFan(FillMethod::Radial360, 0, true, 0).empty());
  EXPECT_TRUE(FillFan(FillMethod::Horizontal, 0, true, 0).empty());
  // Without a fill method the amount is ignored, so even 0 shows the whole square.
  EXPECT_NEAR(FanArea(FillFan(FillMethod::None, 0, true, 0)), 1, 1e-6f);
}

TEST(UiFill, RadialStartsAtItsOriginAndTurnsItsWay) {
  struct Case {
    int origin;
    bool clockwise;
    Vec2 start, quarter;  // where the edge of the fill is at 0 and at a quarter turn
  };
  for (const Case& c : {Case{0, true, {0.5f, 0}, {0, 0.5f}}, Case{0, false, {0.5f, 0}, {1, 0.5f}},
                        Case{1, true, {1, 0.5f}, {0.5f, 0}}, Case{2, true, {0.5f, 1}, {1, 0.5f}},
                        Case{3, false, {0, 0.5f}, {0.5f, 0}}}) {
    auto fan = FillFan(FillMethod::Radial360, c.origin, c.clockwise, 0.25f);
    // fan[0] is the centre, so fan[1] is where the sweep begins and the last point where it ends.
    // Clockwise from the bottom, a quarter turn ends at the left edge, (0, 0.5).
    EXPECT_NEAR(glm::distance(fan[1], c.start), 0, 1e-5f) << c.origin << " " << c.clockwise;
    EXPECT_NEAR(glm::distance(fan.back(), c.quarter), 0, 1e-5f) << c.origin << " " << c.clockwise;
  }
}

}  // namespace
}  // namespace rb::render
