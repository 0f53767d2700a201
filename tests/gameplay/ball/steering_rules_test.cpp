// The steering rules on a stand-in ball that records what they do to the body; the
// camera root looks along +x, so a drag up the screen steers along +x.
#include <vector>

#include "gameplay/ball/drag_steering.h"
#include "gameplay/ball/unified_steering.h"
#include "gameplay/gameplay_test.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

// Has the members the rules use and no tie to the real controller, so the rules must stay generic
// over the ball's type. Brake, Push and RollTorque only record their arguments; nothing moves, and
// a test sets isGround and GroundTime by hand.
struct Ball {
  float addIncrement = 0;
  bool isGround = true;
  float GroundTime = 0;
  float forceScale = 2000;
  rb::Ref<rb::Transform> _cameraRoot;
  std::vector<float> brakes;
  std::vector<Vec3> pushes;
  std::vector<std::pair<float, float>> torques;
  void Brake(float yc) { brakes.push_back(yc); }
  void Push(const Vec3& force) { pushes.push_back(force); }
  void RollTorque(float tx, float ty) { torques.emplace_back(tx, ty); }
};

constexpr float kDt = 0.1f;

class SteeringRules : public GameplayTest {
 protected:
  Ball MakeBall() {
    Ball ball;
    rb::GameObject* root = rb::GameObject::Create("CameraRoot");
    // A turn of 90 degrees about y points the root's forward axis along +x.
    root->transform().setLocalEulerAngles(Vec3(0, 90, 0));
    ball._cameraRoot = &root->transform();
    return ball;
  }
  // Compares with a tolerance because the turned camera root leaves small rounding errors, which
  // forces in the thousands magnify.
  static void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << ", " << actual.y << ", " << actual.z;
  }
};

TEST_F(SteeringRules, UnifiedRollsOnTheGroundWithOneFormulaForMouseAndTouch) {
  for (bool mouseWay : {true, false}) {
    Ball ball = MakeBall();
    ball.addIncrement = 0.5f;
    // Sideways 20 is clamped to 10 and weakened to 6, while forward 4 is halved to 2. Brake still
    // gets the full 4, not the halved value. The ramp stops at 1.
    UnifiedSteering::Apply(ball, {20, 4, true}, mouseWay, kDt);
    EXPECT_FLOAT_EQ(ball.addIncrement, 1);
    ASSERT_EQ(ball.torques.size(), 1u);
    // Sideways clamped to 10 and weakened; forward halved as the drag is mostly sideways.
    EXPECT_FLOAT_EQ(ball.torques[0].first, 6);
    EXPECT_FLOAT_EQ(ball.torques[0].second, 2);
    EXPECT_EQ(ball.brakes, std::vector<float>{4});
    EXPECT_TRUE(ball.pushes.empty());
  }
}

TEST_F(SteeringRules, UnifiedPushesOnceTheGroundIsHalfASecondAwayAndCoastsWithoutADrag) {
  Ball ball = MakeBall();
  ball.addIncrement = 1;
  ball.isGround = false;
  UnifiedSteering::Apply(ball, {0, 9, true}, true, kDt);
  ASSERT_EQ(ball.pushes.size(), 1u);
  // The push is the force scale times the full ramp, 2000 x 1; the drag of 9 gives the direction
  // but does not enlarge it.
  ExpectNear(ball.pushes[0], Vec3(2000, 0, 0));
  ball.isGround = true;
  // Back on the ground, yet a GroundTime of 0.5 still selects the push, so isGround alone does not
  // decide; no torque is recorded in either case.
  ball.GroundTime = 0.5f;
  UnifiedSteering::Apply(ball, {0, 9, true}, true, kDt);
  EXPECT_EQ(ball.pushes.size(), 2u);
  EXPECT_TRUE(ball.torques.empty());
  UnifiedSteering::Apply(ball, {0, 9, false}, true, kDt);
  // Without a drag the ramp falls by 0.2 in the 0.1 s step, 2 per second even with the mouse, and
  // no third push is added.
  EXPECT_FLOAT_EQ(ball.addIncrement, 0.8f);
  EXPECT_EQ(ball.pushes.size(), 2u);
}

TEST_F(SteeringRules, DragInTheAirPushesByTheDragWithTheMouseAndByTheRampOnTouch) {
  for (bool mouseWay : {true, false}) {
    Ball ball = MakeBall();
    ball.forceScale = 3000;
    ball.isGround = false;
    ball.addIncrement = 0.4f;
    DragSteering::Apply(ball, {0, 2, true}, mouseWay, kDt);
    ASSERT_EQ(ball.pushes.size(), 1u);
    // The mouse gives 3000 x 2 = 6000 from the drag. Touch gives 3000 x 1 from the ramp, which
    // rises from 0.4 to 1 before it is used; the old value would give 1200.
    ExpectNear(ball.pushes[0], Vec3(mouseWay ? 3000 * 2 : 3000 * 1.0f, 0, 0));
  }
}

}  // namespace
}  // namespace gameplay_test
