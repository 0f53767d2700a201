/*
 * Checks the sphere test that decides what the view can see, and the bounding spheres fed to it,
 * using hand-computed geometry and no GL context.
 */
#include <gtest/gtest.h>

#include "platform/render/culling.h"

namespace rb::render {
namespace {

TEST(Culling, SpheresAgainstTheViewVolume) {
  // A camera at the origin looking along GL's -z, 90 degrees wide, seeing 1 to 100.
  const Frustum view(glm::perspective(90 * math::kDeg2Rad, 1.0f, 1.0f, 100.0f));
  struct Case {
    Sphere sphere;
    bool touches;
  };
  // At depth 10 the side plane is at x = 10, so a centre at x = 12 is 2 / sqrt(2) = 1.41 outside
  // it: radius 1 misses, radius 2 touches.
  for (const Case& c : {Case{{{0, 0, -10}, 1}, true}, Case{{{0, 0, 10}, 1}, false}, Case{{{0, 0, -150}, 10}, false},
                        Case{{{12, 0, -10}, 1}, false}, Case{{{12, 0, -10}, 2}, true}, Case{{{0, 0, -105}, 10}, true}}) {
    EXPECT_EQ(view.Touches(c.sphere), c.touches) << c.sphere.centre.x << ", " << c.sphere.centre.z << " r " << c.sphere.radius;
  }
}

TEST(Culling, BoundingSphereFollowsTheModelMatrix) {
  Sphere local = BoundingSphere(mesh::Box({2, 2, 2}));
  EXPECT_NEAR(local.radius, std::sqrt(3.0f), 1e-5f);
  Mat4 model = glm::scale(glm::translate(Mat4(1.0f), Vec3(5, 0, 0)), Vec3(1, 3, 1));
  Sphere placed = Transformed(local, model);
  EXPECT_EQ(placed.centre, Vec3(5, 0, 0));
  // The largest axis scale, 3, multiplies the radius, so the sphere still encloses the stretched
  // box.
  EXPECT_NEAR(placed.radius, 3 * std::sqrt(3.0f), 1e-5f);
}

}  // namespace
}  // namespace rb::render
