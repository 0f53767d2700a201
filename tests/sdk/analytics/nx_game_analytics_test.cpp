/*
 * Checks what the analytics calls send to the Android bridge and which advert follows the end of a
 * level. The tests start the SDK with a configuration of their own, call NxGameAnalytics, and
 * compare the recorded bridge calls, their arguments and the log lines. A level end first reports
 * its result and then asks for one advert, while a level start only reports. A test that changes
 * configuration or target must restart the SDK first.
 */
#include "sdk/analytics/nx_game_analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/sdk_test_support.h"

namespace {

using ::testing::ElementsAre;
using nlohmann::json;
using rb::android::JavaArgs;
using rb::android::PublisherStandIn;

class NxGameAnalyticsTest : public sdk_test::SdkTest {
 protected:
  void StartAndroid(const json& config) {
    UseTarget(rb::RuntimeTarget::Android);
    WriteConfig(json::object());
    WriteAndroidFile(config);
    StartSdk();
    // Drops what the start itself recorded, so index 0 in the tests is the first call they cause.
    PublisherStandIn::ClearCalls();
    logs.clear();
  }
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (auto& call : PublisherStandIn::calls()) out.push_back(call.method);
    return out;
  }
};

// The video is due when the level is a multiple of the interval and the show type admits the
// result. With interval 3, levels 3, 6 and 0 qualify and 4 does not. Without a show type both
// results count; an unknown one admits neither. An interval of 0 or none leaves the interstitial
// and is not used as a divisor.
TEST_F(NxGameAnalyticsTest, TheLevelEndPicksTheAutomaticVideoOrTheInterstitialAtOver) {
  const struct {
    json config;
    bool won;
    int level;
    const char* advert;  // bridge method
    const char* log;
  } cases[] = {
      {{{"auto_video_interval", 3}}, true, 3, "showFullScreenVideo", "结算显示插屏视频广告！"},
      {{{"auto_video_interval", 3}}, false, 6, "showFullScreenVideo", "结算显示插屏视频广告！"},
      {{{"auto_video_interval", 3}}, true, 4, "showInterstitial", "结算显示插屏广告！"},
      {{{"auto_video_interval", 3}}, false, 0, "showFullScreenVideo", "结算显示插屏视频广告！"},
      {{{"auto_video_interval", 3}, {"auto_video_show_type", "success"}}, false, 3, "showInterstitial", "结算显示插屏广告！"},
      {{{"auto_video_interval", 3}, {"auto_video_show_type", "success"}}, true, 3, "showFullScreenVideo", "结算显示插屏视频广告！"},
      {{{"auto_video_interval", 3}, {"auto_video_show_type", "fail"}}, true, 9, "showInterstitial", "结算显示插屏广告！"},
      {{{"auto_video_interval", 3}, {"auto_video_show_type", "fail"}}, false, 9, "showFullScreenVideo", "结算显示插屏视频广告！"},
      {{{"auto_video_interval", 3}, {"auto_video_show_type", "never"}}, true, 3, "showInterstitial", "结算显示插屏广告！"},
      {{{"auto_video_interval", 2}, {"auto_video_type", "reward_video"}}, true, 2, "showVideo", "结算显示激励视频广告！"},
      {{{"auto_video_interval", 0}}, true, 3, "showInterstitial", "结算显示插屏广告！"},
      {json::object(), false, 3, "showInterstitial", "结算显示插屏广告！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.config.dump() + (c.won ? " won " : " lost ") + std::to_string(c.level));
    Restart();
    StartAndroid(c.config);
    if (c.won) {
      NxGameAnalytics::GameWin(c.level);
    } else {
      NxGameAnalytics::GameFail(c.level);
    }
    // Order matters here: the level report goes out before the advert.
    EXPECT_THAT(Calls(), ElementsAre("eventLevel", c.advert));
    EXPECT_EQ(PublisherStandIn::calls()[0].args, (JavaArgs{c.level, std::string(c.won ? "complete" : "fail")}));
    EXPECT_TRUE(Logged(c.log));
    EXPECT_TRUE(Logged(std::string(c.won ? "GameWin" : "GameFail") + " #level=" + std::to_string(c.level)));
  }
}

TEST_F(NxGameAnalyticsTest, GameStartReportsAndShowsNoAdvert) {
  // Interval 1 would make level 5 due for a video at its end, so the missing advert comes from
  // this being a start.
  StartAndroid({{"auto_video_interval", 1}});
  NxGameAnalytics::GameStart(5);
  EXPECT_EQ(NxGameAnalytics::cur_level, 5);
  EXPECT_THAT(Calls(), ElementsAre("eventLevel"));
  EXPECT_EQ(PublisherStandIn::calls()[0].args, (JavaArgs{5, std::string("start")}));
  EXPECT_THAT(logs, ElementsAre("GameStart #level=5", "关卡上报：#levelStatus=start #level=5"));
}

TEST_F(NxGameAnalyticsTest, CustomEventsReachTheBridgeOnAndroidOnly) {
  StartAndroid(json::object());
  NxGameAnalytics::EventWithName("open");
  NxGameAnalytics::EventWithNameAndStringValue("skin", "red");
  NxGameAnalytics::EventWithNameAndIntValue("coins", 2.5f);
  // JSON values go through a bridge method of their own; the other three forms share eventCustom
  // and differ in their arguments.
  NxGameAnalytics::EventWithNameAndJsonValue("run", {{"level", 3}});
  EXPECT_THAT(Calls(), ElementsAre("eventCustom", "eventCustom", "eventCustom", "eventCustomJson"));
  EXPECT_EQ(PublisherStandIn::calls()[2].args, (JavaArgs{std::string("coins"), 2.5f}));
  EXPECT_THAT(logs, ElementsAre("上报自定义事件:open", "上报带字符串参数自定义事件:#name=skin #value=red",
                                "上报带数字参数自定义事件:#name=coins #value=2.5",
                                "上报带JSON对象参数自定义事件:#name=run #value={\"level\":3}"));

  // On the debug target the same call must leave the bridge untouched, so the list is cleared
  // after the start and has to stay empty.
  Restart();
  UseTarget(rb::RuntimeTarget::Debug);
  StartSdk();
  PublisherStandIn::ClearCalls();
  NxGameAnalytics::EventWithName("open");
  EXPECT_TRUE(PublisherStandIn::calls().empty());
}

}  // namespace
