/*
 * Runs adverts on the host platform, with one rewarded-video object that is reused for each
 * request. initAdConfig creates that object and registers its handlers, so a video asked for
 * earlier fails at once. showReardVideo parks the callback in rewardVideoCallBack, and the close,
 * error or failed-show handler later takes it out and answers it. Banners and interstitials pass
 * the position switches and then go to NxUtils hooks.
 */
#include "sdk/ad/nx_ad_agent_wechat.h"

#include "sdk/core/nx_text.h"
#include "sdk/core/nx_utils.h"

namespace {

void ShowBanner(const NxAdParame& adParame) {
  NxUtils::showLog("Wechat showBannerTimerTask id=" + NxUtils::getConfigStrValue("banner_pos_id", ""));
  NxUtils::showZezBannerAd(adParame.location);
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
  NxUtils::hideZezBannerAd();
}

void NxAdAgentWechat::showIntersititialAd(const NxAdParame& adParame) {
  if (rules.InterstitialAllowed(adParame.location)) NxUtils::showZezIntersititialAd(adParame.location);
}

void NxAdAgentWechat::showNativeIcon(NxAdParame adParame) {
  adParame.ReadScreenSize();
  adParame.parent.reset();
  // The show function is empty: the icon's refresh rules run here, but no icon is drawn.
  rules.ShowIconWithRefresh(adParame, [](const NxAdParame&) {});
}

void NxAdAgentWechat::hideNativeIcon() { rules.StopIconRefresh(); }

void NxAdAgentWechat::showCustomAd(const NxAdParame& adParame) { NxUtils::showZezCustomAd(adParame.ToJson().dump()); }

void NxAdAgentWechat::hideCustomAd(int location) { NxUtils::hideZezCustomAd(location); }

void NxAdAgentWechat::initAdConfig() {
  rules.LoadAdConfigs();
  AdAgentRules::StartAutoInterstitial(static_cast<float>(NxUtils::getConfigIntValue("interval_time_show_cp", -1)));
  initRewardVideoAd();
}

void NxAdAgentWechat::initRewardVideoAd() {
  std::string unitId = NxUtils::getConfigStrValue("video_pos_id", "");
  NxUtils::showLog("Wechat initRewardVideoAd id=" + unitId);
  rewardedVideoAd = rb::hostsdk::CreateRewardedVideoAd(unitId);
  // The handlers keep a plain pointer to this agent, so the agent has to outlive any event the
  // video object can still send.
  rewardedVideoAd->OnError([this](const std::string& errMsg) {
    NxUtils::showLog("reward videoAd error:" + errMsg);
    failPending("激励视频加载异常！");
  });
  rewardedVideoAd->OnClose([this](bool isEnded) {
    NxUtils::showLog("reward videoAd close:" + NxBoolText(isEnded));
    // Nothing is pending when an error has already answered this request or when the video was
    // asked for without a callback.
    if (!rewardVideoCallBack) return;
    if (!isEnded) {
      failPending("播放完整激励视频才能获取到奖励！");
      return;
    }
    // The callback is moved out and the member cleared before the call, because onSuccess may ask
    // for another video, whose callback is stored in the same member.
    auto callBack = std::move(*rewardVideoCallBack);
    rewardVideoCallBack.reset();
    if (callBack.onSuccess) callBack.onSuccess();
  });
  rewardedVideoAd->OnLoad([] { NxUtils::showLog("reward video OnLoad"); });
}

void NxAdAgentWechat::showReardVideo(std::optional<RewardVideoCallBack> callBack) {
  // An empty callback is stored too, so a video without one cannot answer an earlier request.
  rewardVideoCallBack = std::move(callBack);
  if (!rewardedVideoAd) {
    failPending("激励视频加载失败！");
    return;
  }
  rewardedVideoAd->Show([] { NxUtils::showLog("激励视频展示成功！"); },
                        [this](const std::string&) {
                          NxUtils::showLog("激励视频展示失败！");
                          // The reload is asked for before the failure is reported, so a retry
                          // made inside onFail comes after it.
                          rewardedVideoAd->Load();
                          failPending("激励视频加载失败！");
                        });
}

void NxAdAgentWechat::failPending(const std::string& message) {
  if (!rewardVideoCallBack) return;
  // Same order as in OnClose: clear first, then call, so that a new request made by onFail is
  // kept.
  auto callBack = std::move(*rewardVideoCallBack);
  rewardVideoCallBack.reset();
  if (callBack.onFail) callBack.onFail(message);
}
