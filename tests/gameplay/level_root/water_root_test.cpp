// VozedOvud's level root in a real scene: ball sizes across respawns and restarts, the
// two deaths and what each costs, the lose screen and the revive, the shark's attack.
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/level_root/water_death.h"
#include "gameplay/water_test.h"
#include "gameplay/track/water/obj_update_ball_water.h"
#include "gameplay/track/water/obstacle_shark_water.h"
#include "platform/physics/collider.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

// Fixture for tests that drive the built level root through events and real frames. StartRun comes
// first in each test, after any save fields the run should start from. A test then either emits an
// event and checks the result at once, or drops the ball onto a piece and runs frames until the
// scene reacts. Results are read from the save record, the shared isGame flag, the root's objects
// and the list of requested screens.
class WaterRootTest : public WaterTest {};

TEST_F(WaterRootTest, ASmallBallStaysSmallOnRespawnAndARestartMakesItNormal) {
  StartRun();
  EventMgr::Instance()->Emit("gameUpdateBall", std::string("smallBall"));
  EXPECT_FLOAT_EQ(Radius(), 0.25f);
  EXPECT_FLOAT_EQ(Body()->mass(), 220);
  EXPECT_EQ(root_->_followBall->name(), "updateBall_Small_Water(Clone)");

  // A bare "ballDie" respawns the ball inside Emit, so the checks below need no frames. The spare
  // count goes from 5 to 4 and the size survives.
  EventMgr::Instance()->Emit("ballDie");
  EXPECT_EQ(save().BallNum, 4);
  EXPECT_FLOAT_EQ(Radius(), 0.25f);
  EXPECT_EQ(root_->_followBall->name(), "updateBall_Small_Water(Clone)");

  EventMgr::Instance()->Emit("gameRestarte");
  EXPECT_FLOAT_EQ(Radius(), 0.35f);
  EXPECT_FLOAT_EQ(Body()->mass(), 300);
  EXPECT_EQ(root_->_followBall->name(), "Ball_Beach_Water(Clone)");
}

TEST_F(WaterRootTest, AnUnknownSizeLeavesTheBallAsItIs) {
  StartRun();
  EventMgr::Instance()->Emit("gameUpdateBall", std::string("bigBall"));
  // The unknown name follows a known one so that a fallback to the normal size (0.35) would show
  // up against the big ball's 0.5.
  EventMgr::Instance()->Emit("gameUpdateBall", std::string("hugeBall"));
  EXPECT_FLOAT_EQ(Radius(), 0.5f);
  ASSERT_TRUE(root_->_followBall);
  EXPECT_EQ(root_->_followBall->name(), "updateBall_Big_Water(Clone)");
}

struct DeathCase {
  const char* onto;      // what the ball is dropped onto
  const char* tag;       // what "ballDie" carries
  float animation;       // seconds before the respawn
  bool broken;           // the follow ball shows its pieces meanwhile
};

TEST_F(WaterRootTest, DrowningAndBreakingEachCostOneSpareBallAfterTheirAnimation) {
  for (const DeathCase& c : {DeathCase{"PanelRoot/Water", "Collision_DeadPanel", 1.5f, false},
                             DeathCase{"PanelRoot/Blade", "Collision_DeadObstacle", 2.0f, true}}) {
    SCOPED_TRACE(c.tag);
    // Both cases expect to begin with 5 spare balls although the first ends with 4, so the loop
    // relies on StartRun to restore the count.
    StartRun();
    std::vector<std::string> killers;
    EventMgr::Instance()->AddListener("ballDie", event_handler(&killers, "killers", [&](auto&, const std::any& p) {
      // Only a string payload is recorded. A bare "ballDie", as other tests emit to respawn the
      // ball, is skipped.
      if (const auto* tag = PayloadAs<std::string>(p)) killers.push_back(*tag);
    }));
    DropOnto(c.onto);
    ASSERT_TRUE(RunUntil([&] { return !killers.empty(); }, 3)) << "the ball never died";
    EXPECT_EQ(killers, std::vector<std::string>{c.tag});
    EXPECT_FALSE(common().isGame);
    EXPECT_EQ(root_->_followBall->transform().Find("_bodyRoot")->gameObject()->activeSelf(), c.broken);
    // The two waits bracket the respawn. For drowning, the count is read about 1.4 s after the
    // death and again at about 1.7 s, around the expected 1.5 s.
    RunFrames(static_cast<int>((c.animation - 0.1f) / kFrame));
    EXPECT_EQ(save().BallNum, 5) << "respawned before the animation ended";
    RunFrames(static_cast<int>(0.3f / kFrame));
    EXPECT_EQ(save().BallNum, 4);
    EXPECT_TRUE(common().isGame);
    // The ball has been live again for about 0.2 s by now, so it may have moved a little; hence
    // the loose tolerance.
    EXPECT_LT(glm::distance(root_->_playerBall->position(), root_->_ballStartPos), 0.2f);
    EXPECT_FALSE(root_->_followBall->transform().Find("_bodyRoot")->gameObject()->activeSelf());
    // The handler holds a reference to this iteration's vector, so it must go before the vector
    // does. Its callback is empty here, which leaves the owner pointer and the name to identify
    // it.
    EventMgr::Instance()->RemoveListener("ballDie", event_handler(&killers, "killers", {}));
    rb::Destroy(root_->gameObject());
    RunFrames(1);
  }
}

