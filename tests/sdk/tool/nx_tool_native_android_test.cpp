// The Android tool against the desktop stand-in of the publisher's class, and the
// debug tool's log lines for the same operations.
#include "sdk/tool/nx_tool_native_android.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/plat_utils.h"
#include "sdk/sdk_test_support.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using nlohmann::json;
using rb::android::PublisherStandIn;

// The configuration written here carries first_show_ad_time 9, a marker value: a test that reads 9
// back has hit the local section, and any other value came from elsewhere. Target and
// configuration are set in the constructor because both must be in place before a test body calls
// StartSdk.
class NxToolNativeAndroidTest : public sdk_test::SdkTest {
 protected:
  NxToolNativeAndroidTest() {
    UseTarget(rb::RuntimeTarget::Android);
    WriteConfig({{"first_show_ad_time", 9}});
  }
  // Reduces the recorded calls to their method names in call order, so comparisons cover sequence
  // and count but not arguments.
  static std::vector<std::string> Calls() {
    std::vector<std::string> out;
    for (auto& call : PublisherStandIn::calls()) out.push_back(call.method);
    return out;
  }
};

TEST_F(NxToolNativeAndroidTest, TheBridgeConfigurationIsFinalAtOnce) {
  WriteAndroidFile({{"first_show_ad_time", 3}});
  StartSdk();
  EXPECT_TRUE(NxUtils::commonIsInit);
  EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 3);  // the local section is not used
  // The cast is unchecked. It holds only because the constructor chose the Android target before
  // the SDK created its tool.
  auto& tool = static_cast<NxToolNativeAndroid&>(*NxUtils::nxTool);
  EXPECT_EQ(tool.appId, "a1");
  EXPECT_EQ(tool.version, "1.0.0");
  EXPECT_EQ(PlatUtils::native_channel, "oppo");
  EXPECT_THAT(logs, Contains(HasSubstr("获取到原生端服务器配置:{")));
}

TEST_F(NxToolNativeAndroidTest, ABrokenBridgeConfigurationLeavesTheSdkWithoutServerInit) {
  const struct {
    const char* file;
    // A fragment of the logged line, matched together with the fixed error prefix.
    const char* reason;
  } cases[] = {
      {R"({"localConfig": {"app_id": "a1", "version": "1"}})", "getLocalConfig: no \"channel\""},
      {R"({"rewardVideo": {}})", "no \"localConfig\" object"},
      {"[]", "expects a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Restart();
    WriteResource("NxConfig/android_bridge.json", c.file);
    StartSdk();
    EXPECT_FALSE(NxUtils::commonIsInit);
    EXPECT_THAT(logs, Contains(::testing::AllOf(HasSubstr("erro 初始化安卓端工具类异常！ #msg="), HasSubstr(c.reason))));
    // The caller's default of 0 comes back, not 9, so the local section does not step in for a
    // broken bridge file either.
    EXPECT_EQ(NxUtils::getConfigIntValue("first_show_ad_time", 0), 0);
    EXPECT_EQ(PlatUtils::native_channel, "");
  }
}

TEST_F(NxToolNativeAndroidTest, OperationsLogAndGoToTheBridgeWhileTheDebugToolOnlyLogs) {
  const std::vector<std::string> expectedLogs = {"关卡上报：#levelStatus=complete #level=12", "点击了更多游戏挂件",
                                                 "点击了隐私协议挂件", "调用了短震动", "调用了长震动",
                                                 "调用退出游戏功能"};
  auto useTool = [] {
    NxUtils::nxTool->ReportLevel("complete", 12);
    NxUtils::nxTool->jumpMoreGame();
    NxUtils::nxTool->jumpPravicy();
    NxUtils::vibrate(VibrateType::Short);
    NxUtils::vibrate(VibrateType::Long);
    NxUtils::exitGame();
  };
  WriteAndroidFile(json::object());
  StartSdk();
  // Start-up leaves its own calls and log lines. Both records are emptied so that the exact
  // comparisons below see just the six operations.
  PublisherStandIn::ClearCalls();
  logs.clear();
  useTool();
  EXPECT_EQ(logs, expectedLogs);
  EXPECT_THAT(Calls(), ElementsAre("eventLevel", "showNativeMoreGame", "showPrivacyAgreement", "vibrateShort",
                                   "vibrateLong", "gameExit"));

  Restart();
  UseTarget(rb::RuntimeTarget::Debug);
  StartSdk();
  logs.clear();
  useTool();
  std::vector<std::string> debugLogs = expectedLogs;
  // The two tools differ in one line: the debug tool appends a success mark to the level report.
  debugLogs[0] += "，成功！";
  EXPECT_EQ(logs, debugLogs);
  // The six calls of the Android half are not cleared here, so this also depends on the restart
  // leaving an empty record.
  EXPECT_TRUE(PublisherStandIn::calls().empty());
}

}  // namespace
