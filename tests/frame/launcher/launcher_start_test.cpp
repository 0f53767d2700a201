/*
 * Checks what the launcher does as it starts: it activates the SDK object once per process, picks
 * a mode layout from the configured showPattern, and adopts the device language. All of this
 * happens while the screen is activated, so each test sets its switches, configuration and SDK
 * holder before that point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher_test_support.h"
#include "platform/scene/transform.h"

namespace launcher_test {
namespace {

// The SDK's holder as a launcher scene has it, with a stand-in for the SDK object.
rb::GameObject* SdkHolder() {
  rb::GameObject* holder = rb::GameObject::Create("NxUtilsPar");
  // Created inactive, so finding it active later proves that the launcher started it.
  rb::GameObject::Create("NxUtils", &holder->transform())->SetActive(false);
  return holder;
}
bool SdkObjectActive(const rb::GameObject* holder) {
  return holder->transform().Find("NxUtils")->gameObject()->activeSelf();
}

TEST_F(LauncherTest, TheSdkStartsOncePerProcess) {
  // SetUp turns ads off for the other tests; the SDK starts here only with them on.
  MyGamemanager::isOpenAd = true;
  rb::GameObject* first = SdkHolder();
  ASSERT_NE(Open("UI_Launcher_Dasher"), nullptr);
  EXPECT_TRUE(SdkObjectActive(first));
  EXPECT_TRUE(MyGamemanager::isHasInitAD);
  // Moved to the persistent scene, the holder outlives the launcher scene.
  EXPECT_EQ(first->scene(), rb::World::Get().persistentScene());

  // Back in the launcher scene later: its own holder stays as the scene made it.
  rb::World::Get().CreateScene("SceneMain_Dasher");
  // isHasInitAD is still true from the first opening, so this holder's object must stay inactive.
  rb::GameObject* second = SdkHolder();
  ASSERT_NE(Open("UI_Launcher_Dasher"), nullptr);
  EXPECT_FALSE(SdkObjectActive(second));
}

struct PatternCase {
  int showPattern;
  bool onlyVozedOvud, allModes;
};

class ShowPatternTest : public LauncherTest, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(ShowPatternTest, PicksTheMarshDasherLayout) {
  // Written before the SDK object is created, so that it starts with this value.
  WriteShowPattern(GetParam().showPattern);
  MyGamemanager::isOpenAd = true;
  MyGamemanager::curGame = CurGame::MarshDasher;
  rb::GameObject* holder = rb::Instantiate(rb::LoadTemplate("NxSDK/NxUtilsPar"));
  // Instantiated copies carry a "(Clone)" suffix; this restores the name the holder has in a
  // launcher scene.
  holder->setName("NxUtilsPar");
  // The canvas stays inactive, which leaves time to set both layouts before the screen starts.
  My_UI_Main* screen = Open("UI_Launcher_Dasher", false);
  ASSERT_NE(screen, nullptr);
  // Both layouts shown, so that a value that changes nothing shows as such.
  screen->onlyVozedOvudModeObj->SetActive(true);
  screen->allActiveModeObj->SetActive(true);
  // The screen's start-up runs here and applies the pattern.
  canvas->SetActive(true);
  ASSERT_TRUE(NxUtils::instance) << "the SDK did not start";
  EXPECT_EQ(screen->onlyVozedOvudModeObj->activeSelf(), GetParam().onlyVozedOvud);
  EXPECT_EQ(screen->allActiveModeObj->activeSelf(), GetParam().allModes);
}

// 1 leaves only the single-mode layout, -1 only the full one; 2 changes neither, so both stay
// shown.
INSTANTIATE_TEST_SUITE_P(Values, ShowPatternTest,
                         ::testing::Values(PatternCase{1, true, false}, PatternCase{-1, false, true},
                                           PatternCase{2, true, true}));

struct LanguageCase {
  const char* device;
  MyLanguage before, after;
};

class LauncherLanguageTest : public LauncherTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LauncherLanguageTest, FollowsChineseAndEnglishDevicesOnly) {
  rb::settings::Set("language", GetParam().device);
  MyGamemanager::language = GetParam().before;
  ASSERT_NE(Open("UI_Launcher_Dasher"), nullptr);
  EXPECT_EQ(MyGamemanager::language, GetParam().after);
}

// Chinese devices set Chinese, English and unknown ones set English. French starts from Chinese
// and Japanese from English, which shows that other devices keep the current value and do not fall
// back to a fixed one.
INSTANTIATE_TEST_SUITE_P(
    Devices, LauncherLanguageTest,
    ::testing::Values(LanguageCase{"ChineseTraditional", MyLanguage::English, MyLanguage::Chinese},
                      LanguageCase{"Chinese", MyLanguage::English, MyLanguage::Chinese},
                      LanguageCase{"English", MyLanguage::Chinese, MyLanguage::English},
                      LanguageCase{"Unknown", MyLanguage::Chinese, MyLanguage::English},
                      LanguageCase{"French", MyLanguage::Chinese, MyLanguage::Chinese},
                      LanguageCase{"Japanese", MyLanguage::English, MyLanguage::English}));

}  // namespace
}  // namespace launcher_test