// The death at a count of 1 opens the lose screen and leaves the 1 in place, so the count never
// reaches 0. Four deaths respawn (5 to 1) and the fifth loses.
TEST_F(WaterRootTest, TheFifthDeathLosesTheRunAndARevivesRespawnLeavesFive) {
  StartRun();
  ASSERT_EQ(save().BallNum, 5);
  for (int left : {4, 3, 2, 1}) {
    EventMgr::Instance()->Emit("ballDie");
    EXPECT_EQ(save().BallNum, left);
  }
  EXPECT_TRUE(screens.empty());
  EventMgr::Instance()->Emit("ballDie");
  EXPECT_EQ(screens, std::vector<std::string>{"UI_GameLose"});
  EXPECT_EQ(save().BallNum, 1);
  EXPECT_FALSE(common().isGame);

  // The lose screen's revive grants 6 and asks for the respawn at once.
  save().BallNum = 6;
  // The revive uses the same event as a death, and the respawn takes one ball from the count: 6
  // granted leaves 5 to play with.
  EventMgr::Instance()->Emit("ballDie");
  EXPECT_EQ(save().BallNum, 5);
  EXPECT_TRUE(common().isGame);
}

TEST_F(WaterRootTest, AWinPastTheLastLayoutMovesTheContentLevelOnAndOpensTheWinScreenAfterTheGlide) {
  // Shown level 21 plays content level 1.
  save().OutLevel = 21;
  // Both level numbers are set before StartRun so that the run loads content level 1.
  save().CurLevel = 1;
  StartRun();
  DropOnto("PanelRoot/boat");
  ASSERT_TRUE(RunUntil([&] { return !common().isGame; }, 3));
  // Read as soon as play stops: the content level has already moved on while the win screen is
  // still to come.
  EXPECT_EQ(save().CurLevel, 2);
  EXPECT_TRUE(screens.empty());
  ASSERT_TRUE(RunUntil([&] { return !screens.empty(); }, 2));
  EXPECT_EQ(screens, std::vector<std::string>{"UI_GameWin"});
  EXPECT_FALSE(Body()->isKinematic());
}

TEST_F(WaterRootTest, TheRunStartArmsTheLevelsPiecesAndACheckpointMovesTheRespawn) {
  StartRun();
  auto* pickup = root_->_curLevel->transform().Find("ResetRoot/SmallPickup")->gameObject()->GetComponent<Obj_UpdateBall_Water>();
  EXPECT_TRUE(pickup->_ball) << "the size pickup shows no ball";
  const rb::Transform& checkpoint = *root_->_curLevel->transform().Find("OtherRoot/Checkpoint");
  DropOnto("OtherRoot/Checkpoint");
  // The respawn point lies half a unit above the checkpoint, not on it.
  const Vec3 spawn = checkpoint.position() + Vec3(0, 0.5f, 0);
  ASSERT_TRUE(RunUntil([&] { return glm::distance(root_->_ballStartPos, spawn) < 1e-4f; }, 2));
  EventMgr::Instance()->Emit("ballDie");
  // No frame runs between the event and this check, so physics has not moved the ball and the
  // tolerance can be tight.
  EXPECT_LT(glm::distance(root_->_playerBall->position(), spawn), 1e-3f);
  EXPECT_EQ(save().BallNum, 4);
}

