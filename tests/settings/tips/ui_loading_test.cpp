// The shipped loading screens of the three modes, opened through their screen manager:
// the localised images, the hidden logo, the bar that fills on frame time (DidUdiv,
// VozedOvud) or follows updateSlider (Tessel).
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "services/screens/screen_fixture.h"
#include "services/screen_kit/ui_loading_ctrl.h"

namespace screens_test {
namespace {

// Adds the loading controller's type to a mode's case, so one test body can run against each
// mode's own classes.
template <class M, class Mgr, class Ctrl>
struct LoadingCase : ModeCase<M, Mgr> {
  using Loading = Ctrl;
};

// Opens the loading screen through its manager before each test and keeps the controller in
// screen.
template <class Case>
class LoadingScreen : public SceneWithCanvas {
 protected:
  using M = typename Case::Mode;
  using Loading = typename Case::Loading;

  void SetUp() override {
    SceneWithCanvas::SetUp();
    const std::string folder = std::string(M::kResourcePrefix) + std::string(M::kScreenFolder);
    resources.CopyShipped(folder + "UI_Loading.prefab.json");
    LoadLanguage<M>(LanguageType::English);
    auto* localization = M::LocalizationManager::Instance();
    // The sprites are registered under the paths the screen will look up, so this has to come
    // after the language is loaded and before the screen is opened. value() throws if the table
    // lacks a key.
    for (const char* key : {"Loading/Logo", "Loading/Slider/Image"}) {
      const std::string sprite = ExpectedSprite(localization->GetValueByKey(key).value());
      resources.Sprite(sprite);
    }
    auto* manager = Case::Manager::Instance();
    manager->init();
    screen = dynamic_cast<Loading*>(manager->ShowUIView("UI_Loading", ""));
    ASSERT_NE(screen, nullptr);
  }
  static std::string ExpectedSprite(const std::string& value) {
    return std::string(M::kResourcePrefix) + std::string(M::kImageFolder) + value;
  }
  float fill() const { return screen->SliderBar->fillAmount(); }

  Loading* screen = nullptr;
};

using AllModes = ::testing::Types<LoadingCase<DidUdivMode, UIMgr, UI_Loading_Ctrl>,
                                  LoadingCase<VozedOvudMode, UIMgr_Water, UI_Loading_Ctrl_Water>,
                                  LoadingCase<TesselMode, UIMgr_Tessel, UI_Loading_Ctrl_Tessel>>;
TYPED_TEST_SUITE(LoadingScreen, AllModes);

TYPED_TEST(LoadingScreen, TheTextResetHidesTheLogoAndSetsBothLocalisedImages) {
  auto* localization = TypeParam::Mode::LocalizationManager::Instance();
  rb::GameObject* logo = this->screen->View("Logo");
  EXPECT_FALSE(logo->activeSelf());
  EXPECT_EQ(logo->template GetComponent<rb::Image>()->sprite,
            this->ExpectedSprite(*localization->GetValueByKey("Loading/Logo")));
  EXPECT_EQ(this->screen->template ViewComponent<rb::Image>("Slider/Image")->sprite,
            this->ExpectedSprite(*localization->GetValueByKey("Loading/Slider/Image")));
  EXPECT_FLOAT_EQ(this->fill(), 0);
  // A few frames on, the logo must still be hidden: the per-frame update may not bring it back.
  this->Frames(3, 0.1f);
  EXPECT_FALSE(logo->activeSelf());
}

// A suite of its own for the modes whose bar runs on time; Tessel's bar would stay at 0 here.
template <class Case>
class TimedLoadingScreen : public LoadingScreen<Case> {};
using TimedModes = ::testing::Types<LoadingCase<DidUdivMode, UIMgr, UI_Loading_Ctrl>,
                                    LoadingCase<VozedOvudMode, UIMgr_Water, UI_Loading_Ctrl_Water>>;
TYPED_TEST_SUITE(TimedLoadingScreen, TimedModes);

// The bar gains half of each frame's time. Ten frames of 0.1 s give 0.5 and nineteen give 0.95.
// Twenty-one would give 1.05, which is shown as 1; going past twenty keeps float rounding from
// leaving the sum just short of full.
TYPED_TEST(TimedLoadingScreen, TheBarFillsByHalfTheFrameTimeAndStopsFull) {
  this->Frames(10, 0.1f);
  EXPECT_NEAR(this->fill(), 0.5f, 1e-4f);
  EXPECT_FALSE(this->screen->isOver);
  this->Frames(9, 0.1f);
  EXPECT_NEAR(this->fill(), 0.95f, 1e-4f);
  EXPECT_FALSE(this->screen->isOver);
  this->Frames(2, 0.1f);
  EXPECT_TRUE(this->screen->isOver);
  EXPECT_FLOAT_EQ(this->fill(), 1);
  // Once the bar is full the progress value itself must stop growing, not just the fill drawn from
  // it.
  const float schedule = this->screen->loadSchedule;
  this->Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(this->screen->loadSchedule, schedule);
  EXPECT_FLOAT_EQ(this->fill(), 1);
}

TYPED_TEST(TimedLoadingScreen, ThePausedGameDoesNotFillTheBar) {
  rb::Time::setTimeScale(0);
  this->Frames(10, 0.1f);
  // The time scale is global, so it is restored before the check.
  rb::Time::setTimeScale(1);
  EXPECT_FLOAT_EQ(this->fill(), 0);
}

using TesselLoadingScreen = LoadingScreen<LoadingCase<TesselMode, UIMgr_Tessel, UI_Loading_Ctrl_Tessel>>;

// Thirty frames of 0.1 s would more than fill a timed bar, so a fill of 0 shows that time plays no
// part. The ten frames after updateSlider show that the set value also holds.
TEST_F(TesselLoadingScreen, TheBarShowsOnlyWhatUpdateSliderSet) {
  Frames(30, 0.1f);
  EXPECT_FLOAT_EQ(fill(), 0);
  screen->updateSlider(0.5f);
  Frames(10, 0.1f);
  EXPECT_FLOAT_EQ(fill(), 0.5f);
}

}  // namespace
}  // namespace screens_test
