/*
 * Turns level starts and ends into reports, and level ends into an advert as well. A win or a fail
 * goes through Report to the platform tool and then to showGameOverAd, which lets VideoDue choose
 * between an automatic video and an interstitial. Custom events bypass the tool: they are logged
 * and then go straight to the Android bridge.
 */
#include "sdk/analytics/nx_game_analytics.h"

#include "sdk/ad/nx_ad_manager.h"
#include "sdk/android/nx_android_bridge.h"
#include "sdk/core/nx_config.h"
#include "sdk/core/nx_constant.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_text.h"
#include "sdk/core/plat_utils.h"
#include "sdk/tool/nx_tool.h"

namespace {

void Report(const char* status, int level) {
  if (NxConfig::nxTool) NxConfig::nxTool->ReportLevel(status, level);
}

// Custom events reach the bridge on Android only.
void SendToAndroid(const char* method, const rb::android::JavaArgs& args) {
  // Call throws BridgeError while the class is missing, so OpenOrLog goes first and turns that
  // into a log line; the event is then dropped.
  if (PlatUtils::isAndroid() && NxAndroidBridge::OpenOrLog()) NxAndroidBridge::Call(method, args);
}

// With an interval of 3 and show type "success", a win at level 6 is due; a fail at 6 or a win at
// 7 is not.
bool VideoDue(const std::string& status, int level) {
  int every = NxConfig::getConfigIntValue("auto_video_interval", -1);
  std::string showType = NxConfig::getConfigStrValue("auto_video_show_type", "all");
  // The interval test comes first: it rejects the default -1 and keeps 0 from reaching the modulo,
  // a division by zero.
  if (every < 1 || level % every != 0) return false;
  return showType == "all" || (showType == "success" && status == LevelStatus::GameWin) ||
         (showType == "fail" && status == LevelStatus::GameFail);
}

}  // namespace

void NxGameAnalytics::GameStart(int level) {
  cur_level = level;
  NxLog::showLog("GameStart #level=" + std::to_string(level));
  Report(LevelStatus::GameStart, level);
}

void NxGameAnalytics::GameWin(int level) {
  NxLog::showLog("GameWin #level=" + std::to_string(level));
  // Reported before the advert is chosen, so a configuration value that throws there cannot cost
  // the report.
  Report(LevelStatus::GameWin, level);
  showGameOverAd(LevelStatus::GameWin, level);
}

void NxGameAnalytics::GameFail(int level) {
  NxLog::showLog("GameFail #level=" + std::to_string(level));
  Report(LevelStatus::GameFail, level);
  showGameOverAd(LevelStatus::GameFail, level);
}

void NxGameAnalytics::showGameOverAd(const std::string& levelStatus, int level) {
  // Every level end reads all three keys (an absent one is logged).
  bool due = VideoDue(levelStatus, level);
  std::string videoType = NxConfig::getConfigStrValue("auto_video_type", "full_video");
  if (!due) {
    NxLog::showLog("结算显示插屏广告！");
    NxAdManager::showIntersititialAd(NxAdLocation::Over);
  } else if (videoType == "reward_video") {
    NxLog::showLog("结算显示激励视频广告！");
    NxAdManager::showReardVideoAd(std::nullopt);
  } else {
    // Any type other than "reward_video" ends here, the default "full_video" included.
    NxLog::showLog("结算显示插屏视频广告！");
    NxAdManager::showIntersitialVideoAd();
  }
}

void NxGameAnalytics::EventWithName(const std::string& name) {
  NxLog::showLog("上报自定义事件:" + name);
  SendToAndroid("eventCustom", {name});
}

void NxGameAnalytics::EventWithNameAndStringValue(const std::string& name, const std::string& value) {
  NxLog::showLog("上报带字符串参数自定义事件:#name=" + name + " #value=" + value);
  SendToAndroid("eventCustom", {name, value});
}

void NxGameAnalytics::EventWithNameAndIntValue(const std::string& name, float value) {
  NxLog::showLog("上报带数字参数自定义事件:#name=" + name + " #value=" + NxNumberText(value));
  SendToAndroid("eventCustom", {name, value});
}

void NxGameAnalytics::EventWithNameAndJsonValue(const std::string& name, const nlohmann::json& value) {
  NxLog::showLog("上报带JSON对象参数自定义事件:#name=" + name + " #value=" + value.dump());
  SendToAndroid("eventCustomJson", {name, value.dump()});
}
