// The visible ball's roll: by the body's speed (DidUdiv), by its angular speed
// (Tessel), or a copy of the body's turn (VozedOvud).
#include "gameplay/ball/follow_roll.h"

#include "gameplay/gameplay_test.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

class FollowRoll : public GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    rb::GameObject* ball = rb::GameObject::Create("Ball_Rg");
    ball->transform().setLocalEulerAngles(Vec3(0, 30, 0));
    body_ = ball->AddComponent<rb::Rigidbody>();
    body_->setVelocity(Vec3(10, 0, 0));
    body_->setAngularVelocity(Vec3(0, 0, -2));
    follow_ = &rb::GameObject::Create("Ball")->transform();
  }
  rb::Rigidbody* body_ = nullptr;
  rb::Transform* follow_ = nullptr;
};

TEST_F(FollowRoll, SpinsByTheCappedSpeedOrAngularSpeed) {
  float xRot = 355;
  RollBySpeed::Apply(*follow_, *body_, xRot, 3);
  EXPECT_FLOAT_EQ(xRot, 355 + 7 * 3 - 360);  // speed 10 capped at 7, wrapped
  xRot = 0;
  RollByAngularSpeed::Apply(*follow_, *body_, xRot, 3);
  EXPECT_FLOAT_EQ(xRot, 2 * 3);
  body_->setAngularVelocity(Vec3(0));
  RollBySpeed::Apply(*follow_, *body_, xRot, 3);
  EXPECT_FLOAT_EQ(xRot, 6) << "a body that does not turn leaves the roll";
}

TEST_F(FollowRoll, VozedOvudCopiesTheBodysTurn) {
  float xRot = 0;
  CopyBodyTurn::Apply(*follow_, *body_, xRot, 3);
  EXPECT_LT(glm::distance(follow_->localEulerAngles(), Vec3(0, 30, 0)), 1e-3f);
  EXPECT_EQ(xRot, 0);
}

}  // namespace
}  // namespace gameplay_test