TEST_F(WaterRootTest, TheSharkHoldsAheadOfTheBallWhereTheCameraLooksNotBehindIt) {
  StartRun();
  RunFrames(static_cast<int>(3 / kFrame));
  const Vec3 shark = root_->SharkBody()->position();
  const Vec3 ball = root_->_followBall->transform().position();
  const Vec3 fromCamera = shark - root_->_camera->position();
  // A positive dot product puts the shark in front of the camera. The next check measures along
  // the camera root's forward axis and wants the shark more than 10 units ahead of the ball.
  EXPECT_GT(glm::dot(fromCamera, root_->_camera->forward()), 0);
  EXPECT_GT(glm::dot(shark - ball, root_->CameraRoot->forward()), 10);
}

TEST_F(WaterRootTest, TheSharkLeavesItsSwimForADrowningBallAndTakesItUpAgainAfterTheRespawn) {
  StartRun();
  auto* shark = root_->SharkBody()->gameObject()->GetComponent<Obstacle_Shark_Water>();
  DropOnto("PanelRoot/Water");
  ASSERT_TRUE(RunUntil([&] { return !common().isGame; }, 3));
  const Vec3 target = SharkAttackTarget(root_->SharkBody()->position(), root_->_followBall->transform().position());
  EXPECT_EQ(shark->mState, Obstacle_Shark_Water::state::attack);
  // 1.3 s is late enough for the shark to arrive and still short of the 1.5 s drowning, so the
  // respawn has not yet sent it back to swimming.
  RunFrames(static_cast<int>(1.3f / kFrame));
  // The target was taken when the ball touched the water; it has sunk a frame or two since.
  EXPECT_LT(glm::distance(root_->SharkBody()->position(), target), 0.1f);
  ASSERT_TRUE(RunUntil([&] { return common().isGame; }, 1));
  EXPECT_EQ(shark->mState, Obstacle_Shark_Water::state::swim);
}

TEST_F(WaterRootTest, TheShopsBallRowSwapsTheModelAndItsPreviewSpinsTheBallUntilClosed) {
  StartRun();
  common().isGame = false;
  // The payload's type selects the action: a number picks the ball model, while a string opens or
  // closes the preview.
  EventMgr::Instance()->Emit("updateBall", 3);
  EXPECT_EQ(root_->_followBall->name(), "Ball_Shell_Water(Clone)");
  // The controller keeps its own reference to the follow ball, so a swap has to update both.
  EXPECT_EQ(Controller()->_followBall.get(), root_->_followBall.get());
  EventMgr::Instance()->Emit("updateBall", std::string("value_OpenBall"));
  ASSERT_TRUE(RunUntil([&] { return root_->isUpdateBall; }, 1));
  const float yaw = root_->_followBall->transform().localEulerAngles().y;
  RunFrames(30);
  // Adding 360 before the remainder keeps the turn positive across the wrap: from 355 to 5 degrees
  // gives 5 - 355 + 360 = 10.
  EXPECT_NEAR(std::fmod(root_->_followBall->transform().localEulerAngles().y - yaw + 360, 360.0f), 10, 0.5f);
  EventMgr::Instance()->Emit("updateBall", std::string("value_CloseBall"));
  // The flag drops at once, but the camera gets 60 frames to return to its start position.
  EXPECT_FALSE(root_->isUpdateBall);
  RunFrames(60);
  EXPECT_LT(glm::distance(root_->_camera->localPosition(), root_->cameraStartPos), 1e-3f);
}

// Shark and ball share the same x, so the sideways offset shows in z alone: 20 + 1 = 21, one unit
// toward the shark at 40. The target's height of -3 is 0.4 below the ball.
TEST(SharkAttackTarget, RisesUnderTheBallFromItsOwnSide) {
  const Vec3 ball(10, -2.6f, 20);
  const Vec3 target = SharkAttackTarget(Vec3(10, -3.5f, 40), ball);
  EXPECT_FLOAT_EQ(target.x, 10);
  EXPECT_FLOAT_EQ(target.y, -3);
  EXPECT_FLOAT_EQ(target.z, 21);
}

}  // namespace
}  // namespace gameplay_test
