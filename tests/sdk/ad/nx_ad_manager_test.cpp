// The ad manager's timing rules and the agents' switches and timers, watched through
// the Android stand-in's recorded bridge calls (and the preview views on the debug
// target). The game's clock is pinned: frames are the only time that passes.
#include "sdk/ad/nx_ad_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ad/ad_components.h"
#include "sdk/ad/nx_ad_agent_native_android.h"
#include "sdk/core/nx_overlay.h"
#include "sdk/sdk_test_support.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using nlohmann::json;
using rb::android::PublisherStandIn;

// The tests start the SDK with one configuration, request adverts through NxAdManager and compare
// the recorded bridge calls and log lines. Time moves only when a test runs frames, so limits can
// be checked to a tenth of a second.
class NxAdManagerTest : public sdk_test::SdkTest {
 protected:
  // The SDK on the Android target with this final configuration.
  void StartAndroid(const json& config) {
    // The target and both configuration files must be in place before StartSdk, which picks the
    // agent and reads the settings. The general file stays empty, so the values under test come
    // from the Android one.
    UseTarget(rb::RuntimeTarget::Android);
    WriteConfig(json::object());
    WriteAndroidFile(config);
    StartSdk();
    ASSERT_TRUE(NxUtils::commonIsInit);
    // Starting up makes calls and log lines of its own; clearing them lets a test compare complete
    // lists.
    PublisherStandIn::ClearCalls();
    logs.clear();
  }
  // The bridge methods called since the start, in order.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (auto& call : PublisherStandIn::calls()) out.push_back(call.method);
    return out;
  }
  static long CallCount(const std::string& method) { return std::ranges::count(Calls(), method); }
  // The JSON argument of every "showBanner" / "showNativeIcon" call.
  static std::vector<json> Arguments(const std::string& method) {
    std::vector<json> out;
    for (auto& call : PublisherStandIn::calls()) {
      // Expects the first argument to be a string holding JSON; a call without one throws and
      // fails the test.
      if (call.method == method) out.push_back(json::parse(std::get<std::string>(call.args.at(0))));
    }
    return out;
  }
};

TEST_F(NxAdManagerTest, NoAdvertBeforeTheFirstShowDelayInWholeSeconds) {
  StartAndroid({{"first_show_ad_time", 30}});
  // Elapsed time is cut to whole seconds: 29.9 counts as 29 and is refused, and another 0.1 makes
  // 30, which is enough because reaching the limit passes.
  rb::World::Get().RunFrame(29.9f);
  NxAdManager::showBannerAd(NxAdLocation::Home);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(logs, ElementsAre("展示Banner广告 #location=1", "验证当前广告显示时间：#showAdTime=30 #interval=29"));

  rb::World::Get().RunFrame(0.1f);
  NxAdManager::showBannerAd(NxAdLocation::Home);
  EXPECT_THAT(Calls(), ElementsAre("showBanner"));
  EXPECT_THAT(logs, Contains("验证当前广告显示时间：#showAdTime=30 #interval=30"));
}

TEST_F(NxAdManagerTest, InterstitialsKeepTheirIntervalAndARefusalKeepsTheStoredTime) {
  StartAndroid({{"interstitial_show_interval_time", 60}});
  NxAdManager::showIntersititialAd(1);
  // The stored time is in milliseconds of the pinned clock, so it can be compared exactly.
  EXPECT_EQ(NxUtils::adManager->_insertLastShowTime, 1714564800000);
  rb::World::Get().RunFrame(59);
  // 59 seconds is below 60, so the request is refused and the stored time stays. Were it moved
  // here, the request 2 seconds later would be refused as well.
  NxAdManager::showIntersititialAd(1);
  EXPECT_THAT(logs, Contains("验证当前插屏广告显示时间：#showAdTime=60 #interval=59"));
  EXPECT_EQ(NxUtils::adManager->_insertLastShowTime, 1714564800000);
  rb::World::Get().RunFrame(2);
  NxAdManager::showIntersititialAd(1);
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial", "showInterstitial"));
  // 59 + 2 = 61 seconds after the first, hence 61000 more than the first stored time.
  EXPECT_EQ(NxUtils::adManager->_insertLastShowTime, 1714564861000);
}

