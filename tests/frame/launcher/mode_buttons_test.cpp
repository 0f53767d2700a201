/*
 * Presses the launcher's mode buttons and checks what each one changes: the requested scene,
 * gravity, the current mode and the lock tip. Locks depend on another mode's saved level, so
 * records are stored before the screen opens. The fixture records scene loads and does not run
 * them, and a mode's scene counts as present only if the test wrote a file for it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher_test_support.h"

namespace launcher_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct LockCase {
  int vozedOvudOutLevel;
  bool locked;
};

class MarshDasherLockTest : public LauncherTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MarshDasherLockTest, TesselOpensAfterVozedOvudLevel30) {
  MyGamemanager::curGame = CurGame::MarshDasher;
  // Starts as true so that an unlocked press can be seen to clear it, and a locked one to leave
  // it.
  Common_Tessel::Instance().isOneMain = true;
  LetSceneExist("sceneMain_Tessel");
  StoreOutLevel<GameLocalMgr_Water>(GetParam().vozedOvudOutLevel);
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  const bool locked = GetParam().locked;
  EXPECT_EQ(screen->checkLockMode_lockPanel->activeSelf(), locked);
  EXPECT_EQ(screen->checkLockMode_unlockPanel->activeSelf(), !locked);

  Press(screen, "AllActiveMode/Btn_MarshMode_Select_Tessel");
  EXPECT_EQ(screen->tipModeIsLockUI->activeSelf(), locked);
  // A press only requests a load; this carries it out. After a locked press nothing is pending and
  // the screen stays alive.
  LoadRequestedScene();
  if (locked) {
    EXPECT_THAT(loadedScenes, IsEmpty());
    EXPECT_EQ(rb::Physics::gravity(), rb::Vec3(0, -9.81f, 0));
    EXPECT_TRUE(Common_Tessel::Instance().isOneMain);
    Press(screen, "TipModeIsLock/Panel/Btn_Close");  // nothing was loaded: the screen is still there
    EXPECT_FALSE(screen->tipModeIsLockUI->activeSelf());
  } else {
    EXPECT_THAT(loadedScenes, ElementsAre("sceneMain_Tessel"));
    // Twice the 9.81 that SetUp put in place.
    EXPECT_EQ(rb::Physics::gravity(), rb::Vec3(0, -19.62f, 0));
    EXPECT_EQ(MyGamemanager::curGameMode, CurGameMode::Tessel);
    EXPECT_FALSE(Common_Tessel::Instance().isOneMain);
  }
}

// Level 30 itself is still locked; 31 is the first that opens the mode.
INSTANTIATE_TEST_SUITE_P(VozedOvudProgress, MarshDasherLockTest,
                         ::testing::Values(LockCase{1, true}, LockCase{30, true}, LockCase{31, false}));

// The two records disagree on purpose: 1 would lock and 31 unlocks, so a hidden lock panel proves
// that the Tessel level decides in this product.
TEST_F(LauncherTest, FennlingLocksVozedOvudByTheTesselRecord) {
  MyGamemanager::curGame = CurGame::Fennling;
  StoreOutLevel<GameLocalMgr_Water>(1);
  StoreOutLevel<GameLocalMgr_Tessel>(31);
  My_UI_Main* screen = Open("UI_Launcher_Fenn");
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->checkLockMode_lockPanel->activeSelf());
  EXPECT_EQ(screen->tesselBallLevelTex->text, "31/100");
  EXPECT_EQ(screen->vozedOvudLevelTex->text, "1/100");
  EXPECT_EQ(screen->vozedOvudLevelTex2->text, "1/100");
}

// The gravity expected after the press: doubled in normal play, plain 9.81 in PC play mode.
struct GravityCase {
  bool pcPlayMode;
  rb::Vec3 gravity;
};

class DidUdivButtonTest : public LauncherTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(DidUdivButtonTest, SetsTheModeAndGravityAndLoadsTheSkyScene) {
  MyGamemanager::isTest_PcPlayMode = GetParam().pcPlayMode;
  // A mode other than the expected one, so the final check cannot pass by leftover state.
  MyGamemanager::curGameMode = CurGameMode::Tessel;
  LetSceneExist("sceneMain_Sky");
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  Press(screen, "AllActiveMode/Btn_DidUdiv");
  LoadRequestedScene();
  EXPECT_THAT(loadedScenes, ElementsAre("sceneMain_Sky"));
  EXPECT_EQ(rb::Physics::gravity(), GetParam().gravity);
  EXPECT_EQ(MyGamemanager::curGameMode, CurGameMode::DidUdiv);
}

INSTANTIATE_TEST_SUITE_P(PlayModes, DidUdivButtonTest,
                         ::testing::Values(GravityCase{false, {0, -19.62f, 0}}, GravityCase{true, {0, -9.81f, 0}}));

// No LetSceneExist here, so the content root has no water scene. The press must stop before it
// touches gravity or the mode, and log exactly one line.
TEST_F(LauncherTest, AModeWhoseSceneDoesNotExistYetChangesNothing) {
  MyGamemanager::curGameMode = CurGameMode::DidUdiv;
  My_UI_Main* screen = Open("UI_Launcher_Dasher");
  ASSERT_NE(screen, nullptr);
  Press(screen, "AllActiveMode/Btn_VozedOvud");
  LoadRequestedScene();
  EXPECT_THAT(loadedScenes, IsEmpty());
  EXPECT_EQ(rb::Physics::gravity(), rb::Vec3(0, -9.81f, 0));
  EXPECT_EQ(MyGamemanager::curGameMode, CurGameMode::DidUdiv);
  EXPECT_THAT(problems, ElementsAre(HasSubstr("\"sceneMain_Water\" does not exist yet")));
}

}  // namespace
}  // namespace launcher_test
