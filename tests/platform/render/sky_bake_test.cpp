#include "platform/render/sky_bake.h"

#include <gtest/gtest.h>

namespace rb::render {
namespace {

const SkyGradient kGradient{{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};

// Each face's centre texel looks along its axis, in GL's cube-map order.
TEST(SkyBake, FaceCentresLookAlongTheAxes) {
  const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int face = 0; face < 6; ++face) {
    const Vec3 d = glm::normalize(CubeTexelDirection(face, 1, 1, 3));
    EXPECT_NEAR(glm::dot(d, axes[face]), 1, 1e-5) << "face " << face;
  }
  // The first row of a side face is its top, the first column its left seen from inside.
  EXPECT_GT(CubeTexelDirection(4, 0, 0, 4).y, 0);
  EXPECT_LT(CubeTexelDirection(4, 0, 0, 4).x, 0);
}

TEST(SkyBake, GradientRunsFromTheHorizonByTheRootOfTheHeight) {
  EXPECT_EQ(SkyColour(kGradient, nullptr, {0, 1, 0}), Vec3(0, 0, 1));
  EXPECT_EQ(SkyColour(kGradient, nullptr, {0, -3, 0}), Vec3(1, 0, 0));
  EXPECT_EQ(SkyColour(kGradient, nullptr, {1, 0, 0}), Vec3(0, 1, 0));
  const Vec3 quarterUp = SkyColour(kGradient, nullptr, {std::sqrt(15.0f), 1, 0});  // height 0.25
  EXPECT_NEAR(quarterUp.z, 0.5f, 1e-5);
  EXPECT_NEAR(quarterUp.y, 0.5f, 1e-5);
}

// A 4 x 2 picture: texel centres at yaw 45 + 90k, 45 degrees above and below the horizon;
// its alpha lets the gradient through, and it repeats across the seam behind (-z).
TEST(SkyBake, PictureLiesOverTheGradientByItsAlpha) {
  const SkyGradient grey{{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}};
  Pixels picture{4, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255,  //
                        0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 128}};
  auto toward = [](float yawDegrees, float up) {
    const float yaw = yawDegrees * math::kDeg2Rad;
    return Vec3(std::sin(yaw), up, std::cos(yaw));
  };
  struct Case {
    float yaw, up;
    Vec3 colour;
  };
  for (const Case& c : {Case{45, 1.4142f, {1, 0, 0}}, Case{135, 1.4142f, {0, 1, 0}}, Case{225, 1.4142f, {0.5f, 0.5f, 0.5f}},
                        Case{315, 1.4142f, {0, 0, 1}}, Case{0, 1.4142f, {0.5f, 0, 0.5f}}, Case{315, -1.4142f, {0.75f, 0.75f, 0.75f}}}) {
    const Vec3 got = SkyColour(grey, &picture, toward(c.yaw, c.up));
    EXPECT_NEAR(glm::distance(got, c.colour), 0, 0.01f) << "yaw " << c.yaw << " up " << c.up;
  }
}

TEST(SkyBake, FacesHoldTheColourTowardTheirTexels) {
  const auto faces = BakeSkyFaces(kGradient, nullptr, 8);
  ASSERT_EQ(faces.size(), 6u);
  const Pixels& top = faces[2];
  ASSERT_EQ(top.rgba.size(), 8u * 8 * 4);
  const unsigned char* centre = &top.rgba[(4 * 8 + 4) * 4];
  EXPECT_LT(centre[1], 10);  // straight up: the top colour, blue
  EXPECT_GT(centre[2], 245);
  EXPECT_EQ(centre[3], 255);
}

}  // namespace
}  // namespace rb::render
