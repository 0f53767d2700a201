#include "sdk/core/nx_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/ad/nx_ad_manager.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/sdk_test_support.h"
#include "sdk/tool/nx_tool.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using nlohmann::json;

class NxUtilsTest : public sdk_test::SdkTest {};

TEST_F(NxUtilsTest, DebugStartUpUsesTheTestSectionAndReachesServerInitAtOnce) {
  WriteConfig({{"first_show_ad_time", 5}});
  StartSdk();
  ASSERT_TRUE(NxUtils::instance);
  // StartSdk runs no frame, so on the Debug target the whole start-up completes inside that call.
  EXPECT_TRUE(NxUtils::commonIsInit);
  // The pinned clock stands at 1714564800 s, times 1000.
  EXPECT_EQ(NxUtils::luanch_time, 1714564800000);
  EXPECT_EQ(NxUtils::instance->gameObject()->scene(), rb::World::Get().persistentScene());
  EXPECT_THAT(logs, ElementsAre("Nx广告组件， 版本：1.0.4 init", "NxAdManager init!", "当前平台为：编辑器",
                                "registerServerInitEvent add listen！",
                                "测试模式-本地配置文件：{\"first_show_ad_time\":5}", "组件初始化成功！",
                                "组件配置初始化完成，执行广告配置初始化！", "配置中没有show_log_to_console参数！",
                                "配置中没有ad_location_configs参数！"));
  EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 5);
}

TEST_F(NxUtilsTest, ListenersAfterServerInitRunAtOnceAndAreNotKept) {
  WriteConfig(json::object());
  StartSdk();
  int runs = 0;
  NxUtils::registerServerInitEvent([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(Logged("registerServerInitEvent commonIsInit！"));
  EXPECT_THAT(NxUtils::serverInitEvents, IsEmpty());
}

TEST_F(NxUtilsTest, AFailingListenerIsReportedAndTheOthersStillRun) {
  std::vector<int> ran;
  // There is no StartSdk here, so the three listeners are queued and run, in order of
  // registration, at emitServerInit.
  NxUtils::registerServerInitEvent([&] { ran.push_back(1); });
  NxUtils::registerServerInitEvent([] { throw NxConfigFormatError("config key \"x\": 'y' is not an integer"); });
  NxUtils::registerServerInitEvent([&] { ran.push_back(3); });
  NxUtils::emitServerInit();
  EXPECT_THAT(ran, ElementsAre(1, 3));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("is not an integer")));
  EXPECT_THAT(NxUtils::serverInitEvents, IsEmpty());
}

TEST_F(NxUtilsTest, GettersReadTheToolsConfigurationWithTheCallersDefaults) {
  WriteConfig({{"flag", "True"}, {"off", "false"}, {"json_flag", true}, {"period", "12"}, {"nothing", nullptr},
               {"table", json::array({1})}});
  // Before start-up there is no tool to read from, so the default 3 comes back although the file
  // holds "12".
  EXPECT_EQ(NxUtils::getConfigIntValue("period", 3), 3);
  EXPECT_EQ(logs.back(), "组件未初始化！");
  StartSdk();
  logs.clear();
  EXPECT_TRUE(NxUtils::getConfigBooleanValue("flag", false));
  EXPECT_TRUE(NxUtils::getConfigBooleanValue("json_flag", false));
  EXPECT_FALSE(NxUtils::getConfigBooleanValue("off", true));
  EXPECT_EQ(NxUtils::getConfigIntValue("period", 3), 12);
  EXPECT_EQ(NxUtils::getConfigStrValue("period", ""), "12");
  EXPECT_EQ(NxUtils::getConfigJsonArryValue("table"), json::array({1}));
  EXPECT_THAT(logs, IsEmpty());
  EXPECT_EQ(NxUtils::getConfigIntValue("native_icon_refresh_time", 15), 15);
  // A null value counts as absent: the default is returned and the missing-key line is logged.
  EXPECT_EQ(NxUtils::getConfigStrValue("nothing", "none"), "none");
  EXPECT_TRUE(NxUtils::getConfigJsonArryValue("ad_location_configs").is_null());
  EXPECT_THAT(logs, ElementsAre("配置中没有native_icon_refresh_time参数！", "配置中没有nothing参数！",
                                "配置中没有ad_location_configs参数！"));
  // A default covers only a missing value; one that is present but malformed throws.
  EXPECT_THROW(NxUtils::getConfigIntValue("flag", 0), NxConfigFormatError);
}

TEST_F(NxUtilsTest, AMissingOrBrokenLocalFileLeavesTheSdkWithoutManagerAndTool) {
  const std::string files[] = {"", "{not json", "{\"wechat\": {}}", "{\"test\": 3}"};
  for (const auto& text : files) {
    SCOPED_TRACE(text);
    Restart();
    errors.clear();
    if (!text.empty()) WriteResource("NxConfig/configs.json", text);
    StartSdk();
    EXPECT_TRUE(NxUtils::instance);
    EXPECT_FALSE(NxUtils::adManager);
    EXPECT_FALSE(NxUtils::nxTool);
    EXPECT_FALSE(NxUtils::commonIsInit);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("NxConfig/configs")));
    // Restart keeps files, so each round deletes its own.
    std::filesystem::remove(rb::paths::ContentRoot() + "/Resources/NxConfig/configs.json");
  }
}

TEST_F(NxUtilsTest, ASecondComponentOnlyRefreshesTheLaunchTime) {
  WriteConfig(json::object());
  StartSdk();
  auto* first = NxUtils::instance.get();
  NxTool* tool = NxUtils::nxTool.get();
  Run(2.0f, 0.5f);
  logs.clear();
  rb::GameObject::Create("Other")->AddComponent<NxUtils>();
  EXPECT_EQ(NxUtils::instance.get(), first);
  EXPECT_EQ(NxUtils::nxTool.get(), tool);
  EXPECT_EQ(NxUtils::luanch_time, 1714564802000);
  EXPECT_THAT(logs, IsEmpty());
}

TEST_F(NxUtilsTest, AfterServerInitTheLogNeedsTheEditorTheSwitchOrTheConfigKey) {
  const struct {
    json showLogToConsole;
    bool direct;
    bool written;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const auto& c : cases) {
    Restart();
    // Restart turns this flag on, so the case's value has to be set after it.
    MyGamemanager::isDirectOpenAdShowLog = c.direct;
    WriteConfig({{"show_log_to_console", c.showLogToConsole}});
    StartSdk();
    logs.clear();
    NxUtils::showLog("after");
    EXPECT_EQ(Logged("after"), c.written) << c.showLogToConsole << " " << c.direct;
  }
}

TEST_F(NxUtilsTest, ConvertDateTimeToLongIsTheGamesClockInMilliseconds) {
  EXPECT_EQ(NxUtils::ConvertDateTimeToLong(), 1714564800000);
  // 0.25 s of frame time adds 250 ms; real time plays no part because the clock is pinned.
  rb::World::Get().RunFrame(0.25f);
  EXPECT_EQ(NxUtils::ConvertDateTimeToLong(), 1714564800250);
}

}  // namespace
