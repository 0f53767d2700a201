// The level root in a real scene: the chain it loads, the win shift and the loop
// restart after the last layout, the progress value, deaths and respawns.
#include <algorithm>
#include <cmath>

#include "gameplay/gameplay_test.h"
#include "gameplay/level_root/level_chain.h"
#include "platform/physics/collider.h"
#include "platform/prefs/prefs.h"

namespace gameplay_test {
namespace {

using rb::Vec3;

// Each test builds a level root for a shown level and, where it matters, a content level, runs
// frames and compares the loaded chain, the spawn point and the save record. Wins and deaths are
// provoked rather than steered: a win is the skip call, a death is a drop onto the kill plane, and
// both are waited for with a time limit. Runs are started before either happens. Opened screens
// collect in `screens` and recorded events in growing lists, so the checks look at sizes or at the
// newest entry.
std::string NameOf(const rb::Ref<rb::GameObject>& level) { return level ? level->name() : "none"; }

// The comparison is strict, so a tolerance of 0 would fail even for two equal points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

class LevelFlowTest : public GameplayTest {
 protected:
  // Puts the ball somewhere at rest; the physics takes it from there.
  void Teleport(GameRootCtrl* root, const Vec3& at) {
    // Both velocities are cleared so that the speed of an earlier fall or roll does not carry the
    // ball away from its new place.
    Body(root)->setVelocity(Vec3(0));
    Body(root)->setAngularVelocity(Vec3(0));
    root->_playerBall->setPosition(at);
  }
  // Drops the ball onto the kill plane and waits for what follows the death.
  void FallToDeath(GameRootCtrl* root, std::vector<std::any>& deaths) {
    // The count is taken before the drop, because a test may call this again when `deaths` already
    // holds entries; only a new one ends the wait.
    const size_t before = deaths.size();
    Teleport(root, root->_deadCollider->position() + Vec3(0, 2, 0));
    // A failed ASSERT leaves only this helper, so the calling test still runs its remaining
    // checks.
    ASSERT_TRUE(RunUntil([&] { return deaths.size() > before; }, 3)) << "the ball never touched the kill plane";
  }
  // The HUD's skip button, then the win glide.
  void WinByTheFinish(GameRootCtrl*) {
    GameRootCtrl::SkipLevel();
    // The wait ends as soon as `screens` holds anything. A test that wins twice has to clear it in
    // between, or the second wait returns before the glide is over.
    ASSERT_TRUE(RunUntil([&] { return !screens.empty(); }, 5)) << "no result screen after the win";
  }
};

struct ChainCase {
  int outLevel, curLevel;
  const char* last;
  const char* current;
  const char* next;
};

TEST_F(LevelFlowTest, LoadsTheChainOfTheContentLevelAndSpawnsPastItsStartGate) {
  // Level 1 has nothing before it. At 57/7 the shown number is past the last layout, so the
  // neighbours come from content level 7: 6, 7 and 8.
  for (const ChainCase& c : {ChainCase{1, 1, "none", "Level1(Clone)", "Level2(Clone)"},
                             ChainCase{12, 1, "Level11(Clone)", "Level12(Clone)", "Level13(Clone)"},
                             ChainCase{57, 7, "Level6(Clone)", "Level7(Clone)", "Level8(Clone)"}}) {
    SCOPED_TRACE(c.outLevel);
    GameRootCtrl* root = MakeRoot(c.outLevel, c.curLevel);
    EXPECT_EQ(NameOf(root->_lastLevel), c.last);
    EXPECT_EQ(NameOf(root->_curLevel), c.current);
    EXPECT_EQ(NameOf(root->_nextLevel), c.next);
    const rb::Transform& start = *root->_curLevel->transform().Find("PointRoot/StartPoint");
    // The spawn lies five units ahead of the start point along its forward axis and half a unit
    // up, so it follows the direction in which the layout turns its start.
    ExpectNear(root->_ballStartPos, start.position() + start.forward() * 5.0f + Vec3(0, 0.5f, 0), 1e-4f, "spawn");
    ExpectNear(root->_playerBall->position(), root->_ballStartPos, 0.05f, "ball");
    ExpectNear(root->CameraRoot->position(), root->_ballStartPos, 0.05f, "camera root");
    ExpectNear(root->_deadCollider->position(), start.position() - Vec3(0, 50, 0), 1e-4f, "kill plane");
    EXPECT_TRUE(start.Find("GateFloor")->gameObject()->GetComponent<rb::BoxCollider>()->isTrigger());
    // Destruction takes effect at the end of a frame, so one frame runs before the next case
    // builds its own root.
    rb::Destroy(root->gameObject());
    RunFrames(1);
  }
}

TEST_F(LevelFlowTest, AWinShiftsTheChainAndParksTheBallAtTheNextStart) {
  GameRootCtrl* root = MakeRoot(1);
  StartRun();
  RunFrames(2);
  WinByTheFinish(root);
  EXPECT_EQ(screens, std::vector<std::string>{"UI_GameWin"});
  EXPECT_FALSE(common().isGame);
  EXPECT_EQ(NameOf(root->_lastLevel), "Level1(Clone)");
  EXPECT_EQ(NameOf(root->_curLevel), "Level2(Clone)");
  EXPECT_EQ(NameOf(root->_nextLevel), "Level3(Clone)");
  ExpectNear(root->_playerBall->position(), root->_ballStartPos, 0.05f, "ball at the new spawn");
  // A kinematic ball would ignore gravity and contacts in the next run, so the win has to leave it
  // dynamic.
  EXPECT_FALSE(Body(root)->isKinematic());
  // The record's level is the win screen's to advance.
  EXPECT_EQ(save().OutLevel, 1);
}

TEST_F(LevelFlowTest, WithThreeKeysTheWinOpensTheKeyChest) {
  GameRootCtrl* root = MakeRoot(3);
  save().Key = 3;
  StartRun();
  RunFrames(2);
  WinByTheFinish(root);
  EXPECT_EQ(screens, std::vector<std::string>{"UI_OpenBox"});
}

TEST_F(LevelFlowTest, WinningTheLastLayoutRestartsTheLoopAtARandomLevelWithoutTheKeyChest) {
  rb::test::LogCapture log;
  GameRootCtrl* root = MakeRoot(50);
  // Level 50 is the last one that is played, yet it still has a neighbour to load: layout 51
  // serves only as the piece behind it.
  ASSERT_EQ(NameOf(root->_nextLevel), "Level51(Clone)");
  // Three keys would open UI_OpenBox after an ordinary win; here they show that the loop restart
  // takes precedence.
  save().Key = 3;
  StartRun();
  RunFrames(2);
  GameRootCtrl::SkipLevel();
  ASSERT_TRUE(RunUntil([&] { return !screens.empty(); }, 1));
  RunFrames(1);  // the old chain goes at the end of the frame

  EXPECT_EQ(screens, std::vector<std::string>{"UI_GameWin"});
  // The restart draws the level at random, so the later expectations are built from the value
  // found. A draw of 7 needs levels 6, 7 and 8 now, and 7, 8 and 9 after the next win.
  const int content = save().CurLevel;
  EXPECT_GE(content, 5);
  EXPECT_LE(content, 9);
  EXPECT_EQ(NameOf(root->_lastLevel), LevelName(content - 1) + "(Clone)");
  EXPECT_EQ(NameOf(root->_curLevel), LevelName(content) + "(Clone)");
  EXPECT_EQ(NameOf(root->_nextLevel), LevelName(content + 1) + "(Clone)");
  // Exactly three children means that the old chain is gone and only the new one hangs under the
  // level root.
  EXPECT_EQ(root->_levelRoot->childCount(), 3);
  ExpectNear(root->_playerBall->position(), root->_ballStartPos, 0.05f, "ball at the new spawn");
  const std::vector<std::string> errors = log.errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "_curLevel != null"), errors.end());

