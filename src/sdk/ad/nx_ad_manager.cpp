/*
 * Admits or refuses advert requests and passes the admitted ones to the agent chosen for the
 * platform. The static entry points look up the held manager and drop a request when there is none
 * or server init has not happened; show requests other than rewarded videos also wait for the
 * first-show delay. Interstitials must in addition keep a minimum gap and may be postponed by a
 * timer. For rewarded videos the manager keeps a copy of the callback, which a platform result
 * arriving as JSON text later completes.
 */
#include "sdk/ad/nx_ad_manager.h"

#include "sdk/ad/ad_agent_rules.h"
#include "platform/core/log_excerpt.h"
#include "sdk/ad/nx_ad_agent_debug.h"
#include "sdk/ad/nx_ad_agent_native_android.h"
#include "sdk/ad/nx_ad_agent_wechat.h"
#include "sdk/core/nx_clock.h"
#include "sdk/core/nx_config.h"
#include "sdk/core/nx_config_value.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_sdk_state.h"
#include "sdk/core/nx_server_init.h"
#include "sdk/core/nx_text.h"
#include "sdk/core/plat_utils.h"
#include "sdk/timer/nx_timer.h"

std::unique_ptr<NxAdManager> NxAdManagerHolder::adManager;

namespace {

// The manager the SDK holds, or nullptr (logged) when the SDK did not start.
NxAdManager* Live() {
  if (!NxAdManagerHolder::adManager) NxLog::showLog("组件未初始化！");
  return NxAdManagerHolder::adManager.get();
}

// The manager when server init has happened and the first-show delay is over.
NxAdManager* Ready() {
  NxAdManager* manager = Live();
  if (!manager || !NxServerInit::checkCommonIsInit() || !NxAdManager::checkShowAdTime()) return nullptr;
  return manager;
}

// The manager when server init has happened.
NxAdManager* Inited() {
  NxAdManager* manager = Live();
  return manager && NxServerInit::checkCommonIsInit() ? manager : nullptr;
}

}  // namespace

NxAdManager::NxAdManager() { init(); }

void NxAdManager::init() {
  NxLog::showLog("NxAdManager init!");
  // The automatic interstitial timer calls through this pointer. The target is static and looks
  // the manager up itself, so a tick without a manager is only logged.
  AdAgentRules::requestInterstitial = &NxAdManager::showIntersititialAd;
  if (PlatUtils::isAndroid()) {
    adAgent = std::make_unique<NxAdAgentNativeAndroid>();
  } else if (PlatUtils::isWechat()) {
    adAgent = std::make_unique<NxAdAgentWechat>();
  } else {
    adAgent = std::make_unique<NxAdAgentDebug>();
  }
  adAgent->init();
}

void NxAdManager::initAdConfig() { adAgent->initAdConfig(); }

void NxAdManager::showBannerAd(int location) {
  NxLog::showLog("展示Banner广告 #location=" + std::to_string(location));
  if (NxAdManager* m = Ready()) m->adAgent->showBannerAd(NxAdParame(location, false));
}

void NxAdManager::showIntersititialAd(int location) {
  NxLog::showLog("展示插屏广告 #location=" + std::to_string(location));
  NxAdManager* m = Ready();
  // Tested last, because passing this check also records the time and starts a new gap.
  if (!m || !m->checkInsertAdTime()) return;
  NxAdParame adParame(location, false);
  float delay = NxConfig::getConfigFloatValue("interstitial_delay_show_time", 0);
  if (delay <= 0) {
    m->adAgent->showIntersititialAd(adParame);
    return;
  }
  NxLog::showLog("延迟：" + NxNumberText(delay) + "秒，展示插屏广告 #location=" + std::to_string(location));
  // The parameters are copied and the manager is looked up again when the timer fires, as it may
  // be gone by then. The gap and first-show checks are not repeated.
  NxTimer::SetTimeout(delay, [adParame] {
    if (NxAdManagerHolder::adManager) NxAdManagerHolder::adManager->adAgent->showIntersititialAd(adParame);
  });
}

void NxAdManager::showIntersitialVideoAd() {
  NxLog::showLog("展示插屏视频广告");
  if (NxAdManager* m = Ready()) m->adAgent->showIntersititialVideoAd();
}

void NxAdManager::showReardVideoAd(std::optional<RewardVideoCallBack> callBack) {
  NxLog::showLog("展示激励视频广告");
  NxAdManager* m = Inited();
  if (!m) {
    // The caller still gets an answer when no request can be made, so it is not left waiting for a
    // result.
    if (callBack && callBack->onFail) callBack->onFail("激励视频加载失败！");
    return;
  }
  // Copied before the move below empties the argument. The copy serves rewardVideoAdCallBack; an
  // agent that reports by itself uses the one it is handed.
  if (callBack) m->rewardVideoCallBackObj = callBack;
  m->adAgent->showReardVideo(std::move(callBack));
}

