// The guide route's geometry: where a point lies along it, what is ahead, how it turns.
#include "gameplay/autopilot/guide_path.h"

#include <gtest/gtest.h>

namespace {

using rb::Vec3;

// 10 along +z, then 10 along +x.
GuidePath Corner() { return GuidePath({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {6}); }

TEST(GuidePath, PlacesAPointAtTheClosestSpotOfTheRoute) {
  struct Case {
    Vec3 point;
    int segment;
    float along, distance;
  };
  const GuidePath path = Corner();
  // The point (4, 2, 12) is closest to (4, 0, 10) on the second leg: 10 + 4 = 14 along, and off by
  // 2 in y and 2 in z, so sqrt(8) away. The last two points lie beyond the ends and are clamped to
  // 0 and 20.
  for (const Case& c : {Case{{1, 0, 4}, 0, 4, 1}, Case{{4, 2, 12}, 1, 14, std::sqrt(8.0f)},
                        Case{{0, 0, -3}, 0, 0, 3}, Case{{14, 0, 10}, 1, 20, 4}}) {
    const GuidePath::Place place = path.Closest(c.point);
    EXPECT_EQ(place.segment, c.segment);
    EXPECT_NEAR(place.along, c.along, 1e-4f);
    EXPECT_NEAR(place.distance, c.distance, 1e-4f);
  }
}

TEST(GuidePath, ReadsPointsTurnsAndSpeedsAlongTheRoute) {
  const GuidePath path = Corner();
  EXPECT_FLOAT_EQ(path.length(), 20);
  EXPECT_LT(glm::distance(path.PointAt(15), Vec3(5, 0, 10)), 1e-5f);
  EXPECT_LT(glm::distance(path.PointAt(99), Vec3(10, 0, 10)), 1e-5f) << "clamped to the end";
  EXPECT_NEAR(path.TurnBetween(2, 8), 0, 1e-3f);
  // At 2 the route heads along +z and at 12 along +x, a quarter turn.
  EXPECT_NEAR(path.TurnBetween(2, 12), 90, 1e-3f);
  EXPECT_EQ(path.SpeedOf(0, 8), 6);
  // Corner() gives a speed for segment 0 only, so segment 1 falls back to the second argument.
  EXPECT_EQ(path.SpeedOf(1, 8), 8) << "no authored speed";
  // A single point makes no segment, so there is no route to follow.
  EXPECT_TRUE(GuidePath({{0, 0, 0}}, {}).empty());
}

}  // namespace
