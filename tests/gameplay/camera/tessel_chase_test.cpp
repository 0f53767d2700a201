// Tessel's chase step: the root follows the ball itself (no lift on the ground, no held
// height early in the air), the camera eases to (0, 3, -7) by 5 x dt and looks at the
// ball at once; the field of view stays.
#include <gtest/gtest.h>

#include "gameplay/camera/chase_step.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

using rb::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_LT(glm::length(got - want), 1e-4f) << what << ": (" << got.x << ", " << got.y << ", " << got.z << ")";
}

TEST(TesselChase, FollowsTheBallItselfEasesTheCameraToItsOffsetAndLooksAtOnce) {
  struct Case {
    const char* what;
    bool isGround;
    float groundTime;
    Vec3 velocity;
    Vec3 root;  // after the step
  };
  // Root at (0, 5, 0), ball at (0, 0, 10), dt 0.1: 2 x dt = a fifth of the way.
  const Case cases[] = {{"on the ground", true, 0, Vec3(0, 0, 8), Vec3(0, 4, 2)},
                        {"early in the air", false, 0.3f, Vec3(0, 0, 8), Vec3(0, 4, 2)},
                        {"late in the air: lifted by h", false, 0.6f, Vec3(0, -10, 0), Vec3(0, 4.4f, 2)}};
  for (const Case& c : cases) {
    rb::World::Get().Reset();
    rb::GameObject* root = rb::GameObject::Create("CameraRoot");
    rb::GameObject* camera = rb::GameObject::Create("Camera3D", &root->transform());
    auto* lens = camera->AddComponent<rb::Camera>();
    lens->fieldOfView = 60;
    root->transform().setPosition(Vec3(0, 5, 0));
    camera->transform().setLocalPosition(Vec3(0, 3, -6));
    ChaseBall ball;
    ball.position = Vec3(0, 0, 10);
    ball.velocity = c.velocity;
    ball.isGround = c.isGround;
    ball.groundTime = c.groundTime;
    ball.falling = false;
    ball.cameraStartPos = Vec3(0, 3, -7);
    ChaseStep<TesselMode>(ChaseRig{root->transform(), camera->transform(), lens}, ball, 0, 0.1f);
    ExpectNear(root->transform().position(), c.root, c.what);
    ExpectNear(camera->transform().localPosition(), Vec3(0, 3, -6.5f), c.what);
    const Vec3 toBall = glm::normalize(Vec3(0, 1.5f, 10) - camera->transform().position());
    ExpectNear(camera->transform().forward(), toBall, c.what);
    EXPECT_EQ(lens->fieldOfView, 60) << c.what;
  }
  rb::World::Get().Reset();
}

}  // namespace