void NxAdManager::showNativeIconAd(const NxAdParame& adParame) {
  NxLog::showLog("展示原生悬浮ICON广告");
  NxAdManager* m = Ready();
  if (!m) return;
  // The default here is -1, so a missing key means no icon at all. The agent's correction to 15
  // seconds therefore applies, for requests made through here, to periods 1 to 3.
  if (NxConfig::getConfigIntValue("native_icon_refresh_time", -1) <= 0) {
    NxLog::showLog("服务器未开启原生悬浮ICON");
    return;
  }
  m->adAgent->showNativeIcon(adParame);
}

void NxAdManager::showCustomAd(const NxAdParame& adParame) {
  NxAdManager* m = Ready();
  if (!m) return;
  NxLog::showLog("显示原生模版广告");
  m->adAgent->showCustomAd(adParame);
}

void NxAdManager::hideBannerAd() {
  NxLog::showLog("隐藏Banner广告");
  // Hiding skips the first-show delay and needs server init only.
  if (NxAdManager* m = Inited()) m->adAgent->hideBannerAd();
}

void NxAdManager::hideNativeIcon() {
  NxLog::showLog("隐藏原生悬浮ICON广告");
  if (NxAdManager* m = Inited()) m->adAgent->hideNativeIcon();
}

void NxAdManager::hideCustomAd(int location) {
  NxLog::showLog("隐藏原生模版广告");
  if (NxAdManager* m = Inited()) m->adAgent->hideCustomAd(location);
}

bool NxAdManager::checkShowAdTime() {
  if (!NxSdkState::commonIsInit) return false;
  float configured = NxConfig::getConfigFloatValue("first_show_ad_time", 0);
  float first = configured > 0 ? configured : 0;
  // Milliseconds cut to whole seconds: with a delay of 10, a request 9.9 s after launch counts as
  // 9 and is refused, and at 10.0 s it passes.
  std::int64_t elapsed = (NxClock::ConvertDateTimeToLong() - NxClock::luanch_time) / 1000;
  NxLog::showLog("验证当前广告显示时间：#showAdTime=" + NxNumberText(first) + " #interval=" + std::to_string(elapsed));
  return first <= static_cast<float>(elapsed);
}

bool NxAdManager::checkInsertAdTime() {
  if (!NxSdkState::commonIsInit) return false;
  float configured = NxConfig::getConfigFloatValue("interstitial_show_interval_time", 0);
  // Zero, negative or missing means no gap: -1 is below any elapsed time of zero or more.
  float gap = configured > 0 ? configured : -1;
  std::int64_t now = NxClock::ConvertDateTimeToLong();
  std::int64_t since = (now - _insertLastShowTime) / 1000;
  NxLog::showLog("验证当前插屏广告显示时间：#showAdTime=" + NxNumberText(gap) + " #interval=" + std::to_string(since));
  if (gap > static_cast<float>(since)) return false;
  // Set only when the request passes, so refused attempts do not push the next interstitial
  // further away. With a gap of 30, requests at 0, 20 and 30 s after a long pause give yes, no,
  // yes.
  _insertLastShowTime = now;
  return true;
}

void NxAdManager::rewardVideoAdCallBack(const std::string& result) {
  // Parsing without exceptions turns malformed text into a value that is no object, so it ends in
  // the same format error as a missing code.
  nlohmann::json doc = nlohmann::json::parse(result, nullptr, false);
  if (!doc.is_object() || !doc.contains("code")) {
    throw NxConfigFormatError("rewardVideoAdCallBack: expects {\"code\": ..., \"msg\": ...}, got " +
                              rb::log::Excerpt(result));
  }
  int code = NxConfigInt("code", doc["code"]);
  std::string msg = doc.contains("msg") && !doc["msg"].is_null() ? NxConfigText(doc["msg"]) : "";
  NxLog::showLog("rewardVideoAdCallBack #code=" + std::to_string(code) + " #msg=" + msg);
  // A result with no callback waiting, such as a repeated one, is dropped after logging.
  if (!rewardVideoCallBackObj) return;
  RewardVideoCallBack callBack = std::move(*rewardVideoCallBackObj);
  // Cleared before the call, so a callback that starts the next video can store a new one here.
  rewardVideoCallBackObj.reset();
  // Code 1 is the only success; any other code fails with the message, which is empty when absent
  // or null.
  if (code == 1) {
    if (callBack.onSuccess) callBack.onSuccess();
  } else if (callBack.onFail) {
    callBack.onFail(msg);
  }
}
