// Tessel's level root on the fixture level: one level object from Tessel's level folder,
// kept where the level places itself; the spawn 2 m past "PointRoot/Point_Start"; the
// kill plane at the height of "PointRoot/Point_Die"; the ball's run ends by tags; a win
// settles the ball on the UFO's pad, lifts it and opens the result screen without
// loading a level, moving the content level on from the last layout.
#include "gameplay/tessel_gameplay_test.h"
#include "gameplay/track/reset_ball.h"
#include "platform/physics/collider.h"
#include "platform/render/render_settings.h"
#include "platform/scene/transform.h"

namespace tessel_test {
namespace {

using rb::Vec3;

void ExpectNear(const Vec3& got, const Vec3& want, const char* what) {
  EXPECT_LT(glm::length(got - want), 1e-3f) << what << ": (" << got.x << ", " << got.y << ", " << got.z << ")";
}

class TesselLevelRootTest : public TesselGameplayTest {};

TEST_F(TesselLevelRootTest, PlaysOneLevelOfItsFolderWithTheSpawnTheKillPlaneAndTheCameraOfTessel) {
  GameRootCtrl_Tessel* root = MakeRoot(3);
  ASSERT_TRUE(root->_curLevel);
  EXPECT_EQ(root->_curLevel->name(), "Level3(Clone)");
  EXPECT_EQ(root->_levelRoot->childCount(), 1);
  EXPECT_EQ(root->_startObj->name(), "Point_Start");
  EXPECT_EQ(root->_endObj->name(), "UFO");
  ExpectNear(root->_playerBall->position(), Vec3(0, 0.5f, 2), "spawn: start + forward x 2 + up x 0.5");
  ExpectNear(root->_deadCollider->position(), Vec3(0, -12, 0), "kill plane: under the start at Point_Die");
  ExpectNear(root->_camera->localPosition(), Vec3(0, 3, -7), "camera in play");
  EXPECT_NE(root->_playerBall->gameObject()->GetComponent<BallController_Tessel>(), nullptr);
}

TEST_F(TesselLevelRootTest, PastTheLastLayoutItPlaysTheContentLevelAndARestartLoadsTheNewOne) {
  GameRootCtrl_Tessel* root = MakeRoot(57, 7);
  EXPECT_EQ(root->_curLevel->name(), "Level7(Clone)");
  save().CurLevel = 8;
  EventMgr::Instance()->Emit("gameRestarte");
  RunFrames(1);
  EXPECT_EQ(root->_curLevel->name(), "Level8(Clone)");
  EXPECT_EQ(root->_levelRoot->childCount(), 1) << "the old level went";
}

// Any "updateSkyBox" applies the saved sky, the row's name + "_Tessel" of page
// "skybox_tessel"; closing the ball preview only stops the spin.
TEST_F(TesselLevelRootTest, TheSkyIsTheSavedOneAndClosingTheBallPreviewLeavesTheCamera) {
  save().skyboxIndex = 1;
  GameRootCtrl_Tessel* root = MakeRoot(1);
  const auto saved = Services::LoadPageMaterial("skybox_tessel", "Sky_Starfield_Tessel");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(rb::RenderSettings::skybox(), saved) << "at start";
  rb::RenderSettings::setSkybox(nullptr);
  EventMgr::Instance()->Emit("updateSkyBox", 3);
  EXPECT_EQ(rb::RenderSettings::skybox(), saved) << "the payload names no sky";

  EventMgr::Instance()->Emit("updateBall", std::string("value_OpenBall"));
  RunFrames(60);
  EXPECT_TRUE(root->isUpdateBall);
  const Vec3 previewed = root->_camera->localPosition();
  EventMgr::Instance()->Emit("updateBall", std::string("value_CloseBall"));
  RunFrames(60);
  EXPECT_FALSE(root->isUpdateBall);
  ExpectNear(root->_camera->localPosition(), previewed, "the camera stays where the preview put it");
}

// A box under the ball, named and tagged as given: what touching it does in a run.
TEST_F(TesselLevelRootTest, TheRunEndsByTagsNotByDidUdivsNames) {
  struct Case {
    const char* name;
    const char* tag;
    int wins, deaths;
  };
  const Case cases[] = {{"DeadCollider", "Untagged", 0, 0},
                        {"GateFloor", "Untagged", 0, 0},
                        {"Water", "Collision_DeadPanel", 0, 1},
                        {"Pad", "Collision_Win", 1, 0}};
  for (const Case& c : cases) {
    SetUp();
    GameRootCtrl_Tessel* root = MakeRoot(1);
    const int& wins = Count("gameWin");
    const int& deaths = Count("ballDie");
    StartRun();
    rb::GameObject* box = rb::GameObject::Create(c.name);
    box->setTag(c.tag);
    box->transform().setPosition(Vec3(30, 5, 0));
    box->AddComponent<rb::BoxCollider>()->setSize(Vec3(4, 0.5f, 4));
    root->_playerBall->setPosition(Vec3(30, 6, 0));
    RunFrames(60);
    EXPECT_EQ(wins, c.wins) << c.name << " tagged " << c.tag;
    EXPECT_EQ(deaths, c.deaths) << c.name << " tagged " << c.tag;
    TearDown();
  }
}

TEST_F(TesselLevelRootTest, ARunStartPutsTesselsRespawnPickupWithTheBallOnEveryAnchor) {
  GameRootCtrl_Tessel* root = MakeRoot(1);
  StartRun();
  rb::Transform* anchor = root->_curLevel->transform().Find("ResetRoot/Reset_1");
  ASSERT_NE(anchor, nullptr);
  ASSERT_EQ(anchor->childCount(), 1);
  rb::GameObject* pickup = anchor->GetChild(0)->gameObject();
  EXPECT_EQ(pickup->name(), "Obj_ResetObj_Tessel(Clone)");
  auto* respawn = pickup->GetComponent<ResetBall_Tessel>();
  ASSERT_NE(respawn, nullptr);
  EXPECT_EQ(respawn->_gameRootCtrl.get(), root);
  ASSERT_TRUE(respawn->_ball);
  EXPECT_EQ(respawn->_ball->name(), "Ball_Moon(Clone)");
}

// The fixture's deadly surface is flush with the kill plane: the fall touches both at
// once, and costs one spare ball.
TEST_F(TesselLevelRootTest, AFallOntoTheDeadlySurfaceSpendsOneSpareBallAndRespawnsAtTheStart) {
  GameRootCtrl_Tessel* root = MakeRoot(1);
  save().BallNum = 2;
  const int& deaths = Count("ballDie");
  StartRun();
  root->_playerBall->setPosition(Vec3(10, 0.5f, 10));  // beside the track
  ASSERT_TRUE(RunUntil([&] { return deaths > 0; }, 5));
  RunFrames(30);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(save().BallNum, 1);
  ExpectNear(root->_playerBall->position(), Vec3(0, 0.5f, 2), "respawned");
}

TEST_F(TesselLevelRootTest, AWinSettlesAndLiftsTheBallThenOpensTheResultLoadingNoLevel) {
  struct Case {
    int outLevel, curLevel, keys;
    const char* screen;
    int lowest, highest;  // the new CurLevel
  };
  const Case cases[] = {{10, 1, 0, "UI_GameWin", 1, 1},
                        {50, 1, 3, "UI_OpenBox", 2, 5},
                        {57, 50, 0, "UI_GameWin", 2, 5},
                        {57, 7, 0, "UI_GameWin", 8, 8}};
  for (const Case& c : cases) {
    SetUp();
    GameRootCtrl_Tessel* root = MakeRoot(c.outLevel, c.curLevel);
    save().Key = c.keys;
    rb::GameObject* level = root->_curLevel.get();
    StartRun();
    root->_playerBall->setPosition(Vec3(0, 0.6f, 24));  // over the UFO's pad
    ASSERT_TRUE(RunUntil([&] { return !common().isGame; }, 2)) << "no win on the pad";
    EXPECT_TRUE(RunUntil([&] { return !screens.empty(); }, 3));
    EXPECT_EQ(screens, std::vector<std::string>{c.screen});
    EXPECT_GE(save().CurLevel, c.lowest) << "OutLevel " << c.outLevel;
    EXPECT_LE(save().CurLevel, c.highest) << "OutLevel " << c.outLevel;
    EXPECT_EQ(save().OutLevel, c.outLevel) << "the win screen moves it on";
    EXPECT_EQ(root->_curLevel.get(), level) << "no level loaded";
    ExpectNear(root->_followBall->transform().position(), Vec3(0, 7, 24), "the ball rose 7 m over the finish");
    EXPECT_FALSE(Body(root)->isKinematic());
    TearDown();
  }
}

}  // namespace
}  // namespace tessel_test
