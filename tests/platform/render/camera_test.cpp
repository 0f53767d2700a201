/*
 * Checks which camera counts as the main one, and that projection to the screen and rays back from
 * it agree. The tests build their cameras in the global World, which the fixture empties before
 * and after, so a camera left by one test cannot be found by another.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace rb {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  static Camera* Add(const char* name, const char* tag = "Untagged") {
    auto* go = GameObject::Create(name);
    go->setTag(tag);
    return go->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = Add("First");
  Camera* tagged = Add("Tagged", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->setEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  Destroy(first->gameObject());
  World::Get().DestroyMarked();
  // The tagged camera still exists here but is disabled, so null also shows that the fallback
  // passes over disabled cameras.
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsOfTheLeftHandedView) {
  Camera* camera = Add("Camera");
  const Vec2 screen{540, 960};
  struct Case {
    Vec3 world;
    Vec2 screenSide;  // -1 / 0 / +1 from the centre per axis
  };
  for (const Case& c : {Case{{0, 0, 10}, {0, 0}}, Case{{3, 0, 10}, {1, 0}}, Case{{-3, 0, 10}, {-1, 0}},
                        Case{{0, 3, 10}, {0, 1}}}) {
    Vec3 s = camera->WorldToScreenPoint(c.world, screen);
    // z is the depth along the view axis, not the distance: {3, 0, 10} is about 10.44 away yet
    // must give 10.
    EXPECT_NEAR(s.z, 10, 1e-4f);
    for (int k = 0; k < 2; ++k) {
      // Measured from the centre (270, 480). Multiplying by the expected sign turns a correct
      // leftward offset positive, so one comparison serves both directions.
      float offset = s[k] - screen[k] / 2;
      if (c.screenSide[k] == 0) EXPECT_NEAR(offset, 0, 1e-3f);
      else EXPECT_GT(offset * c.screenSide[k], 10);
    }
  }
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}, screen).z, 0);
}

TEST_F(CameraTest, RayThroughAScreenPointHitsWhatShowsThere) {
  Camera* camera = Add("Camera");
  camera->transform().setPosition({1, 2, 3});
  camera->transform().setEulerAngles({20, 40, 0});
  camera->fieldOfView = 50;
  const Vec2 screen{540, 960};
  const Vec3 target{4, -1, 12};
  Vec3 s = camera->WorldToScreenPoint(target, screen);
  Ray ray = camera->ScreenPointToRay(Vec2(s), screen);
  // The target's foot on the ray; the dot product is a length along it only if the direction has
  // unit length.
  Vec3 closest = ray.origin + ray.direction * glm::dot(target - ray.origin, ray.direction);
  EXPECT_NEAR(glm::distance(closest, target), 0, 1e-3f);
}

}  // namespace
}  // namespace rb
