// Which remote switch a screen's interstitial waits for, by mode: DidUdiv's is the
// screen's key, VozedOvud's the key + "_water"; both go where the screen says.
#include "services/screen_kit/screen_adverts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/sdk_test_support.h"

namespace {

struct Switches {
  bool plain, water;  // "isInterstitial_Pause", "isInterstitial_Pause_water"
};

class ScreenAdvertsTest : public sdk_test::SdkTest, public ::testing::WithParamInterface<Switches> {};

TEST_P(ScreenAdvertsTest, EachModeReadsItsOwnSwitchAndShowsTheInterstitialWhereTheScreenSays) {
  const Switches c = GetParam();
  UseTarget(rb::RuntimeTarget::Android);
  WriteConfig(nlohmann::json::object());
  WriteAndroidFile({{"isInterstitial_Pause", c.plain}, {"isInterstitial_Pause_water", c.water}});
  StartSdk();
  ASSERT_TRUE(NxUtils::commonIsInit);
  logs.clear();
  ScreenAdverts<DidUdivMode>::Interstitial("isInterstitial_Pause", NxAdLocation::Pause);
  EXPECT_EQ(std::ranges::count(logs, "展示插屏广告 #location=5"), c.plain ? 1 : 0);
  ScreenAdverts<VozedOvudMode>::Interstitial("isInterstitial_Pause", NxAdLocation::Skin);
  EXPECT_EQ(std::ranges::count(logs, "展示插屏广告 #location=3"), c.water ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, ScreenAdvertsTest,
                         ::testing::Values(Switches{true, false}, Switches{false, true}, Switches{false, false}));

}  // namespace
