// Steering of the ball controller through the real input path: the drag ramp and the
// brake.
#include "gameplay/gameplay_test.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

// The body's spin as the per-frame hooks see it, after the frame's physics steps.
class SpinProbe final : public rb::Behaviour {
  RB_COMPONENT(SpinProbe)

 public:
  rb::Rigidbody* body = nullptr;
  Vec3 seen{0};

 protected:
  void Update() override { seen = body->angularVelocity(); }
};

class SteeringTest : public GameplayTest {
 protected:
  // A run on level 1, past the controller's start-up (it decides mouse or touch then).
  BallController* Run(bool touch) {
    rb::AppOptions options;
    options.touch = touch;
    rb::App::SetOptions(options);
    root_ = MakeRoot(1);
    StartRun();
    RunFrames(40);
    return Controller(root_);
  }

  // One frame of drag by `delta` pixels (button held or a moved touch), or of no drag.
  rb::InputFrame Drag(bool touch, rb::Vec2 delta) {
    pointer_ += delta;
    rb::InputFrame f;
    f.mousePosition = pointer_;
    if (touch) {
      if (delta != rb::Vec2(0)) f.touches.push_back({0, pointer_, delta, rb::TouchPhase::Moved});
    } else {
      f.mouseHeld[0] = delta != rb::Vec2(0);
    }
    return f;
  }

  GameRootCtrl* root_ = nullptr;
  rb::Vec2 pointer_{270, 400};
};

struct RampCase {
  const char* name;
  bool touch;
  float downPerSecond;
};

class SteeringRampTest : public SteeringTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(SteeringRampTest, RisesAtTenPerSecondWhileDraggingAndFallsWhenLetGo) {
  const RampCase& c = GetParam();
  BallController* ball = Run(c.touch);
  ASSERT_EQ(ball->isEditor, !c.touch);
  ASSERT_EQ(ball->addIncrement, 0);
  for (int i = 0; i < 3; ++i) RunFrames(1, Drag(c.touch, {0, 2}));
  EXPECT_NEAR(ball->addIncrement, 3 * 10 * kFrame, 1e-5f);
  for (int i = 0; i < 5; ++i) RunFrames(1, Drag(c.touch, {0, 2}));
  EXPECT_EQ(ball->addIncrement, 1);
  RunFrames(6, Drag(c.touch, {0, 0}));
  EXPECT_NEAR(ball->addIncrement, 1 - 6 * c.downPerSecond * kFrame, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ways, SteeringRampTest,
                         ::testing::Values(RampCase{"Mouse", false, 1}, RampCase{"Touch", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrakeCase {
  const char* what;
  float headingDegrees;  // of the ball, from the camera's heading
  float dragY;           // pixels this frame; negative pulls back
  bool brakes;
};

TEST_F(SteeringTest, PullingBackAlongTheCameraHeadingTakesTenPercentOfTheSpin) {
  const BrakeCase cases[] = {
      {"pull back, heading along the camera", 0, -4, true},
      {"push forward", 0, 4, false},
      {"pull back, heading 45 degrees off", 45, -4, false},
  };
  for (const BrakeCase& c : cases) {
    SCOPED_TRACE(c.what);
    BallController* ball = Run(false);
    rb::Rigidbody* body = Body(root_);
    auto* probe = root_->gameObject()->AddComponent<SpinProbe>();
    probe->body = body;
    const float h = c.headingDegrees * rb::math::kDeg2Rad;
    const Vec3 heading = root_->CameraRoot->TransformDirection(Vec3(std::sin(h), 0, std::cos(h)));
    body->setVelocity(heading * 8.0f);
    body->setAngularVelocity(glm::cross(rb::math::kUp, heading) * 16.0f + Vec3(0, 3, 0));
    RunFrames(1, Drag(false, {0, 0}));  // the camera measures the heading angle
    RunFrames(1, Drag(false, {0, c.dragY}));
    ASSERT_LT(std::abs(std::abs(ball->angle) - c.headingDegrees), 3) << "angle " << ball->angle;
    const Vec3 before = probe->seen, after = body->angularVelocity();
    if (c.brakes) {
      EXPECT_NEAR(after.x, 0.9f * before.x, 1e-4f);
      EXPECT_NEAR(after.y, 0, 1e-6f);
      EXPECT_NEAR(after.z, 0.9f * before.z, 1e-4f);
    } else {
      EXPECT_LT(glm::distance(after, before), 1e-5f);
    }
    rb::Destroy(root_->gameObject());
    RunFrames(1);
  }
}

}  // namespace
}  // namespace gameplay_test