// A missing setting is read as -1, and the check then passes even with 0 seconds between requests.
TEST_F(NxAdManagerTest, WithoutAnIntervalEveryInterstitialPasses) {
  StartAndroid(json::object());
  for (int i = 0; i < 3; ++i) NxAdManager::showIntersititialAd(2);
  EXPECT_EQ(CallCount("showInterstitial"), 3);
  EXPECT_THAT(logs, Contains("验证当前插屏广告显示时间：#showAdTime=-1 #interval=0"));
}

// The manager stores the time once its interval check passes, before the agent looks at the
// position. Position 2 therefore shows nothing but still starts the 60 seconds, and position 3 is
// refused one second later although it has no entry.
TEST_F(NxAdManagerTest, AnInterstitialRefusedByItsPositionStillCountsForTheInterval) {
  StartAndroid({{"interstitial_show_interval_time", 60},
                {"ad_location_configs", {{{"location", 2}, {"show_banner_ad", true}, {"show_intersitial_ad", false}}}}});
  NxAdManager::showIntersititialAd(2);
  EXPECT_THAT(logs, Contains("当前位置不显示插屏！"));
  rb::World::Get().RunFrame(1);
  NxAdManager::showIntersititialAd(3);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(NxUtils::adManager->_insertLastShowTime, 1714564800000);
}

TEST_F(NxAdManagerTest, AnAcceptedInterstitialWaitsForItsDelay) {
  StartAndroid({{"interstitial_delay_show_time", 2}});
  NxAdManager::showIntersititialAd(NxAdLocation::Pause);
  EXPECT_THAT(logs, Contains("延迟：2秒，展示插屏广告 #location=5"));
  // 1.9 seconds is short of the 2 second delay; the next 0.2 passes it and the bridge is called
  // once.
  Run(1.9f);
  EXPECT_THAT(Calls(), IsEmpty());
  Run(0.2f);
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial"));
}