  // The win screen moves the shown level on; the next win advances the content level.
  save().OutLevel = 51;
  // The restart's UI_GameWin entry is still in the list and would satisfy the next wait at once.
  screens.clear();
  StartRun();
  RunFrames(2);
  WinByTheFinish(root);
  EXPECT_EQ(save().CurLevel, content + 1);
  EXPECT_EQ(NameOf(root->_curLevel), LevelName(content + 1) + "(Clone)");
  EXPECT_EQ(NameOf(root->_nextLevel), LevelName(content + 2) + "(Clone)");
}

TEST_F(LevelFlowTest, ProgressRunsFromZeroAtTheStartToOneAtTheFinish) {
  GameRootCtrl* root = MakeRoot(1);
  auto& progress = Record("updateGameProgress");
  StartRun();
  RunFrames(1);
  ASSERT_FALSE(progress.empty());
  const float spawned = std::any_cast<float>(progress.back());
  EXPECT_GT(spawned, 0.05f) << "the spawn lies past the start gate";
  EXPECT_LT(spawned, 0.5f);

  // Held still where the value is read.
  Body(root)->setIsKinematic(true);
  const Vec3 start = root->_startObj->position(), finish = root->_endObj->position();
  struct Case {
    const char* where;
    Vec3 at;
    float low, high;
  };
  // Four units before the start on the line through both ends. The value must come out negative
  // there, which shows that progress is not clamped at zero.
  const Vec3 behind = start - glm::normalize(finish - start) * 4.0f;
  for (const Case& c : {Case{"start", start, -1e-4f, 1e-4f}, Case{"finish", finish, 1 - 1e-4f, 1 + 1e-4f},
                        Case{"behind the start", behind, -1, -1e-3f}}) {
    root->_playerBall->setPosition(c.at);
    // Progress is reported while frames run, so each placement needs one frame before the newest
    // payload belongs to it.
    RunFrames(1);
    const float value = std::any_cast<float>(progress.back());
    EXPECT_GE(value, c.low) << c.where;
    EXPECT_LE(value, c.high) << c.where;
  }
}

