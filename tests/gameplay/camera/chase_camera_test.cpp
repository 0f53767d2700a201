// The chase camera in a real scene: the yaw step toward the ball's heading and the
// field of view. The ball glides in the air without gravity, so its velocity holds.
#include <cmath>

#include "gameplay/gameplay_test.h"
#include "platform/render/camera.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

class ChaseCameraTest : public GameplayTest {
 protected:
  // A run on level 1 with the ball gliding at `velocity`, the camera root facing +z.
  GameRootCtrl* Glide(const Vec3& velocity, float fieldOfView) {
    GameRootCtrl* root = MakeRoot(1);
    StartRun();
    RunFrames(2);
    rb::Physics::setGravity(Vec3(0));
    root->_playerBall->setPosition(root->_ballStartPos + Vec3(0, 20, 0));
    Body(root)->setVelocity(velocity);
    Body(root)->setAngularVelocity(Vec3(0));
    root->CameraRoot->setRotation(rb::Quat(1, 0, 0, 0));
    lens(root)->fieldOfView = fieldOfView;
    return root;
  }
  rb::Camera* lens(GameRootCtrl* root) { return root->_camera->gameObject()->GetComponent<rb::Camera>(); }
  static float Yaw(const rb::Transform& t) {
    const Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * rb::math::kRad2Deg;
  }
};

struct YawCase {
  float speed;
  float headingDegrees;  // clockwise from the camera's heading, seen from above
  float turnPerSecond;   // of the camera root, same sense
};

TEST_F(ChaseCameraTest, TheCameraTurnsTowardTheBallsHeadingFasterTheFasterAndWiderItGoes) {
  // s x |angle| x 0.2 degrees a second.
  for (const YawCase& c : {YawCase{10, 90, 180}, YawCase{10, 0, 0}, YawCase{10, -45, -90}, YawCase{5, 30, 30},
                           YawCase{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", heading " << c.headingDegrees);
    const float h = c.headingDegrees * rb::math::kDeg2Rad;
    GameRootCtrl* root = Glide(Vec3(std::sin(h), 0, std::cos(h)) * c.speed, 60);
    RunFrames(1);
    EXPECT_NEAR(Yaw(*root->CameraRoot), c.turnPerSecond * kFrame, 1e-3f);
    rb::Destroy(root->gameObject());
    RunFrames(1);
    rb::Physics::setGravity({0, -19.62f, 0});
  }
}

struct FovCase {
  float speed;
  float from;
  float after;  // one frame later
};

TEST_F(ChaseCameraTest, TheFieldOfViewWidensAboveFifteenAndSettlesBackToSixty) {
  const FovCase cases[] = {
      {20, 60, 60 + 5.0f / 6},        // toward 65 by 20 x dt x 0.5
      {15, 60, 60.625f},              // at 15 already toward 65
      {14.9f, 64, 64 - 4 * 0.0745f},  // toward 60 by 14.9 x dt x 0.3
      {10, 65, 64.75f},
      {0, 62, 62},                    // a ball at rest leaves it where it is
  };
  for (const FovCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " from " << c.from);
    GameRootCtrl* root = Glide(Vec3(0, 0, c.speed), c.from);
    RunFrames(1);
    EXPECT_NEAR(lens(root)->fieldOfView, c.after, 1e-3f);
    rb::Destroy(root->gameObject());
    RunFrames(1);
    rb::Physics::setGravity({0, -19.62f, 0});
  }
}

TEST_F(ChaseCameraTest, ADeathPutsTheFieldOfViewBackToSixtyAtOnce) {
  GameRootCtrl* root = MakeRoot(1);
  save().BallNum = 1;
  StartRun();
  RunFrames(2);
  lens(root)->fieldOfView = 65;
  root->_playerBall->setPosition(root->_deadCollider->position() + Vec3(0, 1.6f, 0));
  float atDeath = 0;
  EventMgr::Instance()->AddListener(
      "ballDie", event_handler(this, "died", [&](auto&, auto&) { atDeath = lens(root)->fieldOfView; }));
  ASSERT_TRUE(RunUntil([&] { return atDeath > 0; }, 2));
  EXPECT_GT(atDeath, 60.5f) << "still wide as the ball falls";
  EXPECT_EQ(lens(root)->fieldOfView, 60);
}

}  // namespace
}  // namespace gameplay_test