TEST_F(NxAdManagerTest, PositionSwitchesSkipMalformedEntriesAndTheLastEntryWins) {
  // Switches may be booleans or text in any letter case, and a location may be a number in quotes.
  // Position 4 appears twice and the later entry decides, so its banner is on and its interstitial
  // off.
  json table = json::array({
      {{"location", 4}, {"show_banner_ad", "False"}, {"show_intersitial_ad", "true"}},
      {{"location", 5}, {"show_banner_ad", false}},                                    // a member missing
      "junk",                                                                           // not an object
      {{"location", "x"}, {"show_banner_ad", false}, {"show_intersitial_ad", false}},  // location not a number
      {{"location", 4}, {"show_banner_ad", "TRUE"}, {"show_intersitial_ad", "false"}},
      {{"location", "6"}, {"show_banner_ad", false}, {"show_intersitial_ad", true}},
  });
  StartAndroid({{"ad_location_configs", table}});
  // The cast relies on StartAndroid having chosen the Android agent. Only positions 4 and 6 keep
  // an entry, since the three malformed ones are dropped.
  auto& rules = static_cast<NxAdAgentNativeAndroid&>(*NxUtils::adManager->adAgent).rules;
  EXPECT_EQ(rules.adConfigs.size(), 2u);
  const struct {
    int location;
    // Position 5 lost its incomplete entry and 7 never had one, so both fall back to showing
    // everything.
    bool banner, interstitial;
  } cases[] = {{4, true, false}, {5, true, true}, {6, false, true}, {7, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    PublisherStandIn::ClearCalls();
    NxAdManager::showBannerAd(c.location);
    // No interval is configured, so the repeated requests pass the time check and the position
    // switch alone decides.
    NxAdManager::showIntersititialAd(c.location);
    EXPECT_EQ(CallCount("showBanner"), c.banner ? 1 : 0);
    EXPECT_EQ(CallCount("hideBanner"), c.banner ? 0 : 1);  // a position without banner hides it
    EXPECT_EQ(CallCount("showInterstitial"), c.interstitial ? 1 : 0);
  }
  EXPECT_THAT(logs, Contains("当前位置服务器Banner的配置：#location=6 #show_banner_ad=False #show_intersitial_ad=True"));
  // A position without an entry is logged with the default one, whose location is -1 and whose
  // switches are both on.
  EXPECT_THAT(logs, Contains("当前位置服务器插屏的配置：#location=-1 #show_banner_ad=True #show_intersitial_ad=True"));
  EXPECT_THAT(all, Contains("ad_location_configs:" + table.dump()));
}

TEST_F(NxAdManagerTest, TheBannerRefreshesOnItsPeriodUntilHiddenOrReplaced) {
  StartAndroid({{"banner_refresh_time", 10}});
  NxAdManager::showBannerAd(NxAdLocation::Home);
  Run(5);
  NxAdManager::showBannerAd(NxAdLocation::Skin);  // replaces the running refresh
  // The first banner's refresh would fall at 10 seconds, but now 14.9 have passed and there are
  // still two calls. The new period began at 5 seconds, so the third call comes at 15 and carries
  // the second banner's position.
  Run(9.9f);
  EXPECT_EQ(Arguments("showBanner").size(), 2u);
  Run(0.2f);
  auto shown = Arguments("showBanner");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2]["location"], 3);
  // The flag tells a timed refresh from a direct request; the direct one before it carries false.
  EXPECT_EQ(shown[2]["isTimeRefresh"], true);
  EXPECT_EQ(shown[1]["isTimeRefresh"], false);
  EXPECT_THAT(logs, Contains("服务器Banner 配置：#refreshBannerTime10"));
  EXPECT_THAT(logs, Contains("定时10秒刷新Banner！"));

  // Hiding must also stop the timer: the next 30 seconds would hold three refreshes, yet
  // hideBanner remains the last call.
  NxAdManager::hideBannerAd();
  Run(30, 0.5f);
  EXPECT_EQ(Arguments("showBanner").size(), 3u);
  ASSERT_EQ(PublisherStandIn::calls().back().method, "hideBanner");
  EXPECT_EQ(std::get<std::string>(PublisherStandIn::calls().back().args.at(0)), "");
}

TEST_F(NxAdManagerTest, WithoutARefreshTimeTheBannerShowsOnce) {
  StartAndroid(json::object());
  NxAdManager::showBannerAd(NxAdLocation::Home);
  Run(60, 1);
  EXPECT_EQ(Arguments("showBanner").size(), 1u);
  // The timer id is -1 when no refresh is running.
  EXPECT_EQ(static_cast<NxAdAgentNativeAndroid&>(*NxUtils::adManager->adAgent).rules.refreshBannerTimer, -1);
}

TEST_F(NxAdManagerTest, TheBridgeGetsTheParametersAsJsonWithTheScreenSize) {
  StartAndroid({{"native_icon_refresh_time", 20}});
  NxAdManager::showBannerAd(NxAdLocation::Game);
  rb::GameObject* screen = rb::GameObject::Create("UI_Main");
  // The four numbers are left, top, right and bottom. The parent object is given here but goes out
  // as null, since a scene object has no meaning on the Java side.
  NxAdManager::showNativeIconAd(NxAdParame(screen, 0, 650, -1, -1));
  // Returns the first matching call's text unparsed. Parsing would hide the order of the members
  // and the difference between -1 and -1.0, which this test fixes.
  auto raw = [](const std::string& method) {
    for (auto& call : PublisherStandIn::calls()) {
      if (call.method == method) return std::get<std::string>(call.args.at(0));
    }
    return std::string();
  };
  EXPECT_EQ(raw("showBanner"),
            "{\"location\":4,\"isTimeRefresh\":false,\"parent\":null,\"left\":-1.0,\"top\":-1.0,\"right\":-1.0,"
            "\"bottom\":-1.0,\"scale\":1.0,\"winSizeWidth\":1080,\"winSizeHeight\":1920}");
  EXPECT_EQ(raw("showNativeIcon"),
            "{\"location\":0,\"isTimeRefresh\":false,\"parent\":null,\"left\":0.0,\"top\":650.0,\"right\":-1.0,"
            "\"bottom\":-1.0,\"scale\":1.0,\"winSizeWidth\":1080,\"winSizeHeight\":1920}");
}