TEST_F(LevelFlowTest, ADeathSpendsASpareBallAndTheNextWithoutOneOpensTheLoseScreen) {
  GameRootCtrl* root = MakeRoot(1);
  // One spare ball makes the first death survivable and the second one final.
  save().BallNum = 1;
  auto& deaths = Record("ballDie");
  auto& spares = Record("updateResetBall");
  StartRun();
  RunFrames(2);

  FallToDeath(root, deaths);
  EXPECT_EQ(save().BallNum, 0);
  // The stored text is read as well, since the record in memory would look right even if nothing
  // had been saved.
  EXPECT_NE(rb::prefs::GetString("_SaveKey").find("\"BallNum\":0"), std::string::npos) << "saved";
  EXPECT_EQ(spares.size(), 1u);
  EXPECT_TRUE(common().isGame);
  EXPECT_TRUE(screens.empty());
  // The wait in FallToDeath ends with the death event; the respawned position is checked one frame
  // later.
  RunFrames(1);
  ExpectNear(root->_playerBall->position(), root->_ballStartPos, 0.1f, "respawned at the level start");

  FallToDeath(root, deaths);
  EXPECT_EQ(screens, std::vector<std::string>{"UI_GameLose"});
  EXPECT_FALSE(common().isGame);
  EXPECT_EQ(save().BallNum, 0);
  EXPECT_EQ(spares.size(), 1u);
}

TEST_F(LevelFlowTest, ASpareBallPickupMovesTheRespawnPointUntilARestart) {
  GameRootCtrl* root = MakeRoot(1);
  auto& deaths = Record("ballDie");
  StartRun();
  RunFrames(2);
  rb::Transform* anchor = root->_curLevel->transform().Find("ResetRoot/Reset_1");
  // The pickup is looked up after the run has started, because it is created on its anchor at that
  // point.
  ASSERT_EQ(anchor->childCount(), 1) << "a pickup on the anchor";
  rb::Transform* pickup = anchor->GetChild(0);

  Teleport(root, pickup->position() + Vec3(0, 0.75f, 0));
  RunFrames(3);
  ExpectNear(root->_ballStartPos, pickup->position() + Vec3(0, 0.6f, 0), 1e-4f, "respawn point on the pickup");
  EXPECT_EQ(save().BallNum, 1);

  FallToDeath(root, deaths);
  RunFrames(1);
  EXPECT_EQ(save().BallNum, 0);
  ExpectNear(root->_playerBall->position(), pickup->position() + Vec3(0, 0.6f, 0), 0.1f, "respawned on the pickup");

  // After the pickup has moved the respawn point, a restart has to put it back to the formula used
  // when the level was loaded.
  EventMgr::Instance()->Emit("gameRestarte");
  RunFrames(1);
  const rb::Transform& start = *root->_curLevel->transform().Find("PointRoot/StartPoint");
  ExpectNear(root->_ballStartPos, start.position() + start.forward() * 5.0f + Vec3(0, 0.5f, 0), 1e-4f,
             "a restart spawns at the level start");
}

}  // namespace
}  // namespace gameplay_test
