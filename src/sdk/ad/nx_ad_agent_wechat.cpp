/*
 * Serves advert requests on the mini-game host, where one rewarded-video object is created at
 * configuration time and reused for each request. A request parks its callback in the agent; the
 * video's close, error or show-failure event then takes it out and reports the result. Because the
 * callback is cleared when taken, each request is answered at most once, whichever events follow.
 */
#include "sdk/ad/nx_ad_agent_wechat.h"

#include "sdk/core/nx_config.h"
#include "sdk/core/nx_host_hooks.h"
#include "sdk/core/nx_log.h"
#include "sdk/core/nx_text.h"

namespace {

void ShowBanner(const NxAdParame& adParame) {
  NxLog::showLog("Wechat showBannerTimerTask id=" + NxConfig::getConfigStrValue("banner_pos_id", ""));
  NxHostHooks::showZezBannerAd(adParame.location);
}

}  // namespace

void NxAdAgentWechat::showBannerAd(const NxAdParame& adParame) {
  if (!rules.BannerAllowed(adParame.location)) {
    hideBannerAd();
    return;
  }
  rules.ShowBannerWithRefresh(adParame.location, ShowBanner);
}

void NxAdAgentWechat::hideBannerAd() {
  rules.StopBannerRefresh();
  NxHostHooks::hideZezBannerAd();
}

void NxAdAgentWechat::showIntersititialAd(const NxAdParame& adParame) {
  if (rules.InterstitialAllowed(adParame.location)) NxHostHooks::showZezIntersititialAd(adParame.location);
}

void NxAdAgentWechat::showNativeIcon(NxAdParame adParame) {
  adParame.ReadScreenSize();
  adParame.parent.reset();
  // The show step is empty: an icon request only runs the timer and its log lines.
  rules.ShowIconWithRefresh(adParame, [](const NxAdParame&) {});
}

void NxAdAgentWechat::hideNativeIcon() { rules.StopIconRefresh(); }

void NxAdAgentWechat::showCustomAd(const NxAdParame& adParame) {
  NxHostHooks::showZezCustomAd(adParame.ToJson().dump());
}

void NxAdAgentWechat::hideCustomAd(int location) { NxHostHooks::hideZezCustomAd(location); }

void NxAdAgentWechat::initAdConfig() {
  rules.LoadAdConfigs();
  AdAgentRules::StartAutoInterstitial(static_cast<float>(NxConfig::getConfigIntValue("interval_time_show_cp", -1)));
  initRewardVideoAd();
}

void NxAdAgentWechat::initRewardVideoAd() {
  std::string unitId = NxConfig::getConfigStrValue("video_pos_id", "");
  NxLog::showLog("Wechat initRewardVideoAd id=" + unitId);
  rewardedVideoAd = rb::hostsdk::CreateRewardedVideoAd(unitId);
  // The listeners capture the agent, so it must still exist when the video object raises an event.
  rewardedVideoAd->OnError([this](const std::string& errMsg) {
    NxLog::showLog("reward videoAd error:" + errMsg);
    failPending("激励视频加载异常！");
  });
  rewardedVideoAd->OnClose([this](bool isEnded) {
    NxLog::showLog("reward videoAd close:" + NxBoolText(isEnded));
    // Nothing is pending when a failure has already been reported or the request came without a
    // callback.
    if (!rewardVideoCallBack) return;
    if (!isEnded) {
      failPending("播放完整激励视频才能获取到奖励！");
      return;
    }
    // Moved out and cleared before the call, so a callback that requests another video does not
    // have its new callback wiped afterwards.
    auto callBack = std::move(*rewardVideoCallBack);
    rewardVideoCallBack.reset();
    if (callBack.onSuccess) callBack.onSuccess();
  });
  rewardedVideoAd->OnLoad([] { NxLog::showLog("reward video OnLoad"); });
}

void NxAdAgentWechat::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
  // Stored before anything can fail, because both failure paths and the listeners report through
  // this field.
  rewardVideoCallBack = std::move(callBack);
  if (!rewardedVideoAd) {
    failPending("激励视频加载失败！");
    return;
  }
  rewardedVideoAd->Show([] { NxLog::showLog("激励视频展示成功！"); },
                        [this](const std::string&) {
                          NxLog::showLog("激励视频展示失败！");
                          // This load can only help a later request: the current one is failed on
                          // the next line, and OnLoad just logs.
                          rewardedVideoAd->Load();
                          failPending("激励视频加载失败！");
                        });
}

// An error event and a failed show may both arrive for one request; the first reports its message
// and the second finds nothing pending.
void NxAdAgentWechat::failPending(const std::string& message) {
  if (!rewardVideoCallBack) return;
  auto callBack = std::move(*rewardVideoCallBack);
  rewardVideoCallBack.reset();
  if (callBack.onFail) callBack.onFail(message);
}