TEST_F(NxAdManagerTest, IconRefreshPeriodsOfThreeSecondsOrLessBecomeFifteen) {
  // 2 seconds is under the limit, so 15 is used: one call at once, none more by 14.9 seconds, the
  // second by 15.1.
  StartAndroid({{"native_icon_refresh_time", 2}});
  NxAdManager::showNativeIconAd(NxAdParame(nullptr, 0, 650, -1, -1));
  EXPECT_THAT(logs, Contains("悬浮ICON必须大于3秒，当前默认为15秒刷新"));
  Run(14.9f);
  EXPECT_EQ(CallCount("showNativeIcon"), 1);
  Run(0.2f);
  EXPECT_EQ(CallCount("showNativeIcon"), 2);
  EXPECT_THAT(logs, Contains("定时15秒刷新ICON！"));
  // Hiding stops the refresh as well; two more periods pass without another icon.
  NxAdManager::hideNativeIcon();
  Run(30, 0.5f);
  EXPECT_EQ(CallCount("showNativeIcon"), 2);
  EXPECT_EQ(CallCount("hideNativeIcon"), 1);
}

// A missing setting and 0 both mean the server has not turned the icon on, so not even a first one
// is shown.
TEST_F(NxAdManagerTest, WithoutAPositiveIconRefreshTimeNoIconIsShown) {
  for (json config : {json::object(), json{{"native_icon_refresh_time", 0}}}) {
    // The SDK has to be started afresh for each configuration.
    Restart();
    StartAndroid(config);
    NxAdManager::showNativeIconAd(NxAdParame(nullptr, 0, 650, -1, -1));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(logs, Contains("服务器未开启原生悬浮ICON"));
  }
}

TEST_F(NxAdManagerTest, TheAutomaticInterstitialGoesThroughTheManagersChecks) {
  StartAndroid({{"interval_time_show_cp", 90}, {"interstitial_show_interval_time", 100}});
  // The timer first fires at 90 seconds, so nothing is due at 89.5 and one call has been made by
  // 90.5.
  Run(89.5f, 0.5f);
  EXPECT_THAT(Calls(), IsEmpty());
  Run(1, 0.5f);
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial"));
  EXPECT_THAT(logs, Contains("定时调用插屏广告！"));
  EXPECT_THAT(logs, Contains("展示插屏广告 #location=99999"));
  Run(90, 0.5f);  // the second one falls inside the 100 s interval
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial"));
  // The third tick comes about 180 seconds after the first. The refused second tick did not move
  // the stored time, so the 100 seconds are long over and it passes.
  Run(90, 0.5f);
  EXPECT_THAT(Calls(), ElementsAre("showInterstitial", "showInterstitial"));
}

