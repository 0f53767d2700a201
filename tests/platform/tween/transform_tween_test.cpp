/*
 * Checks tweens that move, turn, scale and shake a scene object while the world's own frame loop
 * drives them. SetUp hooks the tween system into that loop and creates one node; Frames then
 * advances it, by 0.1 s a frame unless told otherwise, so five frames are half of a one-second
 * tween. The tests compare poses midway and at the end, and also cover destroyed targets and a
 * stopped time scale.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/scene/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

namespace rb::test {
namespace {

class TransformTween : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    tween::KillAll();
    tween::Install();
    tween::Install();  // once is enough; twice must not double the speed
    object = GameObject::Create("node");
  }
  void TearDown() override {
    tween::KillAll();
    World::Get().Reset();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) World::Get().RunFrame(dt);
  }
  Transform& node() { return object->transform(); }
  GameObject* object = nullptr;
};

// Angle in degrees between two rotations.
float Between(const Quat& a, const Quat& b) { return math::Angle(a, b); }

// Halfway values follow from the angle covered: 3690 degrees is 1845 at half time, five full turns
// plus 45. The shortest way to 270 is -90, so its halfway point is -45, which equals 315.
TEST_F(TransformTween, FullAngleTurnsThroughTheAnglesShortestTakesTheShortTurn) {
  struct Case {
    Vec3 end;
    RotateMode mode;
    float halfwayZ;   // z turn after half the duration
    Vec3 finalEuler;  // where it ends
  };
  const Case cases[] = {
      {{0, 0, 360}, RotateMode::FullAngle, 180, {0, 0, 0}},
      {{0, 0, 360}, RotateMode::Shortest, 0, {0, 0, 0}},
      {{0, 0, 3600}, RotateMode::FullAngle, 0, {0, 0, 0}},  // ten turns: a whole number at half time
      {{0, 0, 3690}, RotateMode::FullAngle, 45, {0, 0, 90}},
      {{0, 0, 270}, RotateMode::Shortest, 315, {0, 0, 270}},  // -90 the short way
  };
  for (const Case& c : cases) {
    node().setLocalRotation(Quat(1, 0, 0, 0));
    tween::LocalRotate(node(), c.end, 1, c.mode).SetEase(Ease::Linear);
    Frames(5);
    // Comparing the angle between rotations avoids false differences between equal Euler angles
    // such as 0 and 360.
    EXPECT_LT(Between(node().localRotation(), math::Euler(0, 0, c.halfwayZ)), 0.05f)
        << c.end.z << " mode " << static_cast<int>(c.mode);
    Frames(5);
    EXPECT_LT(Between(node().localRotation(), math::Euler(c.finalEuler)), 0.05f) << c.end.z;
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(TransformTween, FullAngleSpinPassesEveryQuarterTurn) {
  tween::LocalRotate(node(), {0, 0, 360}, 1, RotateMode::FullAngle).SetEase(Ease::Linear);
  // Start and end of a full turn look the same, so only the points between show that the node
  // really spins.
  for (float z : {90.0f, 180.0f, 270.0f}) {
    Frames(1, 0.25f);
    EXPECT_LT(Between(node().localRotation(), math::Euler(0, 0, z)), 0.05f) << z;
  }
}

TEST_F(TransformTween, WorldTweensUnderAMovedAndTurnedParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform().setPosition({10, 0, 0});
  parent->transform().setRotation(math::Euler(0, 90, 0));
  node().SetParent(&parent->transform(), false);
  // Both targets are world values, so the tweens have to allow for the parent's offset and quarter
  // turn.
  tween::Move(node(), {0, 0, 5}, 0.5f);
  tween::Rotate(node(), {0, 45, 0}, 0.5f);
  Frames(5);
  EXPECT_LT(glm::length(node().position() - Vec3(0, 0, 5)), 1e-4f);
  EXPECT_LT(Between(node().rotation(), math::Euler(0, 45, 0)), 0.05f);
}

TEST_F(TransformTween, AxisMoveLeavesTheOtherAxesFree) {
  node().setLocalPosition({1, 2, 3});
  tween::LocalMoveY(node(), 500, 1);
  Frames(5);
  node().setLocalPosition({7, node().localPosition().y, -4});  // other code moves x and z
  Frames(5);
  // The x and z written halfway must survive, which fails if the tween writes back a whole
  // position stored at its start.
  EXPECT_EQ(node().localPosition(), Vec3(7, 500, -4));
}

TEST_F(TransformTween, ScaleAndLookAt) {
  tween::Scale(node(), 1.2f, 0.5f);
  // The node sits at the origin, so looking at (10, 0, 0) means facing along +x.
  tween::LookAt(node(), {10, 0, 0}, 0.5f);
  Frames(5);
  EXPECT_EQ(node().localScale(), Vec3(1.2f));
  EXPECT_LT(glm::length(node().forward() - Vec3(1, 0, 0)), 1e-4f);
}

TEST_F(TransformTween, DestroyedObjectEndsItsTweensQuietly) {
  int callbacks = 0;
  // OnKill counts as well, so the zero below also rules out a kill callback when the target
  // disappears.
  tween::LocalMove(node(), {0, 9, 0}, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  tween::ShakePosition(node(), 1, {1, 1, 0}).OnComplete([&] { ++callbacks; });
  Frames(2);
  Destroy(object);  // gone at the end of the next frame
  Frames(10);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

// Both nodes move 1 unit per frame. After two frames and three frozen ones the scaled node is at 2
// and the unscaled one at 5; three more frames bring them to 5 and 8, so the pause is not caught
// up.
TEST_F(TransformTween, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
  GameObject* other = GameObject::Create("other");
  tween::LocalMoveX(node(), 10, 1).SetEase(Ease::Linear);
  tween::LocalMoveX(other->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Frames(2);
  Time::setTimeScale(0);
  Frames(3);
  EXPECT_FLOAT_EQ(node().localPosition().x, 2);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 5);
  Time::setTimeScale(1);
  Frames(3);
  EXPECT_FLOAT_EQ(node().localPosition().x, 5);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 8);
}

}  // namespace
}  // namespace rb::test
