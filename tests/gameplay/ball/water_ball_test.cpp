// VozedOvud's ball controller: the size change in its three 0.5 s steps, and a finish
// that leaves the lens as it is.
#include <cmath>
#include <string>

#include "gameplay/autopilot/level_check.h"
#include "gameplay/water_test.h"
#include "platform/render/camera.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

class WaterBallTest : public WaterTest {};

TEST_F(WaterBallTest, ASizeChangeGlidesUnderThePickupSwapsTheBallAndGoesOnAfterThreeSteps) {
  StartRun();
  const Vec3 pickup = root_->_playerBall->position() + Vec3(0, 0, 2);
  Controller()->gameUpdateBall("bigBall", pickup);
  RunFrames(15);  // the glide
  EXPECT_TRUE(common().isGame);
  EXPECT_TRUE(Body()->isKinematic());
  RunFrames(30);  // the sink
  EXPECT_FALSE(common().isGame);
  EXPECT_FLOAT_EQ(Radius(), 0.35f);
  RunFrames(30);  // the new ball rises onto the body
  EXPECT_FLOAT_EQ(Radius(), 0.5f);
  EXPECT_EQ(root_->_followBall->name(), "updateBall_Big_Water(Clone)");
  ASSERT_TRUE(RunUntil([&] { return common().isGame; }, 0.3f));
  EXPECT_FALSE(Body()->isKinematic());
  EXPECT_NEAR(root_->_playerBall->position().z, pickup.z, 0.05f);
  EXPECT_LT(glm::distance(root_->_followBall->transform().position(), root_->_playerBall->position()), 0.1f);
}

// s x |2 angle| x 0.2 degrees a second: twice DidUdiv's turn.
TEST_F(WaterBallTest, TheChaseCameraTurnsTowardTheBallsHeadingTwiceAsFast) {
  StartRun();
  rb::Physics::setGravity(Vec3(0));
  root_->_playerBall->setPosition(root_->_ballStartPos + Vec3(0, 20, 0));
  Body()->setVelocity(Vec3(10, 0, 0));
  Body()->setAngularVelocity(Vec3(0));
  root_->CameraRoot->setRotation(rb::Quat(1, 0, 0, 0));
  RunFrames(1);
  const Vec3 f = root_->CameraRoot->forward();
  EXPECT_NEAR(std::atan2(f.x, f.z) * rb::math::kRad2Deg, 360 * kFrame, 1e-3f);
}

TEST_F(WaterBallTest, TheFinishWinsWithTheLensUnchanged) {
  StartRun();
  auto* lens = root_->_camera->gameObject()->GetComponent<rb::Camera>();
  lens->fieldOfView = 52;
  int wins = 0;
  EventMgr::Instance()->AddListener("gameWin", event_handler(&wins, "wins", [&](auto&, auto&) { ++wins; }));
  DropOnto("PanelRoot/boat");
  ASSERT_TRUE(RunUntil([&] { return wins > 0; }, 3));
  EXPECT_FLOAT_EQ(lens->fieldOfView, 52);
  EventMgr::Instance()->RemoveListener("gameWin", event_handler(&wins, "wins", {}));
}

}  // namespace
}  // namespace gameplay_test

namespace gameplay_test {
namespace {

// The level check plays VozedOvud through its level root: the autopilot follows the
// level's guide path onto the boat, and the next level is the main screen's reload.
TEST_F(WaterBallTest, TheLevelCheckWinsTheWaterLevelAndReloadsItForTheNextRun) {
  LevelCheckOf<VozedOvudMode> check(LevelCheckOf<VozedOvudMode>::Options{});
  const LevelResult result = check.Play(1);
  EXPECT_EQ(result.outcome, LevelResult::Outcome::Won) << DescribeLevelResult(result);
  EXPECT_EQ(result.falls, 0);
  EXPECT_EQ(save().OutLevel, 2);
}

}  // namespace
}  // namespace gameplay_test
