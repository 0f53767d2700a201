// The coin flight, the coin counter's count-up and the coin grant of DidUdiv, on the
// shipped layouts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/rect_transform.h"
#include "screen_flow.h"
#include "services/screen_kit/coin_count_up.h"
#include "screens/coins/ui_add_coin_ctrl.h"
#include "services/screen_kit/ui_coin_tween_ctrl.h"
#include "screens/main/ui_main_ctrl.h"

namespace screen_flow {
namespace {

using CoinScreensTest = ScreenFlowTest;

// The gain of 250 is split into five steps of 50, so a balance of 100 shows 150, 200 and so on up
// to 350.
TEST_F(CoinScreensTest, TheCountUpReachesTheNewBalanceInFiveStepsOfAFifth) {
  rb::GameObject* label = rb::GameObject::Create("CoinNum", &rb::GameObject::Find("Canvas")->transform());
  auto* text = label->AddComponent<rb::Text>();
  text->text = "100";
  float timeNum = 0;
  CoinCountUp(*text, timeNum, 250, 100);
  // Each step shows its figure halfway (0.1 s), at the top of the swell.
  std::vector<std::pair<float, std::string>> shown;
  for (float t = 0; t < 1.5f; t += kFrame) {
    Frame();
    // Records a figure only when the text changes; the starting "100" is not a step.
    if (shown.empty() ? text->text != "100" : text->text != shown.back().second) shown.emplace_back(t, text->text);
  }
  const std::vector<std::string> figures = {"150", "200", "250", "300", "350"};
  ASSERT_EQ(shown.size(), figures.size());
  for (size_t step = 0; step < figures.size(); ++step) {
    EXPECT_EQ(shown[step].second, figures[step]);
    // Steps are 0.2 s apart: "300", at index 3, is due at 0.7 s.
    EXPECT_NEAR(shown[step].first, 0.1f + 0.2f * step, 0.05f) << "step " << step;
  }
  EXPECT_GE(timeNum, 1);
  // The swell must end at normal size in x and y; z is left at 0.
  EXPECT_EQ(label->transform().localScale(), rb::Vec3(1, 1, 0));
}

TEST_F(CoinScreensTest, EveryCoinBurstsThenLandsAndTheLastLandingEndsTheFlight) {
  // The second pass hands over an empty burst callback, which the flight has to accept.
  for (bool withBurstCallback : {true, false}) {
    int bursts = 0, landings = 0;
    float landedAt = 0, elapsed = 0;
    // The landing callback notes the time of the frame it runs in, since elapsed advances after
    // each Frame.
    StartCoinFlight<DidUdivMode>(
        {0, 0}, {300, 700}, [&] { ++landings, landedAt = elapsed; },
        withBurstCallback ? std::function<void()>([&] { ++bursts; }) : nullptr);
    auto* flight = dynamic_cast<UI_CoinTween_Ctrl*>(screens().GetViewByName("UI_CoinTween"));
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->childCount, 10);
    for (; elapsed < 2.5f; elapsed += kFrame) Frame();
    // Ten coins fly, but landing is reported once for the whole flight.
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(bursts, withBurstCallback ? 1 : 0);
    EXPECT_GE(landedAt, 1.0f);
    EXPECT_LE(landedAt, 2.0f + 2 * kFrame);
    // The flight's own screen has closed itself by now.
    EXPECT_EQ(OpenScreens(), std::vector<std::string>{});
  }
}

class AddCoinTest : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    // The balance is saved before the main screen opens, so the screens start from 120.
    saves().setCoin(120);
    saves().SaveToLocal();
    Show<UI_Main_Ctrl>("UI_Main");
    Frame();
    Tap("UI_Main/Btn_addCoin");
    Frame();
  }
};

TEST_F(AddCoinTest, EachVideoFliesFiveHundredCoinsInAndSavesThem) {
  EXPECT_TRUE(Logged("UI_AddCoin_Ctrl_Start"));
  EXPECT_EQ(TextAt("UI_AddCoin/Root_Coin/CoinNum"), "120");
  EXPECT_EQ(TextAt("UI_AddCoin/Bg/GetIcon/getNum"), "500");
  for (int video = 1; video <= 2; ++video) {
    Tap("UI_AddCoin/Bg/Btn_videoGet");
    // The grant waits for the flight: the stored balance is still 120 right after the first video
    // and 620 right after the second.
    EXPECT_EQ(Stored().Coin, 120 + 500 * (video - 1));
    // Longer than the flight, which lands within about 2 s.
    Run(2.2f);
    EXPECT_EQ(Stored().Coin, 120 + 500 * video);
    EXPECT_EQ(TextAt("UI_AddCoin/Root_Coin/CoinNum"), std::to_string(120 + 500 * video));
  }
}

TEST_F(AddCoinTest, CoinsOfAVideoStillArriveWhenTheScreenClosesDuringTheFlight) {
  Tap("UI_AddCoin/Bg/Btn_videoGet");
  // Closes the screen that started the flight while the coins are in the air; the grant must not
  // depend on it.
  Tap("UI_AddCoin/Bg/Btn_close");
  Run(2.2f);
  EXPECT_EQ(Stored().Coin, 620);
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "620");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
}

TEST_F(AddCoinTest, ClosingRedrawsTheMainScreenAndRestoresItsBanner) {
  // Recording starts before the close, so the calls counted below come from closing.
  auto& banners = Record("updateBanner");
  // Changes the balance without touching a label, so 999 can appear only if closing redraws the
  // main screen.
  saves().setCoin(999);
  Tap("UI_AddCoin/Bg/Btn_close");
  EXPECT_EQ(OpenScreens(), std::vector<std::string>{"UI_Main"});
  EXPECT_EQ(TextAt("UI_Main/Root_Coin/CoinNum"), "999");
  Frame();
  EXPECT_EQ(banners.size(), 1u);
}

TEST_F(AddCoinTest, OnTheOppoChannelThePanelSitsHigher) {
  // SetUp opened the panel before the channel was set, so it is closed here and opened again under
  // the new one.
  Tap("UI_AddCoin/Bg/Btn_close");
  PlatUtils::native_channel = "oppo";
  Tap("UI_Main/Btn_addCoin");
  Frame();
  EXPECT_TRUE(Logged("oppo渠道"));
  EXPECT_EQ(Widget("UI_AddCoin/Bg")->GetComponent<rb::RectTransform>()->anchoredPosition(), rb::Vec2(0, 250));
}

}  // namespace
}  // namespace screen_flow