TEST_F(NxAdManagerTest, AnAndroidVideoResultReachesTheStoredCallbackOnce) {
  StartAndroid(json::object());
  std::vector<std::string> results;
  RewardVideoCallBack callBack{[&] { results.push_back("success"); },
                               [&](const std::string& m) { results.push_back("fail:" + m); }};
  NxAdManager::showReardVideoAd(callBack);
  EXPECT_THAT(Calls(), ElementsAre("showVideo"));
  Run(0.9f);
  EXPECT_THAT(results, IsEmpty());
  Run(0.2f);
  EXPECT_THAT(results, ElementsAre("success"));
  EXPECT_THAT(logs, Contains("rewardVideoAdCallBack result：{\"code\":1,\"msg\":\"\"}"));
  EXPECT_THAT(logs, Contains("rewardVideoAdCallBack #code=1 #msg="));

  // The same answer sent again changes nothing, because the stored callback is given up once it
  // has been used.
  rb::GameObject::Find("NxUtils")->SendMessage("rewardVideoAdCallBack", "{\"code\":1,\"msg\":\"\"}");
  EXPECT_THAT(results, ElementsAre("success"));

  // No frames run from here on, so results come only from the messages sent by hand. Code 0 takes
  // the failure path and passes the message along.
  NxAdManager::showReardVideoAd(callBack);
  rb::GameObject::Find("NxUtils")->SendMessage("rewardVideoAdCallBack", "{\"code\":0,\"msg\":\"没有广告\"}");
  EXPECT_THAT(results, ElementsAre("success", "fail:没有广告"));

  // A video without a callback leaves the stored one as it was.
  NxAdManager::showReardVideoAd(callBack);
  // A request without a callback must not wipe the one still waiting, so the next answer reaches
  // the callback stored by the line above.
  NxAdManager::showReardVideoAd(std::nullopt);
  rb::GameObject::Find("NxUtils")->SendMessage("rewardVideoAdCallBack", "{\"code\":1,\"msg\":\"\"}");
  EXPECT_THAT(results, ElementsAre("success", "fail:没有广告", "success"));
}

// The SDK is not started in this test. The video calls its failure callback before returning, so a
// caller is not left waiting; the banner request has nobody to tell and only logs.
TEST_F(NxAdManagerTest, WithoutTheSdkRequestsOnlyLogAndVideosFailAtOnce) {
  std::vector<std::string> failures;
  NxAdManager::showReardVideoAd(RewardVideoCallBack{[] {}, [&](const std::string& m) { failures.push_back(m); }});
  NxAdManager::showBannerAd(1);
  EXPECT_THAT(failures, ElementsAre("激励视频加载失败！"));
  EXPECT_THAT(logs, ElementsAre("展示激励视频广告", "组件未初始化！", "展示Banner广告 #location=1", "组件未初始化！"));
}

TEST_F(NxAdManagerTest, LayoutComponentsShowAndHideTheBannerWithTheirObject) {
  StartAndroid(json::object());
  rb::GameObject* holder = rb::GameObject::Create("Bg");
  // Keeps the object inactive until both positions are set, because activation is what sends the
  // requests and it must see the final values.
  holder->SetActive(false);
  holder->AddComponent<bannerad>()->pos = 3;
  holder->AddComponent<insterad>()->pos = 7;
  holder->SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("showBanner", "showInterstitial"));
  EXPECT_EQ(Arguments("showBanner")[0]["location"], 3);
  // Deactivation hides the banner, while the interstitial has no matching call.
  holder->SetActive(false);
  EXPECT_THAT(Calls(), ElementsAre("showBanner", "showInterstitial", "hideBanner"));
}

TEST_F(NxAdManagerTest, TheDebugAgentShowsPreviewsAndGrantsVideosAtOnce) {
  WriteConfig({{"interval_time_show_cp", 5}});
  StartSdk();
  NxAdManager::showBannerAd(NxAdLocation::Home);
  NxAdManager::showIntersititialAd(NxAdLocation::Home);
  EXPECT_TRUE(NxUtils::instance->_nativeBannerAd);
  EXPECT_TRUE(NxUtils::instance->_nativeIntersitialAd);
  bool granted = false;
  NxAdManager::showReardVideoAd(RewardVideoCallBack{[&] { granted = true; }, {}});
  // Checked before a frame has run, so the reward must be granted inside the request itself. The
  // failure callback is left empty because it is not called.
  EXPECT_TRUE(granted);
  NxAdManager::hideBannerAd();
  // The preview view is gone only after a frame has run, so the check waits for one.
  rb::World::Get().RunFrame(0.1f);
  EXPECT_FALSE(NxUtils::instance->_nativeBannerAd);
  // Without "ad_location_configs" the debug agent starts no automatic interstitial.
  logs.clear();
  // Ten seconds would hold two of the configured 5 second periods, so a running timer would have
  // logged.
  Run(10, 0.5f);
  EXPECT_THAT(logs, Not(Contains("定时调用插屏广告！")));
}

}  // namespace
